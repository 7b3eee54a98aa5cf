// The world as a rectangle (the equirectangular projection): longitude and
// latitude in proportion, centred on a chosen meridian.
#pragma once

#include "worldmap/figure.h"
#include "worldmap/world.h"

#include <vector>

namespace worldmap {

class Projection {
public:
    // The whole world in `frame`, `centre` (degrees east) down its middle.
    Projection(double centre, Rect frame);

    double centre() const { return centre_; }
    const Rect& frame() const { return frame_; }

    // A point whose longitude is taken as it is (a turn east or west of
    // the frame's lies beyond its edge).
    Point at(LonLat p) const;
    // The same for a longitude within half a turn of the centre.
    Point wrapped(LonLat p) const;

    // A line, or a ring where `closed`, on the map: its longitudes taken on
    // without jumps (but along a pole, as given), then drawn once more a
    // turn east or west where it crosses the frame's edge, which clips it.
    // A ring that goes round a pole ends a turn from where it started.
    std::vector<std::vector<Point>> line(const Line& points, bool closed = false) const;

private:
    double centre_;
    Rect frame_;
    double scale_;
};

// Of the meridians every 15 degrees, the one whose opposite the lines cross
// least often, the nearest to `preferred` among equals.
double leastCutCentre(const std::vector<Line>& lines, double preferred);

}  // namespace worldmap
