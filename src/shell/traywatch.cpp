#include "shell/traywatch.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#ifdef SELENARIUM_XCB_PROBE
#include <QAbstractNativeEventFilter>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

#if __has_include(<QtDBus/QDBusConnection>) && !defined(Q_OS_WIN)
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusServiceWatcher>
#include <QtDBus/QDBusVariant>
#define SELENARIUM_TRAY_DBUS 1
#endif

namespace shell {

namespace {

#ifdef SELENARIUM_TRAY_DBUS
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// The watcher, and a host that shows its items: what Qt asks before it
// puts an icon on the bus.
bool hostOnBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcherService))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().front().value<QDBusVariant>().variant().toBool();
}
#endif

}  // namespace

#ifdef SELENARIUM_XCB_PROBE
// The XEmbed tray of the program's X screen: the owner of its selection, and
// the MANAGER message a new owner sends to the root window, which Qt's own
// root window events already bring in.
struct TrayWatch::Native : QAbstractNativeEventFilter {
    xcb_connection_t* x = nullptr;
    xcb_atom_t manager = XCB_NONE;
    xcb_atom_t selection = XCB_NONE;
    TrayWatch* owner = nullptr;

    static xcb_intern_atom_cookie_t ask(xcb_connection_t* c, const QByteArray& name)
    {
        return xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData());
    }
    static xcb_atom_t atom(xcb_connection_t* c, xcb_intern_atom_cookie_t asked)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, asked, nullptr), &std::free);
        return reply ? reply->atom : XCB_NONE;
    }

    bool owned() const
    {
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, selection), nullptr),
            &std::free);
        return reply && reply->owner != XCB_NONE;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (m->type == manager && m->format == 32 && m->data.data32[1] == selection)
            // After Qt has read the same message for the tray it docks into.
            QTimer::singleShot(0, owner, [o = owner] { emit o->appeared(); });
        return false;
    }
};
#else
struct TrayWatch::Native {};
#endif

TrayWatch::TrayWatch(QObject* parent) : QObject(parent) { watch(); }

TrayWatch::TrayWatch(Unwatched, QObject* parent) : QObject(parent) {}

TrayWatch::~TrayWatch()
{
#ifdef SELENARIUM_XCB_PROBE
    if (native_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(native_.get());
#endif
}

void TrayWatch::watch()
{
#ifdef SELENARIUM_TRAY_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // A watcher that comes, or one that takes the name from another.
        auto* watcher = new QDBusServiceWatcher(watcherService, bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& owner) {
                    if (!owner.isEmpty())
                        watcherRegistered();
                });
        // A watcher whose host comes after it says so.
        bus.connect(watcherService, watcherPath, watcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    }
#endif
#ifdef SELENARIUM_XCB_PROBE
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) {
        native_ = std::make_unique<Native>();
        native_->x = x11->connection();
        native_->owner = this;
        // The screen DISPLAY names, as Qt's connection was opened.
        char* host = nullptr;
        int display = 0;
        int screen = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screen))
            screen = 0;
        std::free(host);
        // Both asked before either answer is awaited: one round trip.
        const auto manager = Native::ask(native_->x, "MANAGER");
        const auto selection =
            Native::ask(native_->x, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen));
        native_->manager = Native::atom(native_->x, manager);
        native_->selection = Native::atom(native_->x, selection);
        QCoreApplication::instance()->installNativeEventFilter(native_.get());
    }
#endif
}

bool TrayWatch::available() const
{
#ifdef Q_OS_WIN
    return QSystemTrayIcon::isSystemTrayAvailable();
#else
#ifdef SELENARIUM_XCB_PROBE
    if (native_ && native_->selection != XCB_NONE && native_->owned())
        return true;
#endif
#ifdef SELENARIUM_TRAY_DBUS
    return hostOnBus();
#else
    return false;
#endif
#endif
}

void TrayWatch::watcherRegistered()
{
#ifdef SELENARIUM_TRAY_DBUS
    if (hostOnBus())
        emit appeared();
#endif
}

void TrayWatch::hostRegistered() { emit appeared(); }

}  // namespace shell
