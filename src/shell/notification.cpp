/*
 * Posts a desktop notification in two asynchronous steps: the server is asked what it can display,
 * then the reply's handler builds the message to suit and sends it. Builds without session bus
 * support only return false.
 */
#include "shell/notification.h"

#ifdef SELENARIUM_SESSION_BUS
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#endif

namespace shell {

// True means only that the bus was connected and the query begun; a later failure to notify is not
// reported.
bool notifyOnDesktop(QObject* context, const QString& title, const QString& text)
{
#ifdef SELENARIUM_SESSION_BUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const auto message = [](const char* method) {
        return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                              QStringLiteral("/org/freedesktop/Notifications"),
                                              QStringLiteral("org.freedesktop.Notifications"),
                                              QLatin1String(method));
    };
    // A server that reads the body as markup would take a place's "&"
    // or "<" for markup: asked first, without waiting on it.
    auto* asked = new QDBusPendingCallWatcher(bus.asyncCall(message("GetCapabilities")), context);
    // Title and text are captured by value because this function has returned by then; if
    // `context` is destroyed first, nothing is sent.
    QObject::connect(
        asked, &QDBusPendingCallWatcher::finished, context, [asked, message, title, text] {
            asked->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *asked;
            // An error reply counts as no markup, so the text still goes out, unescaped.
            const bool markup = capabilities.isValid() &&
                                capabilities.value().contains(QStringLiteral("body-markup"));
            QDBusMessage call = message("Notify");
            QVariantMap hints;
            hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(SELENARIUM_APP_ID));
            hints.insert(QStringLiteral("category"), QStringLiteral("x-selenarium.reminder"));
            // Notify fixes this order and these types: 0u replaces no earlier notification, the
            // empty list offers no actions, -1 leaves the timeout to the server.
            call << QStringLiteral("Selenarium") << 0u << QStringLiteral(SELENARIUM_APP_ID) << title
                 << (markup ? text.toHtmlEscaped() : text) << QStringList() << hints << -1;
            QDBusConnection::sessionBus().send(call);
        });
    return true;
#else
    (void)context;
    (void)title;
    (void)text;
    return false;
#endif
}

}  // namespace shell
