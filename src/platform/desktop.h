// What a top-level window tells the desktop around it: the name of its
// task-bar entry, the frame it wants and its place on the screen.
#pragma once

#include <QMargins>
#include <QRectF>
#include <QString>

class QWidget;

namespace platform {

// Names the window's task-bar entry apart from its title, where the window
// system has such a name (X11's icon name, both the old and the EWMH one),
// and on X11 the desktop entry it belongs to, by the application's id.
void setTaskBarName(QWidget& window, const QString& name);

// Tells window managers that read the Motif hints (openbox, xfwm4) that the
// window, of a fixed size, is neither resized nor maximised, so that they draw
// no handles and no maximise button; minimising and closing as its flags say.
// Called once the native window exists, before it is first shown.
void setFixedFrame(QWidget& window);

// The frame a window manager will put around the window's client area, in
// the window's own pixels. On X11 it is asked of the manager before the
// window is first mapped, where the manager answers such a question;
// otherwise the frame Qt knows, or none.
QMarginsF expectedFrameMargins(QWidget& window);

// Moves a top-level window so that its frame, of the margins given, sits at
// the centre of `area`; one larger than the area, at its top or left.
void centreWith(QWidget& window, QMarginsF margins, const QRectF& area);

// Moves a top-level window, not yet shown, so that its frame will sit at the
// centre of its screen's work area. Compositors that place windows
// themselves (Wayland) ignore it. Where an X11 manager does not tell the
// frame beforehand, the frame of our last framed window is assumed, and the
// window is centred again once the manager has framed it.
void centreOnScreen(QWidget& window);

// The same over `other`'s frame (a dialog over its main window), kept on
// the work area where it is the larger; on the screen where `other` is not
// shown.
void centreOver(QWidget& window, QWidget& other);

// A dialog of a fixed size as it opens: its fixed frame, and centred over its
// owner's window (on the screen where it has none). Called from the dialog's
// own showEvent, each time it is shown, since Qt's placement guesses a frame
// and the size before the layout's.
void placeDialog(QWidget& dialog);

}  // namespace platform
