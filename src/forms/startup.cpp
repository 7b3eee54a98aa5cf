#include "startup.h"

#include "selenarium_images.h"

#include <QIcon>

namespace {

// Set before the application exists, as Qt asks.
int& named(int& argc)
{
    // The name, not a display name: Qt would append a display name to every
    // window title, and the main window's title is the clock alone.
    QApplication::setApplicationName(QStringLiteral("Selenarium"));
    QApplication::setApplicationVersion(QStringLiteral(SELENARIUM_VERSION));
    // The installed desktop entry, which names the icon and the program on
    // the desktop; from cmake/install.cmake.
    QApplication::setDesktopFileName(QStringLiteral(SELENARIUM_APP_ID));
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(named(argc), argv)
{
    applyDesignFonts();
    // The drawn sizes a title bar or task bar uses, so that a scaled one
    // picks a sharp picture; the larger ones are the desktop entry's, and on
    // X11 every size given here travels to the window manager at start-up.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(selenarium::images::applicationIconPath(size), QSize(size, size));
    setWindowIcon(icon);
}

Forms::Forms(platform::Locale& locale, TForm1::Clock clock, std::function<void()> beep)
    : Form1(locale, std::move(clock), std::move(beep)),
      AboutBox([this](int n) { return Form1.picture(n); }, &Form1)
{
    Form1.onAbout = [this] { AboutBox.exec(); };
}
