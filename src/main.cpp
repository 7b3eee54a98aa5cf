#include "forms/forms.h"
#include "platform/clock.h"
#include "shell/instance.h"
#include "shell/panel.h"
#include "shell/startup.h"
#include "shell/translations.h"

int main(int argc, char** argv)
{
    const shell::CommandLine line = shell::readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    if (line.printYear)
        return shell::printYear(*line.printYear);
    using shell::SingleInstance;
    // Before the application, which takes the startup id out of the environment.
    const SingleInstance::Wish wish = SingleInstance::wishOfStart(line.tray);
    shell::Application app(argc, argv);
    // A second start brings the first one's window to the front and ends.
    SingleInstance instance;
    if (!instance.claim(wish))
        return 0;
    const shell::Translations translations(shell::userLanguage());
    platform::Locale locale;
    forms::Forms forms(locale, platform::systemClock, [] { QApplication::beep(); });
    shell::Panel panel(forms, line.tray);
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
