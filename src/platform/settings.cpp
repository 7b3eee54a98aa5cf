#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Why a store failed, as the user reads it after "because": a clause in the
// user's language. Translating is safe on the store's own thread.
//: The reasons are clauses that follow "because" in the message about the settings
QString reason(const char* text) { return QCoreApplication::translate("Settings", text); }

// A key as the INI file writes it: a section and a name; the names the
// program uses are plain, anything else is not written back.
bool plainKey(const QString& key)
{
    if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/'))
        return false;
    for (QChar c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-' && c != u'.' &&
            c != u'/')
            return false;
    return true;
}

bool hexDigit(QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); }

// A string as QSettings writes it in an INI file, always quoted so that a
// comma never turns it into a list.
QByteArray iniString(const QString& s)
{
    QString out = QStringLiteral("\"");
    if (s.startsWith(u'@'))
        out += u'@';  // a leading @ marks a typed value; doubled, it is text
    bool afterHex = false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        const bool hexEscape = u < 0x20 || u == 0x7f || (afterHex && hexDigit(c));
        afterHex = false;
        switch (u) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (hexEscape) {
                // The reader takes every hex digit after \x: one that
                // follows is escaped too.
                out += QStringLiteral("\\x") + QString::number(u, 16);
                afterHex = true;
            } else {
                out += c;
            }
        }
    }
    return (out + u'"').toUtf8();
}

QByteArray iniValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toString().toLatin1();
    case QMetaType::Double:
        return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::QStringList: {
        QByteArrayList items;
        for (const QString& s : v.toStringList())
            items += iniString(s);
        return items.join(", ");
    }
    default:
        return iniString(v.toString());
    }
}

}  // namespace

// The INI text of `values`, as QSettings reads it back.
QByteArray iniText(const QVariantMap& values)
{
    QMap<QString, QByteArray> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!plainKey(it.key()))
            continue;
        if (it.value().typeId() == QMetaType::QStringList && it.value().toStringList().size() < 2)
            continue;  // QSettings' own encoding of short lists is binary
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
        QString name = slash < 0 ? it.key() : it.key().mid(slash + 1);
        name.replace(u'/', u'\\');
        sections[section] += name.toLatin1() + '=' + iniValue(it.value()) + '\n';
    }
    QByteArray text;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + it.key().toLatin1() + "]\n" + it.value();
    }
    return text;
}

namespace {

#ifndef Q_OS_WIN
QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Makes `dir` and its parents; empty, or why not.
QString makeFolder(const QString& dir)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(dir));
    for (qsizetype at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const QByteArray part = path.left(at);
        struct stat st;
        if (::stat(part.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return reason(QT_TRANSLATE_NOOP("Settings", "%1 is not a folder"))
                    .arg(QFile::decodeName(part));
            continue;
        }
        if (::mkdir(part.constData(), 0700) == 0)
            continue;
        if (errno == EEXIST)  // there, yet not found: a link to nothing
            return reason(QT_TRANSLATE_NOOP("Settings",
                                            "%1 is a link to a folder that does not exist"))
                .arg(QFile::decodeName(part));
        return reason(QT_TRANSLATE_NOOP("Settings", "the folder %1 could not be made: %2"))
            .arg(QFile::decodeName(part), errorText(errno));
    }
    return {};
}

bool writeAll(int fd, const QByteArray& data);

// Why a small file cannot be written in `dir`, found by writing one.
QString whyNotWritable(const QString& dir)
{
    QByteArray probe = QFile::encodeName(dir) + "/.selenarium-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return errorText(errno);
    const bool written = writeAll(fd, QByteArray(512, '\n')) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return written ? reason(QT_TRANSLATE_NOOP("Settings", "the reason is not known"))
                   : errorText(error);
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += n;
    }
    return true;
}

// Writes `values` to the INI file `path`, beside it and then in its place,
// holding the lock QSettings itself takes at most `lockWait`. Empty, or why
// it failed.
QString writeFile(const QString& path, const QVariantMap& values)
{
    // Through a symbolic link to its file, which keeps the link.
    QString target = path;
    for (int hops = 0; QFileInfo(target).isSymLink(); ++hops) {
        if (hops == 16)
            return reason(QT_TRANSLATE_NOOP("Settings", "%1 is a loop of symbolic links"))
                .arg(path);
        target = QFileInfo(target).symLinkTarget();
    }
    for (const QString& dir : {QFileInfo(path).absolutePath(), QFileInfo(target).absolutePath()})
        if (QString why = makeFolder(dir); !why.isEmpty())
            return why;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(int(Settings::lockWait.count()))) {
        if (lock.error() == QLockFile::LockFailedError)
            return reason(QT_TRANSLATE_NOOP("Settings", "another program holds the lock %1.lock"))
                .arg(path);
        return reason(QT_TRANSLATE_NOOP("Settings", "the lock %1.lock could not be made: %2"))
            .arg(path, whyNotWritable(QFileInfo(path).absolutePath()));
    }
    const QByteArray file = QFile::encodeName(target);
    struct stat st;
    const bool exists = ::stat(file.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 is not a plain file")).arg(target);
    QByteArray temporary = file + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 could not be written: %2"))
            .arg(target, errorText(errno));
    const auto failed = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 could not be written: %2"))
            .arg(target, errorText(error));
    };
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0)
        return failed(errno);
    if (!writeAll(fd, iniText(values)) || ::fsync(fd) != 0)
        return failed(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 could not be written: %2"))
            .arg(target, errorText(error));
    }
    if (::rename(temporary.constData(), file.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 could not be written: %2"))
            .arg(target, errorText(error));
    }
    return {};
}
#endif

