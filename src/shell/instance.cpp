#include "shell/instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#else
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef SELENARIUM_XCB_PROBE
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>
#endif

#ifdef SELENARIUM_SESSION_BUS
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>
#endif

namespace shell {

namespace {

// How long a later start waits for the first to answer: the first may be
// starting at the same moment, and answers only once its event loop runs.
constexpr int answerWait = 10000;

void say(const QString& text)
{
    std::fprintf(stderr, "selenarium: %s\n", text.toLocal8Bit().constData());
}

#ifdef Q_OS_WIN
UINT registered(const char* what)
{
    const QString name = QStringLiteral("org.selenarium.Selenarium.") + QString::fromLatin1(what);
    return RegisterWindowMessageW(reinterpret_cast<const wchar_t*>(name.utf16()));
}

// The first's side: a wish broadcast to every top-level window, its
// wParam the second start's thread, which is told the outcome.
class WishFilter : public QAbstractNativeEventFilter {
public:
    explicit WishFilter(SingleInstance* owner)
        : owner_(owner), show_(registered("show")), tray_(registered("tray")),
          done_(registered("done"))
    {}
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != show_ && msg->message != tray_)
            return false;
        // The broadcast reaches each of the program's windows: one answer a start.
        const auto thread = static_cast<DWORD>(msg->wParam);
        const DWORD at = GetTickCount();
        if (thread == lastThread_ && at - last_ < 2000)
            return true;
        lastThread_ = thread, last_ = at;
        SingleInstance::Wish wish;
        wish.show = msg->message == show_;
        const bool done = owner_->answer && owner_->answer(wish);
        PostThreadMessageW(thread, done_, done ? 1 : 0, 0);
        return true;
    }

private:
    SingleInstance* owner_;
    UINT show_, tray_, done_;
    DWORD lastThread_ = 0, last_ = 0;
};
#else
// A folder the user alone can enter: a folder, not a link, owned by the
// user, mode 0700. A folder another account made in a shared temporary
// folder, or a link to one, would let that account answer in our place.
bool privateFolder(const QString& dir, QString* why)
{
    struct stat st {};
    const QByteArray path = QFile::encodeName(dir);
    if (::lstat(path.constData(), &st) != 0) {
        if (why)
            *why = QStringLiteral("%1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 07777) != 0700) {
        if (why)
            *why = QStringLiteral("%1 is not a private folder of this user (a folder, not a "
                                  "link, of mode 0700)")
                       .arg(dir);
        return false;
    }
    return true;
}

bool socketAddress(const QString& name, sockaddr_un& address)
{
    const QByteArray path = QFile::encodeName(name);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// One line, tab-separated: the wish, then the startup id and activation token.
QByteArray wishLine(const SingleInstance::Wish& wish)
{
    const auto field = [](const QString& s) {
        return s.toUtf8().replace('\t', ' ').replace('\n', ' ');
    };
    return QByteArray(wish.show ? "show" : "tray") + '\t' + field(wish.startupId) + '\t' +
           field(wish.activationToken) + '\n';
}

SingleInstance::Wish wishOfLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    SingleInstance::Wish wish;
    wish.show = fields.value(0) != "tray";
    wish.startupId = QString::fromUtf8(fields.value(1));
    wish.activationToken = QString::fromUtf8(fields.value(2));
    return wish;
}

bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int ms = static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
        const int n = ::poll(&p, 1, ms);
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// The program that a lock file names, when it still runs: "pid\nname\nhost\n"
// as Qt's QLockFile writes it, which is how a lock taken without flock()
// (by an earlier Selenarium) says that its owner is alive.
bool namesLiveProgram(int fd)
{
    char text[512];
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return false;
    const QList<QByteArray> lines = QByteArray(text, n).split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    if (!number || pid <= 0 || pid == ::getpid() || lines.size() < 3)
        return false;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0 && lines[2] != host)
        return false;  // another machine's, on a shared folder: its pid says nothing here
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    // A pid taken since by another program.
    char exe[4096];
    const ssize_t length = ::readlink(
        QByteArray("/proc/" + QByteArray::number(pid) + "/exe").constData(), exe, sizeof exe - 1);
    if (length <= 0)
        return true;  // unreadable: alive, as far as can be told
    const QByteArray path(exe, length);
    return path.mid(path.lastIndexOf('/') + 1) == lines[1];
}

enum class Locked { Held, Busy, Failed };

