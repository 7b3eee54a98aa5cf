// The main window and the About box as start-up makes them, on a clock and in
// a locale the test sets, for the tests that run them offscreen.
#pragma once

#include "forms/forms.h"
#include "shell/startup.h"
#include "support/forms_main.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

inline runtime::DateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return {{y, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(d)}, h, min, s};
}

class WindowFixture : public ::testing::Test {
protected:
    void TearDown() override { forms_.reset(); }

    // Builds both windows anew; the clock ticks only when a test drives it.
    void make(runtime::DateTime now, const char* localeName = "en_GB")
    {
        clock = now;
        forms_.reset();
        locale.setLocale(QLocale(QString::fromLatin1(localeName)));
        forms_ = std::make_unique<forms::Forms>(
            locale, [this] { return clock; }, [this] { ++beeps; });
        form = &forms_->Form1;
        about = &forms_->AboutBox();
        form->Timer1->stop();
        // Opened without a nested event loop, so that the test goes on while it is up.
        form->onAbout = [this] { about->open(); };
    }

    forms::Forms& forms() { return *forms_; }

    // Shows the main window as start-up does and makes sure it is active.
    void activate() { ASSERT_TRUE(showMainFormActive(*form)); }

    platform::Locale locale;
    runtime::DateTime clock;
    int beeps = 0;
    forms::TForm1* form = nullptr;
    forms::TAboutBox* about = nullptr;

private:
    std::unique_ptr<forms::Forms> forms_;
};

}  // namespace testsupport
