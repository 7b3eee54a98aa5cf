#include "startup.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    platform::Locale locale;
    Windows windows(locale, systemClock, [] { QApplication::beep(); });
    windows.Form1.showCentred();
    return app.exec();
}