// The lock on `path`, held by flock() on the open file: the kernel lets it go
// with the process however that ends, so that no lock is ever stale, and
// taking it writes nothing to the disk but the owner's line (Qt's QLockFile
// syncs the file to the disk, a millisecond of start-up).
Locked takeLock(const QString& path, int& held)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return Locked::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Locked::Busy : Locked::Failed;
        }
        // Its owner may have ended and removed it between the open and the
        // flock: the lock is on the file that the name gives now.
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 ||
            opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        if (namesLiveProgram(fd)) {
            ::close(fd);
            return Locked::Busy;
        }
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const QByteArray line =
            QByteArray::number(qint64(::getpid())) + "\nselenarium\n" + host + '\n';
        // Written over the last owner's line, cut only where that was longer:
        // emptying the file first costs the file system a journalled truncation.
        if (::pwrite(fd, line.constData(), std::size_t(line.size()), 0) != line.size() ||
            (opened.st_size > line.size() && ::ftruncate(fd, line.size()) != 0)) {
            ::close(fd);
            return Locked::Failed;
        }
        held = fd;
        return Locked::Held;
    }
    return Locked::Busy;
}
#endif

#ifdef SELENARIUM_SESSION_BUS
const QString busName = QStringLiteral("org.selenarium.Selenarium");
const QString objectPath = QStringLiteral("/org/selenarium/Selenarium");
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

// A session bus answers: its address is given, or the runtime folder holds
// the user's bus socket. Otherwise none is asked for (and none autolaunched).
bool sessionBusGiven()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    return !runtime.isEmpty() &&
           ::stat(QFile::encodeName(runtime + QStringLiteral("/bus")).constData(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

QVariantMap platformData(const SingleInstance::Wish& wish)
{
    QVariantMap data;
    if (!wish.activationToken.isEmpty())
        data.insert(QStringLiteral("activation-token"), wish.activationToken);
    if (!wish.startupId.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), wish.startupId);
    return data;
}

SingleInstance::Wish wishOfPlatformData(const QVariantMap& data, bool show)
{
    SingleInstance::Wish wish;
    wish.show = show;
    wish.activationToken = data.value(QStringLiteral("activation-token")).toString();
    wish.startupId = data.value(QStringLiteral("desktop-startup-id")).toString();
    return wish;
}
#endif

#ifdef SELENARIUM_XCB_PROBE
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A message of the startup notification protocol, in pieces of 20 bytes.
void sendStartupMessage(xcb_connection_t* c, xcb_window_t root, xcb_window_t from, QByteArray text)
{
    text.append('\0');
    xcb_atom_t type = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < text.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = type;
        std::memcpy(event.data.data8, text.constData() + at,
                    std::size_t(qMin<qsizetype>(20, text.size() - at)));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        type = more;
    }
}
#endif

}  // namespace

void SingleInstance::bringForward(QWidget& window, const Wish& wish)
{
#ifdef SELENARIUM_XCB_PROBE
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || wish.startupId.isEmpty() || !window.isVisible())
        return;
    xcb_connection_t* c = x11->connection();
    const auto w = xcb_window_t(window.winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    const QByteArray id = wish.startupId.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_STARTUP_ID"),
                        atom(c, "UTF8_STRING"), 8, std::uint32_t(id.size()), id.constData());
    QByteArray quoted = id;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    sendStartupMessage(c, screen->root, w, "remove: ID=\"" + quoted + '"');
    // The id ends in _TIME<the launch's X server time>, where the launcher gives it.
    const qsizetype time = id.lastIndexOf("_TIME");
    bool ok = false;
    const std::uint32_t at = time >= 0 ? id.mid(time + 5).toUInt(&ok) : 0;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = ok ? at : XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
#else
    Q_UNUSED(window);
    Q_UNUSED(wish);
#endif
}

#ifdef SELENARIUM_SESSION_BUS
// The desktop's activation interface on the application's object path. Its
// reply is the confirmation a second start waits for.
class Activation : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit Activation(SingleInstance* owner) : QObject(owner), owner_(owner) {}

public slots:
    void Activate(const QVariantMap& platformData)
    {
        carryOut(wishOfPlatformData(platformData, true));
    }
    // No files to open: as an activation.
    void Open(const QStringList&, const QVariantMap& platformData)
    {
        carryOut(wishOfPlatformData(platformData, true));
    }
    // "tray", a start with --tray: the program runs already, nothing to show.
    void ActivateAction(const QString& name, const QVariantList&, const QVariantMap& platformData)
    {
        if (name != QLatin1String("tray")) {
            sendErrorReply(QDBusError::NotSupported, QStringLiteral("no action ") + name);
            return;
        }
        carryOut(wishOfPlatformData(platformData, false));
    }

private:
    void carryOut(const SingleInstance::Wish& wish)
    {
        if (!owner_->answer || !owner_->answer(wish))
            sendErrorReply(QDBusError::Failed, QStringLiteral("the window could not be shown"));
    }
    SingleInstance* owner_;
};
#endif

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
#ifdef Q_OS_WIN
    if (mutex_)
        CloseHandle(mutex_);
#else
    if (server_ >= 0) {
        ::close(server_);
        ::unlink(QFile::encodeName(socketName_).constData());
    }
    releaseLock();
