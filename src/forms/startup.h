// Start-up, the one way: the application as the program sets it up, and the
// two windows wired as the program runs them. The program, the window tests,
// the memcheck session and the window benchmarks all start through here.
#pragma once

#include "Calunit.h"
#include "Unit1.h"
#include "yearcommand.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <optional>

// The command line, read before the application exists (so that --help needs
// no display). Qt's own options (-platform, -style, ...) are let by for
// QApplication.
struct CommandLine {
    // Set when the run ends here: 0 after --help or --version, printed on
    // standard output (1 when that could not be written, said on standard
    // error); 2 after an option or argument the program does not know, said
    // in one line on standard error.
    std::optional<int> exitCode;
    // --tray: the icon in the panel alone, no window (for a start at login).
    bool tray = false;
    // --print-year YEAR FILE [--paper P]: the year's page written, no window;
    // printYear() then gives the exit status.
    std::optional<PrintYear> printYear;
};
CommandLine readCommandLine(int argc, char** argv);

// The program's QApplication: its name and version, the desktop entry that
// names it on the desktop, the window icon, the design fonts and tooltips
// that read under any style.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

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
