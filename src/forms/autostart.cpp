#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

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
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Selenarium\n"
                          "Comment=Tonight's Moon in the panel\n"
                          "Exec=%1 --tray\n"
                          "Icon=org.selenarium.Selenarium\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(program));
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
        return QStringLiteral("the registry key %1 could not be written").arg(runKey);
    return {};
#else
    const QString path = location();
    if (!on) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return QStringLiteral("%1 could not be removed").arg(path);
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("the folder %1 could not be made")
            .arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(entryText(QCoreApplication::applicationFilePath()).toUtf8()) < 0 ||
        !file.commit())
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    return {};
#endif
}

}  // namespace autostart