#endif
}

SingleInstance::Wish SingleInstance::wishOfStart(bool tray)
{
    Wish wish;
    wish.show = !tray;
    wish.activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    wish.startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    return wish;
}

QString SingleInstance::folder(QString* why)
{
#ifdef Q_OS_WIN
    Q_UNUSED(why);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    return dir;
#else
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime))
        return privateFolder(runtime, why) ? runtime : QString();
    // Named by the number, which every account has, not by $USER, which the
    // caller sets (or leaves unset).
    const QString dir =
        QDir::tempPath() + QStringLiteral("/selenarium-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) == 0)
        ::chmod(path.constData(), 0700);  // whatever the umask took away
    return privateFolder(dir, why) ? dir : QString();
#endif
}

bool SingleInstance::claim(const Wish& wish)
{
#ifdef Q_OS_WIN
    // A named mutex in the user's session: Windows lets it go with the
    // process, however that ends, where a lock file would name a process id
    // that another program may have taken since.
    const QString name =
        QStringLiteral("Local\\org.selenarium.Selenarium.") + qEnvironmentVariable("USERNAME");
    mutex_ = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    if (mutex_ && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex_);
        mutex_ = nullptr;
        // The first may take the foreground only when this start lets it.
        AllowSetForegroundWindow(ASFW_ANY);
        const UINT done = registered("done");
        MSG msg;
        PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // this thread's queue
        if (PostMessageW(HWND_BROADCAST, registered(wish.show ? "show" : "tray"),
                         GetCurrentThreadId(), 0)) {
            const QDeadlineTimer deadline(answerWait);
            while (!deadline.hasExpired()) {
                if (PeekMessageW(&msg, reinterpret_cast<HWND>(-1), done, done, PM_REMOVE)) {
                    if (msg.wParam)
                        return false;
                    say(QStringLiteral("the running Selenarium could not show its window; "
                                       "this one runs alone"));
                    return true;
                }
                MsgWaitForMultipleObjects(
                    0, nullptr, FALSE,
                    static_cast<DWORD>(qMax<qint64>(1, deadline.remainingTime())), QS_POSTMESSAGE);
            }
        }
        say(QStringLiteral("the running Selenarium did not answer; this one runs alone"));
        return true;
    }
    static WishFilter* filter = nullptr;
    if (!filter) {
        filter = new WishFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
    return true;
#else
#ifdef SELENARIUM_SESSION_BUS
    if (sessionBusGiven() && QDBusConnection::sessionBus().isConnected())
        return claimOnBus(wish);
#endif
    return claimByLock(wish);
#endif
}

bool SingleInstance::claimOnBus(const Wish& wish)
{
#ifdef SELENARIUM_SESSION_BUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object first, so that a start that finds the name finds it answering.
    auto* activation = new Activation(this);
    if (!bus.registerObject(objectPath, activation, QDBusConnection::ExportAllSlots)) {
        delete activation;
        say(QStringLiteral("the session bus refused the object %1; another start is not detected")
                .arg(objectPath));
        return true;
    }
    activation_ = activation;
    const QDeadlineTimer deadline(answerWait);
    for (;;) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned =
            bus.interface()->registerService(busName, QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        if (!owned.isValid()) {
            say(QStringLiteral("the session bus did not give the name %1 (%2); another start is "
                               "not detected")
                    .arg(busName, owned.error().message()));
            return true;
        }
        if (owned.value() == QDBusConnectionInterface::ServiceRegistered)
            return true;
        // Another program of this user has it: ask it, and wait for its reply.
        QDBusMessage call =
            wish.show ? QDBusMessage::createMethodCall(busName, objectPath, applicationInterface,
                                                       QStringLiteral("Activate"))
                      : QDBusMessage::createMethodCall(busName, objectPath, applicationInterface,
                                                       QStringLiteral("ActivateAction"));
        if (wish.show)
            call << platformData(wish);
        else
            call << QStringLiteral("tray") << QVariantList() << platformData(wish);
        const int wait = static_cast<int>(qMax<qint64>(1, deadline.remainingTime()));
        const QDBusMessage reply = bus.call(call, QDBus::Block, wait);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            bus.unregisterObject(objectPath);
            return false;
        }
        const QDBusError error(reply);
        // The owner ended between the two calls: the name may be free now.
        const bool gone =
            error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::UnknownObject;
        if (!gone || deadline.hasExpired()) {
            bus.unregisterObject(objectPath);
            activation_ = nullptr;
            delete activation;
            if (error.type() == QDBusError::Failed)
                say(QStringLiteral("the running Selenarium could not show its window; this one "
                                   "runs alone"));
            else
                say(QStringLiteral("the running Selenarium did not answer (%1); this one runs "
                                   "alone")
                        .arg(error.message()));
            return true;
        }
        QThread::msleep(50);
    }
