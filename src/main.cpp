#include "startup.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> ended = readCommandLine(argc, argv).exitCode)
        return *ended;
    Application app(argc, argv);
    platform::Locale locale;
    Forms forms(locale, systemClock, [] { QApplication::beep(); });
    forms.Form1.showCentred();
    return app.exec();
}
