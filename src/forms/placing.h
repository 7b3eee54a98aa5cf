// Controls put where the window's layout says, in its design faces, and
// translated captions fitted into the design's room.
#pragma once

#include "controls/bevel.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "forms/layout.h"
#include "models/models.h"

#include <QFont>
#include <QLabel>
#include <QLatin1String>
#include <QString>
#include <QWidget>

namespace forms {

// The layout's face at `pixels` pixels.
QFont designFont(int pixels, bool bold);
// The fonts of the layout, for the whole application; set before any widget exists.
void applyDesignFonts();

// Puts a widget where the layout says, under its design name; a caption
// keeps the size of its text.
template <typename W>
W* place(W* widget, const layout::Place& at)
{
    widget->setObjectName(QLatin1String(at.name));
    if (at.width > 0)
        widget->setGeometry(at.left, at.top, at.width, at.height);
    else
        widget->move(at.left, at.top);
    return widget;
}

// A caption in the design's bold face, shaped in a face for its script.
controls::Label* label(QWidget* parent, const QString& text, const layout::Place& at);

template <typename E = controls::Edit>
E* edit(QWidget* parent, models::EditModel& model, bool readOnly, const layout::Place& at)
{
    auto* e = place(new E(model, parent), at);
    e->setReadOnly(readOnly);
    e->setFont(designFont(11, true));
    return e;
}

controls::Bevel* bevel(QWidget* parent, controls::Bevel::Style style, const layout::Place& at);

// `font` narrowed as far as `text` needs to fit in `room` pixels, to no less
// than 85 % of its width; as it is where the text fits.
QFont narrowed(QFont font, const QString& text, qreal room);

// A caption narrowed until the label, sized to its text, is at most `room`
// pixels wide.
void narrowTo(QLabel* caption, int room);

// A translated caption before a spinner, moved left as far as it needs to
// keep two pixels from the spinner, but no nearer its frame than three, and
// narrowed where that is not room enough.
void clearOfSpinner(QLabel* caption, const layout::Place& spinner, const layout::Place& frame);

// A translated caption between what stands above it (to `above`) and a box
// below it (from `below`), moved until its letters clear the one above by a
// pixel, or else the box by one, as far as they still clear the other;
// judged on the screen's own pixels, where a face's letters may stand a
// little higher or lower than at the design size.
void clearBetween(QLabel* caption, int above, int below);

}  // namespace forms
