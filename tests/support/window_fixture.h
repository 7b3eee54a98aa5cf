// The main window and the About box as start-up makes them, on a clock and in
// a locale the test sets, for the tests that run them offscreen.
#pragma once

#include "Calunit.h"
#include "Unit1.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

inline rtl::DateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return {{static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
             static_cast<std::uint16_t>(d)},
            h, min, s, 0};
}

class WindowFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        about.reset();
        form.reset();
    }

    // Builds both windows anew; the clock ticks only when a test drives it.
    void make(rtl::DateTime now, const char* localeName = "en_GB")
    {
        clock = now;
        about.reset();
        form.reset();
        locale.setLocale(QLocale(QString::fromLatin1(localeName)));
        form = std::make_unique<TForm1>(locale, [this] { return clock; }, [this] { ++beeps; });
        form->Timer1->stop();
        about = std::make_unique<TAboutBox>([this](int n) { return form->picture(n); },
                                            form.get());
        form->onAbout = [this] { about->open(); };
    }

    // Shows the main window as start-up does and makes sure it is active.
    void activate()
    {
        form->showCentred();
        QApplication::processEvents();
        if (!form->isActiveWindow()) {
            QApplication::setActiveWindow(form.get());
            QApplication::processEvents();
        }
        ASSERT_TRUE(form->isActiveWindow());
    }

    controls::Locale locale;
    rtl::DateTime clock;
    int beeps = 0;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAboutBox> about;
};

}  // namespace testsupport
