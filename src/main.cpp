#include "startup.h"
#include "translations.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> ended = readCommandLine(argc, argv).exitCode)
        return *ended;
    Application app(argc, argv);
    const i18n::Translations translations(i18n::userLanguage());
    platform::Locale locale;
    Forms forms(locale, systemClock, [] { QApplication::beep(); });
    forms.Form1.showCentred();
    return app.exec();
}
