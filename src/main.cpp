#include "instance.h"
#include "platform/clock.h"
#include "panel.h"
#include "startup.h"
#include "translations.h"

int main(int argc, char** argv)
{
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    // Before the application, which takes the startup id out of the environment.
    const SingleInstance::Wish wish = SingleInstance::wishOfStart(line.tray);
    Application app(argc, argv);
    // A second start brings the first one's window to the front and ends.
    SingleInstance instance;
    if (!instance.claim(wish))
        return 0;
    const i18n::Translations translations(i18n::userLanguage());
    platform::Locale locale;
    Forms forms(locale, platform::systemClock, [] { QApplication::beep(); });
    Panel panel(forms, line.tray);
    instance.answer = [&panel, &forms](const SingleInstance::Wish& later) {
        if (later.show) {
            panel.showMainWindow();
            SingleInstance::bringForward(forms.Form1, later);
        }
        return !later.show || (forms.Form1.isVisible() && !forms.Form1.isMinimized());
    };
    if (panel.showWindowAtStart())
        forms.Form1.showCentred();
    return app.exec();
}