// The registry key's name under the maker's.
QString& nativeName()
{
    static QString name = QStringLiteral("Selenarium");
    return name;
}

// The registry: Qt's own store, which takes no locks.
QString writeNative(const QVariantMap& values)
{
    QSettings store(QStringLiteral("Selenarium"), nativeName());
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
    if (store.status() != QSettings::NoError)
        return reason(QT_TRANSLATE_NOOP("Settings", "the registry key %1 could not be written"))
            .arg(store.fileName());
    return {};
}

}  // namespace

// The saves, one after another on a thread of their own. Shared with that
// thread, which may outlive the store when a save hangs.
struct Settings::Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<QVariantMap> pending;  // the latest values not yet written
    quint64 asked = 0;                   // saves asked for
    quint64 tried = 0;                   // saves tried, the latest values each time
    bool lastSaved = true;
    bool stopping = false;
    bool finished = false;
    Settings* owner = nullptr;  // told of failures while it lives
    std::thread thread;

    QString path;
    bool native = false;
    QString refused;

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return pending || stopping; });
            if (!pending)
                break;
            const QVariantMap values = std::move(*pending);
            pending.reset();
            const quint64 taken = asked;
            lock.unlock();
            QString why = refused;
            if (why.isEmpty()) {
#ifdef Q_OS_WIN
                why = native ? writeNative(values)
                             : reason(QT_TRANSLATE_NOOP("Settings", "no file store on Windows"));
#else
                why = native ? writeNative(values) : writeFile(path, values);
#endif
            }
            lock.lock();
            tried = taken;
            lastSaved = why.isEmpty();
            if (!why.isEmpty() && owner)
                QMetaObject::invokeMethod(
                    owner,
                    [o = owner, why] {
                        o->report(QStringLiteral("not saved: ") + why);
                        emit o->saveFailed(why);
                    },
                    Qt::QueuedConnection);
            else if (!why.isEmpty())
                std::fprintf(stderr, "selenarium: settings: not saved: %s\n",
                             why.toLocal8Bit().constData());
            changed.notify_all();
        }
        finished = true;
        changed.notify_all();
    }
};

Settings::Settings(const QString& file, QObject* parent)
    : QObject(parent), worker_(std::make_shared<Worker>())
{
#ifdef Q_OS_WIN
    native_ = file.isEmpty();
#endif
    if (native_) {
        location_ = QSettings(QStringLiteral("Selenarium"), nativeName()).fileName();
    } else if (file.isEmpty()) {
        location_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/Selenarium/Selenarium.conf");
    } else {
        location_ = QFileInfo(file).absoluteFilePath();
    }
    load();
    worker_->path = location_;
    worker_->native = native_;
    worker_->refused = refused_;
    worker_->owner = this;
}

Settings::~Settings()
{
    std::unique_lock lock(worker_->mutex);
    worker_->owner = nullptr;
    worker_->stopping = true;
    worker_->changed.notify_all();
    if (!worker_->thread.joinable())
        return;
    if (worker_->changed.wait_for(lock, saveWait, [&] { return worker_->finished; })) {
        lock.unlock();
        worker_->thread.join();
    } else {
        std::fprintf(stderr, "selenarium: settings: the last save did not finish\n");
        worker_->thread.detach();
    }
}

void Settings::report(const QString& line) const
{
    if (reported_.contains(line))
        return;
    reported_ += line;
    std::fprintf(stderr, "selenarium: settings: %s\n", line.toLocal8Bit().constData());
}

