#include "platform/desktop.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>

#ifdef SELENARIUM_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const char* name)
{
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t asked)
{
    const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, asked, nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms asked for below, interned together the first time one is
// wanted: a window placed at start-up waits for one answer of the server
// rather than one for each. An atom keeps its number while the server runs.
constexpr const char* knownAtoms[] = {"_NET_FRAME_EXTENTS",
                                      "_NET_REQUEST_FRAME_EXTENTS",
                                      "_NET_SUPPORTED",
                                      "_NET_SUPPORTING_WM_CHECK",
                                      "_NET_WORKAREA",
                                      "_NET_CURRENT_DESKTOP",
                                      "_KDE_NET_WM_DESKTOP_FILE",
                                      "UTF8_STRING",
                                      "_MOTIF_WM_HINTS"};

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto known = std::find_if(std::begin(knownAtoms), std::end(knownAtoms),
                                    [name](const char* k) { return std::strcmp(k, name) == 0; });
    if (known == std::end(knownAtoms))
        return atomOf(c, askAtom(c, name));
    static xcb_connection_t* internedFor = nullptr;
    static std::uint32_t internedBase =
        0;  // told apart from a later connection at the same address
    static xcb_atom_t interned[std::size(knownAtoms)] = {};
    const std::uint32_t base = xcb_get_setup(c)->resource_id_base;
    if (internedFor != c || internedBase != base) {
        xcb_intern_atom_cookie_t asked[std::size(knownAtoms)];
        for (std::size_t k = 0; k < std::size(knownAtoms); ++k)
            asked[k] = askAtom(c, knownAtoms[k]);
        for (std::size_t k = 0; k < std::size(knownAtoms); ++k)
            interned[k] = atomOf(c, asked[k]);
        internedFor = c;
        internedBase = base;
    }
    return interned[known - std::begin(knownAtoms)];
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    // A window stays on its screen: the last one asked about is answered
    // again without the server.
    static xcb_connection_t* lastConnection = nullptr;
    static xcb_window_t lastWindow = XCB_WINDOW_NONE, lastRoot = XCB_WINDOW_NONE;
    if (c == lastConnection && window == lastWindow && lastRoot != XCB_WINDOW_NONE)
        return lastRoot;
    const Reply<xcb_query_tree_reply_t> r(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    const xcb_window_t root = r ? r->root : xcb_window_t{XCB_WINDOW_NONE};
    lastConnection = c, lastWindow = window, lastRoot = root;
    return root;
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

// The frame extents the manager sets, in the X server's pixels, as margins in
// the window's own (device-independent) pixels: at a scale factor of 2 a
// title bar of 37 pixels is 18.5 of Qt's.
QMarginsF marginsFrom(const std::vector<std::uint32_t>& e, const QWidget& window)
{
    if (e.size() != 4)  // left, right, top, bottom
        return {};
    const qreal ratio = window.devicePixelRatioF();
    return QMarginsF(e[0] / ratio, e[2] / ratio, e[1] / ratio, e[3] / ratio);
}

QMarginsF askedFrameMargins(xcb_connection_t* c, const QWidget& window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(c, id);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        values32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    // The answer is a property on the window, set as soon as the manager reads
    // the request; a manager that never answers costs a fifth of a second.
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::vector<std::uint32_t> e = values32(c, id, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4)
            return marginsFrom(e, window);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return {};
}

// The frame the manager has put round the window, once it has.
QMarginsF knownFrameMargins(xcb_connection_t* c, const QWidget& window)
{
    return marginsFrom(values32(c, static_cast<xcb_window_t>(window.winId()),
                                atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL),
                       window);
}

// Whether a window manager runs, which would frame the window.
bool managed(xcb_connection_t* c, QWidget& window)
{
    return !values32(c, rootOf(c, static_cast<xcb_window_t>(window.winId())),
                     atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
                .empty();
}

// The work area the manager sets, in the window's own pixels, where it
// sets one: Qt's rounds it to its whole pixels.
QRectF x11WorkArea(xcb_connection_t* c, const QWidget& window, const QRectF& screen)
{
    const xcb_window_t root = rootOf(c, static_cast<xcb_window_t>(window.winId()));
    const std::vector<std::uint32_t> areas =
        values32(c, root, atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> current =
        values32(c, root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::size_t at = 4 * (current.empty() ? 0 : current[0]);
    if (areas.size() < at + 4)
        return {};
    const qreal ratio = window.devicePixelRatioF();
    return QRectF(areas[at] / ratio, areas[at + 1] / ratio, areas[at + 2] / ratio,
                  areas[at + 3] / ratio)
        .intersected(screen);
}

// The last frame a manager put round one of our windows: the best guess for
// the next window where the manager will not say beforehand.
QMarginsF lastFrame;

// A manager that does not answer the question beforehand (KWin) still tells
// the frame once the window is managed; the window is centred again then.
// Gives up after two seconds.
void recentreWhenFramed(QWidget& window, QMarginsF assumed, std::function<QRectF()> area)
{
    auto* timer = new QTimer(&window);
    timer->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, ticks, assumed, area] {
        xcb_connection_t* c = x11Connection();
        const QMarginsF frame =
            c && window.isVisible() ? knownFrameMargins(c, window) : QMarginsF();
        if (!frame.isNull()) {
            lastFrame = frame;
            if (frame != assumed)
                centreWith(window, frame, area());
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

void setFixedFrame(QWidget& window)
{
#ifdef SELENARIUM_XCB
    // Qt's own hints always allow resizing, and openbox draws a maximise
    // button from them (an inert one) even for a window of a fixed size.
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    enum : std::uint32_t { functionsGiven = 1, decorationsGiven = 2 };
    enum : std::uint32_t { move = 4, minimise = 8, close = 32 };
    enum : std::uint32_t { border = 2, title = 8, menu = 16, minimiseButton = 32 };
    const Qt::WindowFlags flags = window.windowFlags();
    std::uint32_t functions = move;
    std::uint32_t decorations = border | title;
    if (flags & Qt::WindowMinimizeButtonHint) {
        functions |= minimise;
        decorations |= minimiseButton;
    }
    if (flags & Qt::WindowCloseButtonHint)
        functions |= close;
    if (flags & Qt::WindowSystemMenuHint)
        decorations |= menu;
    const std::uint32_t hints[5] = {functionsGiven | decorationsGiven, functions, decorations, 0,
                                    0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), motif,
                        motif, 32, 5, hints);
    xcb_flush(c);
#else
    (void)window;
#endif
}

QMarginsF expectedFrameMargins(QWidget& window)
{
#ifdef SELENARIUM_XCB
    // The manager's own figure where it has framed the window before: Qt's
    // is rounded to its whole pixels, half of the server's at a scale of 2.
    if (xcb_connection_t* c = x11Connection()) {
        if (const QMarginsF known = knownFrameMargins(c, window); !known.isNull())
            return known;
    }
#endif
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMarginsF known(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!known.isNull())
        return known;
#ifdef SELENARIUM_XCB
    if (xcb_connection_t* c = x11Connection())
        return askedFrameMargins(c, window);
#endif
    return known;
}

void centreWith(QWidget& window, QMarginsF margins, const QRectF& area)
{
    QRectF frame(QPointF(), QSizeF(window.size()).grownBy(margins));
    frame.moveCenter(area.center());
    // Larger than the area (the About box at a scale of 2 on a small
    // screen), its title bar stays on the screen.
    if (frame.width() > area.width())
        frame.moveLeft(area.left());
    if (frame.height() > area.height())
        frame.moveTop(area.top());
    // The client area's place, which Qt passes on as it is, whether or not the
    // native window exists yet.
    const QPointF client = frame.topLeft() + QPointF(margins.left(), margins.top());
    window.setGeometry(QRect(client.toPoint(), window.size()));
}

namespace {

QRectF workArea(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return {};
#ifdef SELENARIUM_XCB
    if (xcb_connection_t* c = x11Connection()) {
        if (const QRectF area = x11WorkArea(c, window, screen->geometry()); !area.isEmpty())
            return area;
    }
#endif
    return screen->availableGeometry();
}

// The window's frame as the manager drew it, in the window's own pixels.
QRectF frameOf(QWidget& window)
{
    return QRectF(window.geometry()).marginsAdded(expectedFrameMargins(window));
}

void centreIn(QWidget& window, const std::function<QRectF()>& area)
{
    QMarginsF margins = expectedFrameMargins(window);
#ifdef SELENARIUM_XCB
    if (xcb_connection_t* c = x11Connection(); margins.isNull() && c && managed(c, window)) {
        margins = lastFrame;
        recentreWhenFramed(window, margins, area);
    }
#endif
    if (const QRectF target = area(); !target.isEmpty())
        centreWith(window, margins, target);
}

}  // namespace

void centreOnScreen(QWidget& window)
{
    centreIn(window, [&window] { return workArea(window); });
}

void centreOver(QWidget& window, QWidget& other)
{
    QPointer<QWidget> over(&other);
    centreIn(window, [&window, over] {
        if (!over || !over->isVisible())
            return workArea(window);
        const QRectF owner = frameOf(*over);
        // Larger than the window it belongs to (a map over the small main
        // window), it is centred over that all the same, in an area about
        // the same centre with room for any frame, and moved back onto the
        // work area where it would leave it.
        const QSizeF room = QSizeF(window.size()) + QSizeF(200, 200);
        if (room.width() <= owner.width() && room.height() <= owner.height())
            return owner;
        QRectF area(QPointF(), room.expandedTo(owner.size()));
        area.moveCenter(owner.center());
        QRectF frame(QPointF(), QSizeF(window.size()).grownBy(expectedFrameMargins(window)));
        frame.moveCenter(owner.center());
        if (const QRectF screen = workArea(window); !screen.isEmpty()) {
            const auto into = [](double from, double to, double low, double high) {
                return to - from > high - low ? low - from
                       : from < low           ? low - from
                       : to > high            ? high - to
                                              : 0.0;
            };
            area.translate(into(frame.left(), frame.right(), screen.left(), screen.right()),
                           into(frame.top(), frame.bottom(), screen.top(), screen.bottom()));
        }
        return area;
    });
}

void placeDialog(QWidget& dialog)
{
    setFixedFrame(dialog);
    if (QWidget* owner = dialog.parentWidget())
        centreOver(dialog, *owner->window());
    else
        centreOnScreen(dialog);
}

}  // namespace platform
