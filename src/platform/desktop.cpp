#include "platform/desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#ifdef SELENARIUM_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#endif

namespace platform {

#ifdef SELENARIUM_XCB
namespace {

xcb_connection_t* x11Connection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> r(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return r ? r->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A property of 32-bit values, or nothing when it is absent.
std::vector<std::uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

QMargins askedFrameMargins(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_window_t root = rootOf(c, window);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        values32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    // The answer is a property on the window, set as soon as the manager reads
    // the request; a manager that never answers costs a fifth of a second.
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::vector<std::uint32_t> e = values32(c, window, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4)  // left, right, top, bottom
            return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                            static_cast<int>(e[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return {};
}

// The frame the manager has put round the window, once it has.
QMargins knownFrameMargins(xcb_connection_t* c, xcb_window_t window)
{
    const std::vector<std::uint32_t> e =
        values32(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4)
        return {};
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

// Whether a window manager runs, which would frame the window.
bool managed(xcb_connection_t* c, QWidget& window)
{
    return !values32(c, rootOf(c, static_cast<xcb_window_t>(window.winId())),
                     atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
                .empty();
}

// The last frame a manager put round one of our windows: the best guess for
// the next window where the manager will not say beforehand.
QMargins lastFrame;

// A manager that does not answer the question beforehand (KWin) still tells
// the frame once the window is managed; the window is centred again then.
// Gives up after two seconds.
void recentreWhenFramed(QWidget& window, QMargins assumed)
{
    auto* timer = new QTimer(&window);
    timer->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, ticks, assumed] {
        xcb_connection_t* c = x11Connection();
        const QMargins frame = c && window.isVisible()
                                   ? knownFrameMargins(c, static_cast<xcb_window_t>(window.winId()))
                                   : QMargins();
        if (!frame.isNull()) {
            lastFrame = frame;
            if (frame != assumed)
                centreOnScreenWith(window, frame);
        }
        if (!frame.isNull() || ++*ticks >= 200 || !window.isVisible())
            timer->deleteLater();
    });
    timer->start();
}

}  // namespace
#endif

void setTaskBarName(QWidget& window, const QString& name)
{
    window.setWindowIconText(name);  // the EWMH icon name, on X11
#ifdef SELENARIUM_XCB
    // Qt leaves the old icon name unset; older task bars and pagers read it.
    if (xcb_connection_t* c = x11Connection()) {
        const QByteArray latin1 = name.toLatin1();
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                            XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(latin1.size()), latin1.constData());
        // The desktop entry, and so the icon, by the application's id, as
        // Wayland's app id names it; KDE's task manager reads it on X11.
        const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
        if (!id.isEmpty())
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                                atom(c, "_KDE_NET_WM_DESKTOP_FILE"), atom(c, "UTF8_STRING"), 8,
                                static_cast<std::uint32_t>(id.size()), id.constData());
        xcb_flush(c);
    }
#endif
}

QMargins expectedFrameMargins(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!known.isNull())
        return known;
#ifdef SELENARIUM_XCB
    if (xcb_connection_t* c = x11Connection())
        return askedFrameMargins(c, static_cast<xcb_window_t>(window.winId()));
#endif
    return known;
}

void centreOnScreenWith(QWidget& window, QMargins margins)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame(QPoint(), window.size().grownBy(margins));
    frame.moveCenter(screen->availableGeometry().center());
    // The client area's place, which Qt passes on as it is, whether or not the
    // native window exists yet.
    window.setGeometry(
        QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), window.size()));
}

void centreOnScreen(QWidget& window)
{
    QMargins margins = expectedFrameMargins(window);
#ifdef SELENARIUM_XCB
    if (xcb_connection_t* c = x11Connection(); margins.isNull() && c && managed(c, window)) {
        margins = lastFrame;
        recentreWhenFramed(window, margins);
    }
#endif
    centreOnScreenWith(window, margins);
}

}  // namespace platform
