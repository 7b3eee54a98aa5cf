// Start-up, the one way: the application as the program sets it up, and the
// two windows wired as the program runs them. The program, the window tests,
// the memcheck session and the window benchmarks all start through here.
#pragma once

#include "Calunit.h"
#include "Unit1.h"

#include <QApplication>

#include <functional>

// The program's QApplication: its name and version, the desktop entry that
// names it on the desktop, the window icon and the design fonts.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

// The main window and its About box; the About button shows the box modally.
struct Forms {
    Forms(platform::Locale& locale, TForm1::Clock clock, std::function<void()> beep);

    TForm1 Form1;
    TAboutBox AboutBox;
};
