#include "controls/bevel.h"

namespace controls {

Bevel::Bevel(Style style, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | (style == Style::Lowered ? QFrame::Sunken : QFrame::Raised));
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    // Beneath every sibling, those created before it and those that follow.
    lower();
}

}  // namespace controls
