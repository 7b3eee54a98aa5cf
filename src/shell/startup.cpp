#include "shell/startup.h"

#include "controls/tooltips.h"
#include "forms/Calunit.h"
#include "platform/modal.h"
#include "shell/platformchoice.h"
#include "images/selenarium_images.h"
#include "shell/translations.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace shell {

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

// The texts of Qt's parser, which Qt's catalogues of several languages lack
// (all of them for Hindi): ours word them, as Qt's files do where they have them.
[[maybe_unused]] const char* const parserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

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

#ifndef Q_OS_WIN
// Set when the caller closed standard output (`selenarium --help >&-`).
bool outputClosed = false;
#endif

// A standard descriptor the caller closed is opened on /dev/null: otherwise
// the next file the program opens takes its number, and what is written to
// standard output or error lands in that file.
void keepStandardDescriptors()
{
#ifndef Q_OS_WIN
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == 1)
            outputClosed = true;
        ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);  // takes the lowest free number
    }
#endif
}

// A GUI program on Windows has no console to print to unless started from
// one with its output redirected: there, a message box, as Windows programs do.
// Returns 0, or the error that stopped the text from being written.
int tell(const QString& text, bool error)
{
#ifdef Q_OS_WIN
    if (!GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Selenarium",
                    MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
        return 0;
    }
#else
    if (!error && outputClosed)
        return EBADF;
#endif
    std::FILE* out = error ? stderr : stdout;
    errno = 0;
    std::fputs(text.toLocal8Bit().constData(), out);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', out);
    if (std::fflush(out) != 0 || std::ferror(out))
        return errno ? errno : EIO;
    return 0;
}

// Help and version printed, or the write error said as the almanac says it.
int printed(const QString& text)
{
    const int failed = tell(text, false);
    if (!failed)
        return 0;
    //: A line on standard error when the help or version could not be written:
    //: %1 the system's reason (No space left on device)
    tell(QCoreApplication::translate("CommandLine", "selenarium: write error: %1")
             .arg(QString::fromLocal8Bit(std::strerror(failed))),
         true);
    return 1;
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

// --print-year YEAR FILE [--paper P] into `line`; what is wrong with them, or nothing.
QString readPrintYear(const QCommandLineParser& parser, const QCommandLineOption& printYear,
                      const QCommandLineOption& paper, CommandLine& line)
{
    const auto text = [](const char* source) {
        return QCoreApplication::translate("CommandLine", source);
    };
    if (!parser.isSet(printYear))
        return text(QT_TRANSLATE_NOOP("CommandLine", "--paper goes with --print-year."));
    const QString yearText = parser.value(printYear);
    bool number = false;
    const int year = yearText.toInt(&number);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(yearText).hasMatch() || !number || year < 1)
        //: %1 what was given as the year
        return text(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a year from 1 to 9999."))
            .arg(yearText);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return text(QT_TRANSLATE_NOOP(
            "CommandLine", "--print-year needs the file to write: --print-year YEAR FILE."));
    if (files.size() > 1)
        return text(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'.")).arg(files[1]);
    if (!yearpage::formatOf(files[0]))
        //: %1 the file named on the command line
        return text(QT_TRANSLATE_NOOP("CommandLine", "'%1' is neither a .pdf nor a .png file."))
            .arg(files[0]);
    PrintYear request{year, files[0], std::nullopt, [](const QString& line) { tell(line, true); }};
    if (parser.isSet(paper)) {
        request.paper = yearpage::paperNamed(parser.value(paper));
        if (!request.paper)
            //: %1 what was given as the paper; A4, Letter and A3 are the names the option takes
            return text(QT_TRANSLATE_NOOP("CommandLine",
                                          "'%1' is not a paper: give A4, Letter or A3."))
                .arg(parser.value(paper));
    }
    line.printYear = std::move(request);
    return {};
}

}  // namespace

CommandLine readCommandLine(int argc, char** argv)
{
    keepStandardDescriptors();
    nameApplication();
    // Nothing to read: no parser, and no application of a moment to carry
    // its translations, which would cost every plain start its set-up.
    if (argc <= 1)
        return {};
    // The parser's texts and ours in the user's language: an application of
    // a moment carries the translations, before the real one exists.
    int earlyArgc = 1;
    char name[] = "selenarium";  // as the help names the program
    char* earlyArgv[] = {name, nullptr};
    std::optional<QCoreApplication> early;
    if (!QCoreApplication::instance())
        early.emplace(earlyArgc, earlyArgv);
    const shell::Translations translations(shell::userLanguage());
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments += QString::fromLocal8Bit(argv[k]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A desktop calendar with the phases of the Moon.\n"
                       "Qt's own options, such as -platform and -style, apply too."));
    // Qt's options are single-dash words (-platform, -style): so are ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's --help-all would promise Qt's own options, which the help of a
    // parser without a GUI application cannot list: a hidden --help.
    const QCommandLineOption help(
        {
#ifdef Q_OS_WIN
            QStringLiteral("?"),
#endif
            QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    const QCommandLineOption version = parser.addVersionOption();
    // The program's own options go here, each with its field in CommandLine.
    const QCommandLineOption tray(
        QStringLiteral("tray"),
        QCoreApplication::translate("CommandLine",
                                    "Start with the icon in the panel only, without the window."));
    parser.addOption(tray);
    const QCommandLineOption printYear(
        QStringLiteral("print-year"),
        QCoreApplication::translate("CommandLine",
                                    "Write the Moon's year on one page to the file given "
                                    "after it (.pdf or .png), then end."),
        //: The value's name in the help: --print-year <year>
        QCoreApplication::translate("CommandLine", "year"));
    parser.addOption(printYear);
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("CommandLine",
                                    "The paper of --print-year: A4, Letter or A3 (by default "
                                    "the locale's)."),
        //: The value's name in the help: --paper <paper>
        QCoreApplication::translate("CommandLine", "paper"));
    parser.addOption(paper);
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
    } else if (parser.isSet(help) || parser.isSet(helpAll)) {
        // Without an application the parser cannot name the program.
        line.exitCode = printed(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                          QStringLiteral("selenarium")));
    } else if (parser.isSet(version)) {
        line.exitCode =
            printed(QStringLiteral("Selenarium %1").arg(QStringLiteral(SELENARIUM_VERSION)));
    } else if (parser.isSet(printYear) || parser.isSet(paper)) {
        if (const QString problem = readPrintYear(parser, printYear, paper, line);
            !problem.isEmpty()) {
            tell(oneLine(problem), true);
            line.exitCode = 2;
        }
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
    forms::applyDesignFonts();
    controls::keepToolTipsReadable();
    // The drawn sizes a title bar or task bar uses, so that a scaled one
    // picks a sharp picture; the larger ones are the desktop entry's, and on
    // X11 every size given here travels to the window manager at start-up.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(selenarium::images::picture(selenarium::images::applicationIconPath(size)));
    setWindowIcon(icon);
}

}  // namespace shell
