#include "worldmap/figure.h"

namespace worldmap {

std::vector<Point> starOutline(Point centre, double size)
{
    // The sines and cosines of the corners' angles, 36 degrees apart.
    static constexpr double sines[] = {0, 0.58778525229247314, 0.95105651629515357,
                                       0.95105651629515357, 0.58778525229247314};
    static constexpr double cosines[] = {1, 0.80901699437494742, 0.30901699437494742,
                                         -0.30901699437494742, -0.80901699437494742};
    std::vector<Point> corners;
    for (int k = 0; k < 10; ++k) {
        const double radius = size / 2 * (k % 2 ? 0.42 : 1);
        const double s = k < 5 ? sines[k] : -sines[k - 5];
        const double c = k < 5 ? cosines[k] : -cosines[k - 5];
        corners.push_back({centre.x + radius * s, centre.y - radius * c});
    }
    return corners;
}

}  // namespace worldmap