#else
    return claimByLock(wish);
#endif
}

bool SingleInstance::claimByLock(const Wish& wish)
{
#ifdef Q_OS_WIN
    Q_UNUSED(wish);
    return true;
#else
    QString why;
    const QString dir = folder(&why);
    if (dir.isEmpty()) {
        say(why + QStringLiteral("; another start is not detected"));
        return true;
    }
    lockName_ = dir + QStringLiteral("/selenarium.lock");
    const QDeadlineTimer deadline(answerWait);
    for (;;) {
        const Locked locked = takeLock(lockName_, lock_);
        if (locked == Locked::Held)
            break;
        if (locked == Locked::Failed) {
            // An unwritable folder: run alone rather than not at all.
            say(QStringLiteral("%1 could not be locked; another start is not detected")
                    .arg(QDir::toNativeSeparators(lockName_)));
            return true;
        }
        switch (tell(dir, wish, static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
        case Told::Confirmed:
            return false;
        case Told::Refused:
            say(QStringLiteral("the running Selenarium could not show its window; this one "
                               "runs alone"));
            return true;
        case Told::Unreached:
            break;
        }
        if (deadline.hasExpired()) {
            say(QStringLiteral("the running Selenarium did not answer; this one runs alone"));
            return true;
        }
        QThread::msleep(50);
    }
    if (!listen(dir + QStringLiteral("/selenarium.socket"))) {
        // Nobody could reach this program: let the next start run at once
        // rather than wait for an answer that cannot come.
        releaseLock();
    }
    return true;
#endif
}

#ifndef Q_OS_WIN
void SingleInstance::releaseLock()
{
    if (lock_ < 0)
        return;
    // Removed while held, so that no start takes the name's next file
    // before this one is let go (takeLock checks that the two are one file).
    ::unlink(QFile::encodeName(lockName_).constData());
    ::close(lock_);
    lock_ = -1;
}

bool SingleInstance::listen(const QString& name)
{
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address;
    if (!socketAddress(name, address)) {
        say(QStringLiteral("%1: the path is too long for a socket; another start is not detected")
                .arg(name));
        return false;
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            // Never removed: it is not ours to remove.
            say(QStringLiteral("%1 is not a socket; another start is not detected").arg(name));
            return false;
        }
        ::unlink(path.constData());  // left by a run that ended; we hold the lock
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        say(QStringLiteral("%1: %2; another start is not detected")
                .arg(name, QString::fromLocal8Bit(std::strerror(errno))));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    server_ = fd;
    socketName_ = name;
    accepting_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(accepting_, &QSocketNotifier::activated, this, [this] {
        for (;;) {
            const int client = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0)
                return;
            serveClient(client);
        }
    });
    return true;
}

void SingleInstance::serveClient(int fd)
{
    // Only this user's starts are answered (the folder keeps others out too).
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
        ::close(fd);
        return;
    }
    auto* reading = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    auto line = std::make_shared<QByteArray>();
    connect(reading, &QSocketNotifier::activated, this, [this, fd, reading, line] {
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            line->append(buffer, n);
        const qsizetype end = line->indexOf('\n');
        if (end < 0 && n > 0 && line->size() < 4096)
            return;
        reading->setEnabled(false);
        reading->deleteLater();
        if (end >= 0) {
            const bool done = answer && answer(wishOfLine(line->left(end)));
            const char* reply = done ? "ok\n" : "no\n";
            (void)!::write(fd, reply, std::strlen(reply));
        }
        ::close(fd);
    });
}

SingleInstance::Told SingleInstance::tell(const QString& folder, const Wish& wish, int waitMs)
{
    sockaddr_un address;
    if (!socketAddress(folder + QStringLiteral("/selenarium.socket"), address))
        return Told::Unreached;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Told::Unreached;
    const auto unreached = [fd] {
        ::close(fd);
        return Told::Unreached;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return unreached();
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid())
        return unreached();
    const QByteArray line = wishLine(wish);
    if (::send(fd, line.constData(), static_cast<std::size_t>(line.size()), MSG_NOSIGNAL) !=
        line.size())
        return unreached();
    const QDeadlineTimer deadline(waitMs);
    QByteArray reply;
    while (!reply.contains('\n') && waitFor(fd, POLLIN, deadline)) {
        char buffer[16];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        reply.append(buffer, n);
    }
    ::close(fd);
    if (reply.startsWith("ok\n"))
        return Told::Confirmed;
    return reply.startsWith("no\n") ? Told::Refused : Told::Unreached;
}
#else
bool SingleInstance::listen(const QString&) { return false; }
void SingleInstance::serveClient(int) {}
SingleInstance::Told SingleInstance::tell(const QString&, const Wish&, int)
{
    return Told::Unreached;
}
#endif

}  // namespace shell

#include "instance.moc"
