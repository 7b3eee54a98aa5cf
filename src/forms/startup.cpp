#include "startup.h"

#include "platform/modal.h"
#include "platformchoice.h"
#include "selenarium_images.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Set before the application exists, as Qt asks, and before the command line
// is read, whose help and version texts name the program.
void nameApplication()
{
    // The name, not a display name: Qt would append a display name to every
    // window title, and the main window's title is the clock alone.
    QApplication::setApplicationName(QStringLiteral("Selenarium"));
    QApplication::setApplicationVersion(QStringLiteral(SELENARIUM_VERSION));
    // The installed desktop entry, which names the icon and the program on
    // the desktop; from cmake/install.cmake.
    QApplication::setDesktopFileName(QStringLiteral(SELENARIUM_APP_ID));
}

int& named(int& argc, char** argv)
{
    choosePlatform(argc, argv);
    nameApplication();
    return argc;
}

// Qt's own options, which QApplication takes from the command line; the
// parser only lets them by. With a value, then without.
constexpr const char* qtOptionsWithValue[] = {"platform",
                                              "platformpluginpath",
                                              "platformtheme",
                                              "plugin",
                                              "qwindowgeometry",
                                              "qwindowicon",
                                              "qwindowtitle",
                                              "session",
                                              "style",
                                              "stylesheet",
                                              "display",
                                              "geometry",
                                              "title",
                                              "name",
                                              "visual",
                                              "qmljsdebugger",
                                              "dialogs",
                                              "fontengine",
                                              "qdevicepixelratio"};
constexpr const char* qtOptionsAlone[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qwindowalwaysontop"};

// A GUI program on Windows has no console to print to unless started from
// one with its output redirected: there, a message box, as Windows programs do.
void tell(const QString& text, bool error)
{
#ifdef Q_OS_WIN
    if (!GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Selenarium",
                    MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
#endif
    std::FILE* out = error ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), out);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', out);
    std::fflush(out);
}

// A complaint about the command line in one line of printable text, however
// odd the argument it quotes: controls escaped, a long argument cut short.
QString oneLine(const QString& complaint)
{
    QString text;
    for (QChar c : complaint) {
        if (text.size() > 160) {
            text += QStringLiteral("...");
            break;
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            text += c;
    }
    //: A line on standard error: %1 what is wrong with the command line
    return QCoreApplication::translate("CommandLine", "selenarium: %1 Try selenarium --help.")
        .arg(text);
}

}  // namespace

CommandLine readCommandLine(int argc, char** argv)
{
    nameApplication();
    // The parser's texts and ours in the user's language: an application of
    // a moment carries the translations, before the real one exists.
    int earlyArgc = 1;
    char name[] = "selenarium";  // as the help names the program
    char* earlyArgv[] = {name, nullptr};
    std::optional<QCoreApplication> early;
    if (!QCoreApplication::instance())
        early.emplace(earlyArgc, earlyArgv);
    const i18n::Translations translations(i18n::userLanguage());
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments += QString::fromLocal8Bit(argv[k]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A desktop calendar with the phases of the Moon.\n"
                       "Qt's own options, such as -platform and -style, apply too."));
    // Qt's options are single-dash words (-platform, -style): so are ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The program's own options go here, each with its field in CommandLine.
    const QCommandLineOption tray(
        QStringLiteral("tray"),
        QCoreApplication::translate("CommandLine",
                                    "Start with the icon in the panel only, without the window."));
    parser.addOption(tray);
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtOptionsAlone) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    line.tray = parsed && parser.isSet(tray);
    if (!parsed) {
        tell(oneLine(parser.errorText()), true);
        line.exitCode = 2;
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application the parser cannot name the program.
        tell(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                       QStringLiteral("selenarium")),
             false);
        line.exitCode = 0;
    } else if (parser.isSet(version)) {
        tell(QStringLiteral("Selenarium %1").arg(QStringLiteral(SELENARIUM_VERSION)), false);
        line.exitCode = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        tell(oneLine(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().first())),
             true);
        line.exitCode = 2;
    }
    return line;
}

Application::Application(int& argc, char** argv) : QApplication(named(argc, argv), argv)
{
    applyDesignFonts();
    // The drawn sizes a title bar or task bar uses, so that a scaled one
    // picks a sharp picture; the larger ones are the desktop entry's, and on
    // X11 every size given here travels to the window manager at start-up.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(selenarium::images::picture(selenarium::images::applicationIconPath(size)));
    setWindowIcon(icon);
}

Forms::Forms(platform::Locale& locale, TForm1::Clock clock, std::function<void()> beep)
    : Form1(locale, std::move(clock), std::move(beep)),
      AboutBox([this](int n) { return Form1.picture(n); }, &Form1), locale(locale)
{
    Form1.onAbout = [this] { platform::execModal(AboutBox); };
}
