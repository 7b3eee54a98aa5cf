#include "instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

namespace {

// How long a later start waits for the first to listen and to answer: the
// first may be starting at the same moment.
constexpr int answerWait = 10000;

#ifdef Q_OS_WIN
UINT wishMessage(const QByteArray& wish)
{
    const QString name = QStringLiteral("org.selenarium.Selenarium.") + QString::fromLatin1(wish);
    return RegisterWindowMessageW(reinterpret_cast<const wchar_t*>(name.utf16()));
}

class WishFilter : public QAbstractNativeEventFilter {
public:
    explicit WishFilter(SingleInstance* owner)
        : owner_(owner), show_(wishMessage("show")), tray_(wishMessage("tray"))
    {}
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == show_ || msg->message == tray_) {
            // A broadcast reaches each of the program's windows: one wish each time.
            const DWORD at = GetTickCount();
            if (at - last_ > 500) {
                last_ = at;
                emit owner_->asked(msg->message == show_ ? "show" : "tray");
            }
            return true;
        }
        return false;
    }

private:
    SingleInstance* owner_;
    UINT show_, tray_;
    DWORD last_ = 0;
};
#endif

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
#ifdef Q_OS_WIN
    if (mutex_)
        CloseHandle(mutex_);
#endif
}

QString SingleInstance::folder()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
#ifdef Q_OS_WIN
    dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#endif
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath() + QStringLiteral("/selenarium-") +
              qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    QDir().mkpath(dir);
    return dir;
}

bool SingleInstance::claim(const QByteArray& wish)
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
        tell(wish);
        return false;
    }
    static WishFilter* filter = nullptr;
    if (!filter) {
        filter = new WishFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
    return true;
#else
    const QString dir = folder();
    lock_ = std::make_unique<QLockFile>(dir + QStringLiteral("/selenarium.lock"));
    // Held for the whole run: never stale by age, only when its owner is gone.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(answerWait);
    while (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            // An unwritable folder: run alone rather than not at all.
            std::fprintf(stderr,
                         "selenarium: %s could not be locked; another start is not "
                         "detected\n",
                         QDir::toNativeSeparators(lock_->fileName()).toLocal8Bit().constData());
            lock_.reset();
            return true;
        }
        if (tell(wish))
            return false;
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "selenarium: the running Selenarium did not answer\n");
            return false;
        }
        QThread::msleep(50);
    }
    const QString name = dir + QStringLiteral("/selenarium.socket");
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);  // a socket left by a run that crashed; we hold the lock
    if (!server_->listen(name))
        std::fprintf(stderr, "selenarium: %s: %s\n", name.toLocal8Bit().constData(),
                     server_->errorString().toLocal8Bit().constData());
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->canReadLine())
                    return;
                const QByteArray wish = client->readLine(64).trimmed();
                client->write("ok\n");
                client->flush();
                client->disconnectFromServer();
                emit asked(wish);
            });
        }
    });
    return true;
#endif
}

bool SingleInstance::tell(const QByteArray& wish)
{
#ifdef Q_OS_WIN
    // The first may take the foreground only when this start lets it.
    AllowSetForegroundWindow(ASFW_ANY);
    return PostMessageW(HWND_BROADCAST, wishMessage(wish), 0, 0) != 0;
#else
    QLocalSocket socket;
    socket.connectToServer(folder() + QStringLiteral("/selenarium.socket"));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(wish + '\n');
    if (!socket.waitForBytesWritten(answerWait))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(answerWait))
            return false;
    return socket.readLine(64).trimmed() == "ok";
#endif
}
