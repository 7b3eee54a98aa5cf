#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "translations.h"

namespace autostart {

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
#endif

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
        QString language = i18n::currentLanguage().name();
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
        .arg(execArgument(program), translated);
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
#ifdef Q_OS_WIN
    return QSettings(runKey, QSettings::NativeFormat).contains(valueName);
#else
    // A desktop honours Hidden=true as "removed": a user's own entry may say so.
    QFile file(location());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return !file.read(64 * 1024).contains("\nHidden=true");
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
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(entryText(QCoreApplication::applicationFilePath()).toUtf8()) < 0 ||
        !file.commit())
        //: Why the login start failed: %1 the entry's file, %2 the system's reason
        return QCoreApplication::translate("Autostart", "%1 could not be written: %2")
            .arg(path, file.errorString());
    return {};
#endif
}

}  // namespace autostart
