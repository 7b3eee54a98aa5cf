#include "yearpage/moon.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace yearpage {

QPainterPath litPart(double radius, double lit, bool waxing)
{
    QPainterPath path;
    lit = std::clamp(lit, 0.0, 1.0);
    if (lit <= 0 || radius <= 0)
        return path;
    const QRectF disc(-radius, -radius, 2 * radius, 2 * radius);
    if (lit >= 1) {
        path.addEllipse(disc);
        return path;
    }
    // Qt's angles count counterclockwise from three o'clock: from the top
    // cusp round the right limb to the bottom one, then back along the
    // terminator, which bulges towards the lit limb while less than half
    // the disc is lit and away from it after.
    const double across = radius * std::abs(1 - 2 * lit);
    path.moveTo(0, -radius);
    path.arcTo(disc, 90, -180);
    if (across > 0)
        path.arcTo(QRectF(-across, -radius, 2 * across, 2 * radius), 270, lit < 0.5 ? 180 : -180);
    else
        path.lineTo(0, -radius);
    path.closeSubpath();
    return waxing ? path : QTransform::fromScale(-1, 1).map(path);
}

}  // namespace yearpage
