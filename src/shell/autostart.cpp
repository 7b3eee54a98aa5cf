#include "shell/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "platform/language.h"

namespace shell::autostart {

namespace {

#ifdef Q_OS_WIN
const QString runKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString valueName = QStringLiteral("Selenarium");

QString command()
{
    return QStringLiteral("\"%1\" --tray")
        .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}

// The program a Run value starts: its first word, or the quoted path.
QString runProgram(const QString& value)
{
    const QString text = value.trimmed();
    if (text.startsWith(u'"'))
        return text.mid(1).section(u'"', 0, 0);
    return text.section(u' ', 0, 0);
}
#else
// The program an entry's Exec= starts: its first argument, read back as
// desktop entries quote and escape it.
QString execProgram(const QString& exec)
{
    // The string value's escapes first, then the argument's quoting.
    QString value;
    for (qsizetype k = 0; k < exec.size(); ++k) {
        const QChar next = k + 1 < exec.size() ? exec[k + 1] : QChar();
        if (exec[k] == u'\\' && QStringLiteral("\\stnr").contains(next)) {
            value += next == u's'   ? QChar(u' ')
                     : next == u't' ? QChar(u'\t')
                     : next == u'n' ? QChar(u'\n')
                     : next == u'r' ? QChar(u'\r')
                                    : next;
            ++k;
            continue;
        }
        value += exec[k];
    }
    value = value.trimmed();
    QString program;
    if (value.startsWith(u'"')) {
        for (qsizetype k = 1; k < value.size() && value[k] != u'"'; ++k) {
            if (value[k] == u'\\' && k + 1 < value.size())
                ++k;
            program += value[k];
        }
    } else {
        program = value.section(u' ', 0, 0);
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Whether `program`, as an entry names it, would start: a path that is an
// executable file, or a name the PATH finds.
bool startable(const QString& program)
{
    if (program.isEmpty())
        return false;
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The program as a login entry names it: by name where the PATH finds this
// very program, as the installed desktop entry does (so an update that
// moves it is still found); by its full path otherwise.
QString entryProgram()
{
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QString found = QStandardPaths::findExecutable(self.fileName());
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == self.canonicalFilePath())
        return self.fileName();
    return self.filePath();
}
#endif

// A program's name that Exec= carries bare, as the installed entry's
// "selenarium": no path, nothing the entry would have to quote.
bool plainName(const QString& arg)
{
    static const QString reserved = QStringLiteral("/ \t\n\"'\\><~|&;$*?#()`%=");
    for (QChar c : arg)
        if (reserved.contains(c))
            return false;
    return !arg.isEmpty();
}

// An argument of Exec= as desktop entries quote it: inside double quotes,
// with ", `, $ and \ escaped, then every \ doubled again for the string value.
QString execArgument(const QString& arg)
{
    QString quoted;
    for (QChar c : arg) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    // A field code's % is doubled.
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

}  // namespace

QString entryText(const QString& program)
{
    //: The login entry's comment, which desktops list in their start-up settings
    const char* const comment = QT_TRANSLATE_NOOP("Autostart", "Tonight's Moon in the panel");
    // The user's language beside the English, as desktop entries name it (de, pt_BR).
    QString translated;
    const QString text = QCoreApplication::translate("Autostart", comment);
    if (text != QLatin1String(comment)) {
        QString language = platform::currentLanguage().name();
        if (language != QLatin1String("pt_BR") && language != QLatin1String("zh_CN"))
            language = language.section(u'_', 0, 0);
        translated = QStringLiteral("Comment[%1]=%2\n").arg(language, text);
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Selenarium\n"
                          "Comment=Tonight's Moon in the panel\n"
                          "%2"
                          "Exec=%1 --tray\n"
                          "Icon=org.selenarium.Selenarium\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(plainName(program) ? program : execArgument(program), translated);
}

QString location()
{
#ifdef Q_OS_WIN
    return runKey + u'\\' + valueName;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/org.selenarium.Selenarium.desktop");
#endif
}

bool enabled()
{
    // A value or an entry that names a program no longer there (uninstalled,
    // moved) starts nothing at login: it counts as off, and the next choice
    // writes it anew.
#ifdef Q_OS_WIN
    const QString value = QSettings(runKey, QSettings::NativeFormat).value(valueName).toString();
    return !value.isEmpty() && QFileInfo(runProgram(value)).isFile();
#else
    // A desktop honours Hidden=true as "removed": a user's own entry may say so.
    QFile file(location());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.read(64 * 1024));
    if (text.contains(QStringLiteral("\nHidden=true")))
        return false;
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(QStringLiteral("Exec=")))
            return startable(execProgram(line.mid(5)));
    return false;
#endif
}

QString setEnabled(bool on)
{
#ifdef Q_OS_WIN
    QSettings run(runKey, QSettings::NativeFormat);
    if (on)
        run.setValue(valueName, command());
    else
        run.remove(valueName);
    run.sync();
    if (run.status() != QSettings::NoError)
        //: Why the login start failed, on standard error: %1 the registry key
        return QCoreApplication::translate("Autostart", "the registry key %1 could not be written")
            .arg(runKey);
    return {};
#else
    const QString path = location();
    if (!on) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            //: Why the login start could not be turned off: %1 the entry's file
            return QCoreApplication::translate("Autostart", "%1 could not be removed").arg(path);
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        //: Why the login start failed: %1 the folder of the desktop's login entries
        return QCoreApplication::translate("Autostart", "the folder %1 could not be made")
            .arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText(entryProgram()).toUtf8()) < 0 ||
        !file.commit())
        //: Why the login start failed: %1 the entry's file, %2 the system's reason
        return QCoreApplication::translate("Autostart", "%1 could not be written: %2")
            .arg(path, file.errorString());
    return {};
#endif
}

}  // namespace shell::autostart
