#include "startup.h"
#include "translations.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> ended = readCommandLine(argc, argv).exitCode)
        return *ended;
    Application app(argc, argv);
    const i18n::Translations translations(i18n::userLanguage());
    controls::Locale locale;
    Windows windows(locale, systemClock, [] { QApplication::beep(); });
    windows.Form1.showCentred();
    return app.exec();
}
