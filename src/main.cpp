#include "instance.h"
#include "panel.h"
#include "startup.h"
#include "translations.h"

int main(int argc, char** argv)
{
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    Application app(argc, argv);
    // A second start brings the first one's window to the front and ends.
    SingleInstance instance;
    if (!instance.claim(line.tray ? "tray" : "show"))
        return 0;
    const i18n::Translations translations(i18n::userLanguage());
    platform::Locale locale;
    Forms forms(locale, systemClock, [] { QApplication::beep(); });
    Panel panel(forms, line.tray);
    QObject::connect(&instance, &SingleInstance::asked, &panel, [&panel](const QByteArray& wish) {
        if (wish == "show")
            panel.showMainWindow();
    });
    if (panel.showWindowAtStart())
        forms.Form1.showCentred();
    return app.exec();
}
