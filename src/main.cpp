#include "startup.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    platform::Locale locale;
    Forms forms(locale, systemClock, [] { QApplication::beep(); });
    forms.Form1.showCentred();
    return app.exec();
}
