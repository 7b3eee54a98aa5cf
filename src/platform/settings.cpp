#include "platform/settings.h"

#include "platform/usertext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <mutex>
#include <thread>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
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

// The values of the INI file `path` as QSettings reads them, into `values`;
// empty, or why the file is not read (then `values` is left empty). No file
// there is none of either. Looked at before it is opened, and opened
// without waiting: a named pipe or a device would block a plain open()
// until a writer came. What is read is what QSettings parses, through a
// private copy: the file may change meanwhile, and QSettings would take a
// file of the same size and time for one it has read already.
QString readStoreFile(const QString& path, QVariantMap& values)
{
    values.clear();
    const QByteArray file = QFile::encodeName(path);
    struct stat st;
    if (::stat(file.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 cannot be read: %2"))
            .arg(path, errorText(errno));
    }
    const QString notPlain = reason(QT_TRANSLATE_NOOP("Settings", "%1 is not a plain file"));
    const QString tooLarge = reason(QT_TRANSLATE_NOOP("Settings", "%1 is larger than 1 MB"));
    if (!S_ISREG(st.st_mode))
        return notPlain.arg(path);
    if (st.st_size > Settings::maxFileSize)
        return tooLarge.arg(path);
    const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 cannot be read: %2"))
            .arg(path, errorText(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notPlain.arg(path);
    }
    QByteArray text(Settings::maxFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, size_t(text.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return reason(QT_TRANSLATE_NOOP("Settings", "%1 cannot be read: %2"))
                .arg(path, errorText(error));
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > Settings::maxFileSize)
        return tooLarge.arg(path);
    text.truncate(got);
    // QSettings reads every byte as UTF-8, and what is not becomes U+FFFD,
    // which a save would write back three bytes to each.
    const QString notSettings =
        reason(QT_TRANSLATE_NOOP("Settings", "%1 is not a settings file")).arg(path);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (const QString decoded = utf8(text); utf8.hasError() || text.contains('\0'))
        return notSettings;
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/selenarium-settings-XXXXXX"));
    const bool copied = copy.open() && copy.write(text) == text.size() && copy.flush();
    const QSettings store(copied ? copy.fileName() : path, QSettings::IniFormat);
    if (store.status() == QSettings::FormatError)
        return notSettings;
    for (const QString& key : store.allKeys())
        values[key] = store.value(key);
    return {};
}

// Writes `changes` into the INI file `path` as it is on the disk, beside it
// and then in its place, holding the lock QSettings itself takes at most
// `lockWait`. Empty, or why it failed; a file that would not be read back
// is not written.
QString writeFile(const QString& path, const QVariantMap& changes)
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
    QVariantMap values;
    if (QString why = readStoreFile(target, values); !why.isEmpty())
        return why;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values[it.key()] = it.value();
    const QByteArray text = iniText(values);
    if (text.size() > Settings::maxFileSize)
        return reason(QT_TRANSLATE_NOOP("Settings", "%1 would grow larger than 1 MB")).arg(target);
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
    if (!writeAll(fd, text) || ::fsync(fd) != 0)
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
    QVariantMap pending;   // the values changed and not yet written
    QStringList refusals;  // changes not to be written, and why
    quint64 asked = 0;     // saves asked for
    quint64 tried = 0;     // saves tried, the latest values each time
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
            changed.wait(lock, [&] { return asked > tried || stopping; });
            if (asked == tried)
                break;
            const QVariantMap changes = std::exchange(pending, {});
            const QStringList refusedNow = std::exchange(refusals, {});
            const quint64 taken = asked;
            lock.unlock();
            QString why = refused;
            if (why.isEmpty() && !changes.isEmpty()) {
#ifdef Q_OS_WIN
                why = native ? writeNative(changes)
                             : reason(QT_TRANSLATE_NOOP("Settings", "no file store on Windows"));
#else
                why = native ? writeNative(changes) : writeFile(path, changes);
#endif
            }
            const bool written = why.isEmpty();
            if (written && !refusedNow.isEmpty())
                why = refusedNow.back();
            lock.lock();
            // Not written: kept for the next save, under any newer value.
            if (!written)
                for (auto it = changes.begin(); it != changes.end(); ++it)
                    if (!pending.contains(it.key()))
                        pending.insert(it.key(), it.value());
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
    // A file not read gives no value at all: a value from a file of which
    // only part was read could be any, and a save would keep it.
    refused_ = readStoreFile(location_, values_);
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

NameProblem placeNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return NameProblem::Empty;
    if (hasLayoutControls(name))
        return NameProblem::Controls;
    if (QStringView(name).toUcs4().size() > maxPlaceNameLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

namespace {

// Why a place's name is no name, in English as the store's lines are.
QString nameProblemText(NameProblem problem)
{
    switch (problem) {
    case NameProblem::Empty:
        return QStringLiteral("is only spaces");
    case NameProblem::TooLong:
        return QStringLiteral("is longer than %1 characters").arg(maxPlaceNameLength);
    case NameProblem::Controls:
        return QStringLiteral("holds control characters");
    case NameProblem::None:
        break;
    }
    return {};
}

// Why a save of a place's name is refused, after "because".
QString nameRefusal(NameProblem problem)
{
    switch (problem) {
    case NameProblem::TooLong:
        return reason(
                   QT_TRANSLATE_NOOP("Settings", "the place's name is longer than %1 characters"))
            .arg(maxPlaceNameLength);
    case NameProblem::Controls:
        return reason(QT_TRANSLATE_NOOP("Settings", "the place's name holds control characters"));
    default:
        return reason(QT_TRANSLATE_NOOP("Settings", "the place has no name"));
    }
}

}  // namespace

namespace {

// How a value of each type is read strictly from the store, the fallback
// given when it is not there, and what is said when it cannot be read.
template <typename T>
struct Reading;

template <>
struct Reading<bool> {
    static std::optional<bool> read(const QVariant& v, const Key<bool>&)
    {
        return Settings::readBool(v);
    }
    static bool fallback(const Key<bool>& key) { return key.fallback; }
    static QString problem(const Key<bool>&) { return QStringLiteral("is neither true nor false"); }
    static QString fallbackText(const Key<bool>& key)
    {
        return key.fallback ? QStringLiteral("true") : QStringLiteral("false");
    }
};

template <>
struct Reading<int> {
    static std::optional<int> read(const QVariant& v, const Key<int>&)
    {
        return Settings::readInt(v);
    }
    static int fallback(const Key<int>& key) { return key.fallback; }
    static QString problem(const Key<int>&) { return QStringLiteral("is not a whole number"); }
    static QString fallbackText(const Key<int>& key) { return QString::number(key.fallback); }
};

template <>
struct Reading<double> {
    static std::optional<double> read(const QVariant& v, const Key<double>& key)
    {
        const std::optional<double> n = Settings::readNumber(v);
        return n && *n >= key.low && *n <= key.high ? n : std::nullopt;
    }
    static double fallback(const Key<double>& key) { return key.fallback; }
    static QString problem(const Key<double>& key)
    {
        return QStringLiteral("is not a number from %1 to %2")
            .arg(QString::number(key.low), QString::number(key.high));
    }
    static QString fallbackText(const Key<double>& key) { return QString::number(key.fallback); }
};

template <>
struct Reading<const char*> {
    static std::optional<QString> read(const QVariant& v, const Key<const char*>&)
    {
        return Settings::readText(v);
    }
    static QString fallback(const Key<const char*>& key) { return QString::fromUtf8(key.fallback); }
    static QString problem(const Key<const char*>&) { return QStringLiteral("is not one text"); }
    static QString fallbackText(const Key<const char*>& key)
    {
        return u'"' + QString::fromUtf8(key.fallback) + u'"';
    }
};

}  // namespace

template <typename T>
StoredValueOf<T> Settings::value(const Key<T>& key) const
{
    const QVariant stored = values_.value(QLatin1String(key.name));
    if (!stored.isValid())
        return Reading<T>::fallback(key);
    if (const auto read = Reading<T>::read(stored, key))
        return *read;
    report(QStringLiteral("%1 in %2 %3; %4 is used")
               .arg(QLatin1String(key.name), location_, Reading<T>::problem(key),
                    Reading<T>::fallbackText(key)));
    return Reading<T>::fallback(key);
}

template <typename T>
void Settings::setValue(const Key<T>& key, const StoredValueOf<T>& value)
{
    if constexpr (std::is_same_v<T, const char*>) {
        if (std::strcmp(key.name, keys::placeName.name) == 0 && !value.isEmpty() &&
            placeNameProblem(value) != NameProblem::None) {
            save({}, nameRefusal(placeNameProblem(value)));
            return;
        }
    }
    values_[QLatin1String(key.name)] = value;
    save({{QLatin1String(key.name), value}});
}

template bool Settings::value(const Key<bool>&) const;
template int Settings::value(const Key<int>&) const;
template double Settings::value(const Key<double>&) const;
template QString Settings::value(const Key<const char*>&) const;
template void Settings::setValue(const Key<bool>&, const bool&);
template void Settings::setValue(const Key<int>&, const int&);
template void Settings::setValue(const Key<double>&, const double&);
template void Settings::setValue(const Key<const char*>&, const QString&);

std::optional<SkyPlace> Settings::place() const
{
    const QVariant storedName = values_.value(QLatin1String(keys::placeName.name));
    if (!storedName.isValid())
        return std::nullopt;
    const std::optional<QString> name = readText(storedName);
    if (name && name->isEmpty())
        return std::nullopt;
    const auto number = [this](const Key<double>& key) -> std::optional<double> {
        const std::optional<double> n = readNumber(values_.value(QLatin1String(key.name)));
        return n && *n >= key.low && *n <= key.high ? n : std::nullopt;
    };
    const auto missing = [this](const Key<double>& key) {
        return !values_.contains(QLatin1String(key.name));
    };
    const std::optional<double> latitude = number(keys::placeLatitude);
    const std::optional<double> longitude = number(keys::placeLongitude);
    QString why;
    if (!name)
        why = QStringLiteral("place/name is not one text");
    else if (const NameProblem problem = placeNameProblem(*name); problem != NameProblem::None)
        why = QStringLiteral("its name ") + nameProblemText(problem);
    else if (!latitude)
        why = missing(keys::placeLatitude) ? QStringLiteral("it has no place/latitude")
                                           : QStringLiteral("place/latitude is not a number from "
                                                            "-90 to 90");
    else if (!longitude)
        why = missing(keys::placeLongitude) ? QStringLiteral("it has no place/longitude")
                                            : QStringLiteral("place/longitude is not a number "
                                                             "from -180 to 180");
    if (!why.isEmpty()) {
        report(QStringLiteral("the place in %1 is not used: %2; the time zone's place is used")
                   .arg(location_, why));
        return std::nullopt;
    }
    return SkyPlace{*name, {*latitude, *longitude, 0}};
}

void Settings::setPlace(const std::optional<SkyPlace>& place)
{
    const QString name = QLatin1String(keys::placeName.name);
    if (!place) {
        values_[name] = QString();
        save({{name, QString()}});
        return;
    }
    const Key<double>& latitude = keys::placeLatitude;
    const Key<double>& longitude = keys::placeLongitude;
    const auto within = [](long double n, const Key<double>& key) {
        return std::isfinite(n) && n >= key.low && n <= key.high;
    };
    QString refusal;
    if (const NameProblem problem = placeNameProblem(place->name); problem != NameProblem::None)
        refusal = nameRefusal(problem);
    else if (!within(place->place.latitudeDegrees, latitude) ||
             !within(place->place.longitudeDegrees, longitude))
        refusal = reason(QT_TRANSLATE_NOOP("Settings", "the place's coordinates are out of range"));
    if (!refusal.isEmpty()) {
        save({}, refusal);
        return;
    }
    const QVariantMap changes{
        {name, place->name},
        {QLatin1String(latitude.name), static_cast<double>(place->place.latitudeDegrees)},
        {QLatin1String(longitude.name), static_cast<double>(place->place.longitudeDegrees)}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values_[it.key()] = it.value();
    save(changes);
}

void Settings::tellUnused(const Key<const char*>& key, const QString& problem,
                          const QString& used) const
{
    report(QStringLiteral("%1 in %2 %3; %4 is used")
               .arg(QLatin1String(key.name), location_, problem, used));
}

void Settings::save(const QVariantMap& changes, const QString& refusal)
{
    std::lock_guard lock(worker_->mutex);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        worker_->pending[it.key()] = it.value();
    if (!refusal.isEmpty())
        worker_->refusals += refusal;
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
