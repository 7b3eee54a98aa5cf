#include "Calunit.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The name, not a display name: Qt would append a display name to every
    // window title, and the main window's title is the clock alone.
    QApplication::setApplicationName(QStringLiteral("Selenarium"));
    QApplication::setApplicationVersion(QStringLiteral(SELENARIUM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("selenarium"));
    QApplication app(argc, argv);
    applyDesignFonts();
    app.setWindowIcon(QIcon(QStringLiteral(":/images/selenarium.png")));

    controls::Locale locale;
    TForm1 Form1(locale, systemClock, [] { QApplication::beep(); });
    TAboutBox AboutBox([&Form1](int n) { return Form1.picture(n); }, &Form1);
    Form1.onAbout = [&AboutBox] { AboutBox.exec(); };
    Form1.showCentred();
    return app.exec();
}
