// The Moon drawn as it is lit: paths that print sharp at any size.
#pragma once

#include <QPainterPath>

namespace yearpage {

// The lit part of a disc of `radius` centred on the origin, of which the
// share `lit` (0 to 1) is lit: the limb's half on the lit side, closed by the
// terminator, half an ellipse whose half-width across is radius * |1 - 2 lit|.
// Lit on the right (+x) when `waxing`, on the left otherwise; nothing for a
// share of 0, the whole disc for 1.
QPainterPath litPart(double radius, double lit, bool waxing);

}  // namespace yearpage
