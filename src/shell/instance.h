// One program per user: a second start hands its wish to the first (bring
// the window to the front) and ends once the first confirms it, so there are
// never two icons, and never two programs writing the settings store.
//
// Where a session bus answers, the first owns the bus name of the
// application's id and answers the desktop's activation method
// (org.freedesktop.Application.Activate): the bus is the user's own, so no
// folder needs trusting. Without one, a lock file in a folder only the user
// can enter decides which start is the first, which then answers on a local
// socket beside it; on Windows a named mutex decides, and the wish is a
// window message of the program's own, answered by a message to the second
// start's thread. A start that gets no confirmation runs alone, with its own
// window, and says why on standard error.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace shell {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What a start asks of the first.
    struct Wish {
        // The window shown and raised; false for a start with --tray, which
        // asks for nothing the running program does not already do.
        bool show = true;
        // What the desktop gave this start to let a window come forward:
        // Wayland's activation token, X11's startup notification id.
        QString activationToken;
        QString startupId;
    };
    // Given a later start's wish, does it and says whether it was done: for
    // `show`, whether the window is now shown and raised.
    using Answer = std::function<bool(const Wish&)>;

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this start is to run: it is the first (and now answers later
    // starts through `answer`), or it could not reach the first and runs
    // alone. False once the first has confirmed `wish`: the caller then ends
    // with status 0.
    bool claim(const Wish& wish);

    // Set before the event loop runs; wishes arrive only through it.
    Answer answer;

    // The lock and socket's folder when no session bus answers: the runtime
    // folder, else (unset, or missing) one of the user's own, named by the
    // numeric user id, in the temporary folder. Empty when the folder found is not the user's private
    // one (a folder, not a link, owned by the user, mode 0700), with `why` set.
    static QString folder(QString* why = nullptr);

    // The wish as this start's environment gives it (read before the
    // application exists, which takes the startup id out of the environment).
    static Wish wishOfStart(bool tray);

    // After `window` was shown and raised for a later start: on X11, the
    // start's startup id goes on the window, the launcher's feedback for it
    // ends, and the window asks to be activated at the time of the user's
    // launch, which window managers that prevent focus stealing honour.
    // (Qt 6.4 takes no activation token from another process on Wayland.)
    static void bringForward(QWidget& window, const Wish& wish);

private:
    enum class Told { Confirmed, Refused, Unreached };
    bool claimOnBus(const Wish& wish);
    bool claimByLock(const Wish& wish);
    bool listen(const QString& name);
    void releaseLock();
    void serveClient(int fd);
    Told tell(const QString& folder, const Wish& wish, int waitMs);

    int lock_ = -1;  // the lock file, held by flock() for the run
    QString lockName_;
    int server_ = -1;
    QSocketNotifier* accepting_ = nullptr;
    QString socketName_;
    void* mutex_ = nullptr;          // Windows: the session's named mutex
    QObject* activation_ = nullptr;  // the bus object that answers Activate
};

}  // namespace shell
