// Moonrise, moonset and the Moon's transit for a place.
//
// The Moon rises or sets when the top of its disc, as seen from the place,
// stands 34' below the geometric horizon: the almanacs' refraction at the
// horizon at sea level, with the semidiameter and the parallax of the
// instant. Transit is the crossing of the place's meridian (topocentric
// hour angle zero), above the horizon or not. The instants are found by a
// numerical search on the topocentric altitude, not by interpolating a day's
// three positions: the Moon's geocentric place from sky.h is computed in
// full a few times a day and followed between by Chebyshev polynomials
// (within 0.03"), then seen from the place at each instant the search asks.
//
// The search splits time at the Moon's highest and lowest points of each
// lunar day; between two, up to latitudes of some 80 degrees, the altitude
// has no other turning points and crosses the horizon at most once. Nearer
// the poles the declination's change can outrun the small daily swing and
// turn the altitude anywhere, so each stretch is also halved until a bound
// on the altitude's curvature shows each part to hold one crossing or
// none: every crossing is found up to the poles, down to dips of half a
// minute. A day with no rise or no set, or with two of one kind, is an
// ordinary result.
#pragma once

#include "ephemeris/sky.h"

#include <vector>

namespace ephemeris {

enum class MoonEventKind { Rise, Transit, Set };

struct MoonEvent {
    MoonEventKind kind = MoonEventKind::Rise;
    long double jdUT = 0;
    friend bool operator==(const MoonEvent&, const MoonEvent&) = default;
};

// The altitude of the top of the disc at rising and setting: -34', radians.
inline constexpr long double moonHorizonAltitude = -34.0L / 60.0L * (constants::pi / 180.0L);

// Every rise, transit and set whose instant lies in [fromJdUT, toJdUT), in
// time order. Empty for an empty or reversed range; the search itself costs
// some two lunar days more than the range.
std::vector<MoonEvent> moonEvents(const Place& place, long double fromJdUT, long double toJdUT);

}  // namespace ephemeris
