// Start-up, the one way: the command line read before anything else, and the
// application as the program sets it up. The program, the window tests, the
// memcheck session and the window benchmarks all start through here, and
// build their windows as forms/forms.h wires them.
#pragma once

#include "shell/yearcommand.h"

#include <QApplication>

#include <optional>

namespace shell {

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

}  // namespace shell
