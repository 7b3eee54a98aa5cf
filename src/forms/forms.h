// The two windows wired as the program runs them: the main window and its
// About box, which the About button shows modally.
#pragma once

#include "forms/Calunit.h"
#include "forms/Unit1.h"

#include <functional>
#include <memory>

namespace forms {

// The main window and its About box; the About button shows the box modally.
struct Forms {
    Forms(platform::Locale& locale, TForm1::Clock clock, std::function<void()> beep);

    TForm1 Form1;
    // The About box, built when it is first wanted: most runs never show it,
    // and building it costs start-up its fonts and layout.
    TAboutBox& AboutBox();
    // The user's regional formats, which the window and the panel write dates in.
    platform::Locale& locale;

private:
    std::unique_ptr<TAboutBox> aboutBox_;
};

}  // namespace forms
