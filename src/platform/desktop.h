// What a top-level window tells the desktop around it: the name of its
// task-bar entry and its place on the screen.
#pragma once

#include <QMargins>
#include <QString>

class QWidget;

namespace platform {

// Names the window's task-bar entry apart from its title, where the window
// system has such a name (X11's icon name, both the old and the EWMH one),
// and on X11 the desktop entry it belongs to, by the application's id.
void setTaskBarName(QWidget& window, const QString& name);

// The frame a window manager will put around the window's client area. On X11
// it is asked of the manager before the window is first mapped, where the
// manager answers such a question; otherwise the frame Qt knows, or none.
QMargins expectedFrameMargins(QWidget& window);

// Moves a top-level window so that its frame, of the margins given, sits at
// the centre of its screen's work area.
void centreOnScreenWith(QWidget& window, QMargins margins);

// Moves a top-level window, not yet shown, so that its frame will sit at the
// centre of its screen's work area. Compositors that place windows
// themselves (Wayland) ignore it. Where an X11 manager does not tell the
// frame beforehand, the frame of our last framed window is assumed, and the
// window is centred again once the manager has framed it.
void centreOnScreen(QWidget& window);

}  // namespace platform
