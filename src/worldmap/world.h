// The world's land, coasts and borders as the maps draw them: Natural
// Earth's 1:110m countries (public domain), converted at build time into a
// packed table (make_world.py) and decoded once when first asked for.
#pragma once

#include <vector>

namespace worldmap {

// Degrees, east and north positive.
struct LonLat {
    double lon = 0, lat = 0;
};
using Line = std::vector<LonLat>;

struct World {
    // The countries' rings, each closed (its first point not repeated); the
    // land is where an odd number of them lie.
    std::vector<Line> land;
    // Coasts and the borders between countries, as open lines.
    std::vector<Line> coasts, borders;
};

const World& world();

}  // namespace worldmap