void Settings::load()
{
    if (native_) {
        const QSettings store(QStringLiteral("Selenarium"), nativeName());
        for (const QString& key : store.allKeys())
            values_[key] = store.value(key);
        return;
    }
#ifndef Q_OS_WIN
    // Looked at before it is opened, and opened without waiting: a named
    // pipe or a device would block a plain open() until a writer came.
    const QByteArray file = QFile::encodeName(location_);
    struct stat st;
    if (::stat(file.constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            refused_ = reason(QT_TRANSLATE_NOOP("Settings", "%1 cannot be read: %2"))
                           .arg(location_, errorText(errno));
    } else if (!S_ISREG(st.st_mode)) {
        refused_ = reason(QT_TRANSLATE_NOOP("Settings", "%1 is not a plain file")).arg(location_);
    } else if (st.st_size > maxFileSize) {
        refused_ = reason(QT_TRANSLATE_NOOP("Settings", "%1 is larger than 1 MB")).arg(location_);
    } else if (const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd < 0) {
        refused_ = reason(QT_TRANSLATE_NOOP("Settings", "%1 cannot be read: %2"))
                       .arg(location_, errorText(errno));
    } else {
        const bool plain =
            ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxFileSize;
        ::close(fd);
        if (!plain) {
            refused_ =
                reason(QT_TRANSLATE_NOOP("Settings", "%1 is not a plain file")).arg(location_);
        } else {
            const QSettings store(location_, QSettings::IniFormat);
            for (const QString& key : store.allKeys())
                values_[key] = store.value(key);
            if (store.status() == QSettings::FormatError)
                report(QStringLiteral("%1 is not a settings file; its values are not used")
                           .arg(location_));
        }
    }
    if (!refused_.isEmpty())
        report(refused_ + QStringLiteral("; the defaults are used"));
#endif
}

std::optional<bool> Settings::readBool(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        if (stored.toString() == QLatin1String("true"))
            return true;
        if (stored.toString() == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

bool Settings::value(const Key<bool>& key) const
{
    const QVariant stored = values_.value(QLatin1String(key.name));
    if (!stored.isValid())
        return key.fallback;
    if (const std::optional<bool> b = readBool(stored))
        return *b;
    report(QStringLiteral("%1 in %2 is neither true nor false; %3 is used")
               .arg(QLatin1String(key.name), location_,
                    key.fallback ? QStringLiteral("true") : QStringLiteral("false")));
    return key.fallback;
}

void Settings::setValue(const Key<bool>& key, bool value)
{
    values_[QLatin1String(key.name)] = value;
    save();
}

std::optional<int> Settings::readInt(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Int || stored.typeId() == QMetaType::LongLong) {
        bool ok = false;
        const int n = stored.toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        bool ok = false;
        const int n = text.toInt(&ok);
        // Digits alone, as the store writes them: no spaces, no plus sign.
        if (ok && !text.isEmpty() && text == QString::number(n))
            return n;
    }
    return std::nullopt;
}

std::optional<double> Settings::readNumber(const QVariant& stored)
{
    double number = 0;
    bool ok = false;
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        number = stored.toDouble(&ok);
        break;
    case QMetaType::QString: {
        const QString text = stored.toString();
        // QString::toDouble forgives spaces around the number; the store writes none.
        if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
            return std::nullopt;
        number = QLocale::c().toDouble(text, &ok);
        break;
    }
    default:
        return std::nullopt;
    }
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<QString> Settings::readText(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    return std::nullopt;
}

int Settings::value(const Key<int>& key) const
{
    const QVariant stored = values_.value(QLatin1String(key.name));
    if (!stored.isValid())
        return key.fallback;
    if (const std::optional<int> n = readInt(stored))
        return *n;
    report(QStringLiteral("%1 in %2 is not a whole number; %3 is used")
               .arg(QLatin1String(key.name), location_, QString::number(key.fallback)));
    return key.fallback;
}

double Settings::value(const Key<double>& key) const
{
    const QVariant stored = values_.value(QLatin1String(key.name));
    if (!stored.isValid())
        return key.fallback;
    if (const std::optional<double> n = readNumber(stored); n && *n >= key.low && *n <= key.high)
        return *n;
    report(QStringLiteral("%1 in %2 is not a number from %3 to %4; %5 is used")
               .arg(QLatin1String(key.name), location_, QString::number(key.low),
                    QString::number(key.high), QString::number(key.fallback)));
    return key.fallback;
}

QString Settings::value(const Key<const char*>& key) const
{
    const QVariant stored = values_.value(QLatin1String(key.name));
    if (!stored.isValid())
        return QString::fromUtf8(key.fallback);
    if (const std::optional<QString> text = readText(stored))
        return *text;
    report(QStringLiteral("%1 in %2 is not one text; \"%3\" is used")
               .arg(QLatin1String(key.name), location_, QString::fromUtf8(key.fallback)));
    return QString::fromUtf8(key.fallback);
}

void Settings::setValue(const Key<int>& key, int value)
{
    values_[QLatin1String(key.name)] = value;
    save();
}

void Settings::setValue(const Key<double>& key, double value)
{
    values_[QLatin1String(key.name)] = value;
    save();
}

void Settings::setValue(const Key<const char*>& key, const QString& value)
{
    values_[QLatin1String(key.name)] = value;
    save();
}

void Settings::save()
{
    std::lock_guard lock(worker_->mutex);
    worker_->pending = values_;
    ++worker_->asked;
    if (!worker_->thread.joinable())
        worker_->thread = std::thread([w = worker_] { w->run(); });
    worker_->changed.notify_all();
}

bool Settings::waitForSaves(std::chrono::milliseconds limit)
{
    std::unique_lock lock(worker_->mutex);
    const quint64 asked = worker_->asked;
    return worker_->changed.wait_for(lock, limit, [&] { return worker_->tried >= asked; }) &&
           worker_->lastSaved;
}

Settings& settings()
{
    static Settings store;
    return store;
}

void useRegistryKeyForTests(const QString& name) { nativeName() = name; }

}  // namespace platform
