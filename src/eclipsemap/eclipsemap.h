// The map of an eclipse: the world with where the eclipse is seen
// (ephemeris/eclipsecurves.h), the place of whoever asks, a title and a
// legend, as one figure that the almanac writes as SVG and the window draws.
// The figure names what it shows by kind; the words are the caller's.
#pragma once

#include "ephemeris/eclipses.h"
#include "ephemeris/sky.h"
#include "worldmap/figure.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eclipsemap {

enum class Feature {
    TotalPath,
    AnnularPath,
    HybridPath,
    PartialLimits,
    BeginsAtSunrise,
    EndsAtSunrise,
    BeginsAtSunset,
    EndsAtSunset,
    GreatestEclipse,
    MoonUp,
    PenumbralHorizon,
    PartialHorizon,
    TotalHorizon,
    RisesAndSets,
    MoonOverhead,
    Place,
    Credit,
};

// What the legend says of a feature, in English.
std::string_view featureText(Feature feature);

struct Words {
    std::string title;
    std::string subtitle;  // one line or more, split at '\n'
    // The legend's words for a feature; featureText where empty.
    std::function<std::string(Feature)> feature;
    bool rightToLeft = false;
};

// The eclipse whose greatest instant falls on that day in UT, the day as the
// calendar names it (Julian before 15 October 1582), or nothing.
std::optional<ephemeris::Eclipse> eclipseOn(int year, int month, int day);

// The map of `e`: the world centred on the meridian that cuts its curves
// least, the curves, the point of greatest eclipse (solar) or where the Moon
// stands overhead (lunar), `place` where given, the title and the legend.
worldmap::Figure eclipseMap(const ephemeris::Eclipse& e, const Words& words,
                            const std::optional<ephemeris::Place>& place = std::nullopt);

}  // namespace eclipsemap
