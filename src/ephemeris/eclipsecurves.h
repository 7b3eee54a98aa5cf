// Where on the Earth an eclipse is seen, as curves for its map.
//
// A solar eclipse: the northern and southern limits of the partial eclipse,
// where the penumbra's edge just grazes the ground at the place's greatest
// eclipse, and the curves where the eclipse begins or ends as the Sun rises
// or sets, where the penumbra's edge crosses the horizon. Both are followed
// instant by instant: at each, the points on the ground that meet the
// condition are solved for on the flattened Earth from the Besselian
// elements (shadow.h), so that every point carries the instant it belongs
// to. The path of a central eclipse is eclipsePath's.
//
// A lunar eclipse: where the Moon stands on the horizon at greatest eclipse
// and at each contact, the top of its disc 34' below the geometric horizon
// as the local circumstances take it (eclipses.h), seen from the place.
//
// The Sun rises and sets as the local circumstances see it too: its upper
// limb 34' below the geometric horizon. A point on "begins at sunrise" has
// its first contact as the Sun's limb comes up there.
#pragma once

#include "ephemeris/eclipses.h"
#include "ephemeris/shadow.h"

#include <vector>

namespace ephemeris {

// Geodetic degrees, north and east positive, with the instant (UT Julian
// day) the point belongs to: of its contact, or of its greatest eclipse.
struct CurvePoint {
    long double latitude = 0, longitude = 0;
    long double jdUT = 0;
};

enum class SolarCurveKind {
    NorthernLimit,  // of the partial eclipse
    SouthernLimit,
    BeginsAtSunrise,
    EndsAtSunrise,
    BeginsAtSunset,
    EndsAtSunset,
};

struct SolarCurve {
    SolarCurveKind kind = SolarCurveKind::NorthernLimit;
    std::vector<CurvePoint> points;
};

struct SolarEclipseCurves {
    // Each an unbroken line; a kind may have several, or none.
    std::vector<SolarCurve> curves;
    // The path of a total, annular or hybrid eclipse (empty for a partial one).
    std::vector<PathPoint> path;
};
SolarEclipseCurves solarEclipseCurves(const Eclipse& e);

enum class LunarMoment { P1, U1, U2, Greatest, U3, U4, P4 };

// Where the Moon's upper limb is on the horizon at one instant: a closed
// curve around the point that has the Moon overhead.
struct HorizonCurve {
    LunarMoment moment = LunarMoment::Greatest;
    long double jdUT = 0;
    std::vector<CurvePoint> points;  // the first is not repeated at the end
};

struct LunarEclipseCurves {
    // At greatest eclipse: the edge of the part of the Earth that sees it.
    HorizonCurve greatest;
    // At each contact that the eclipse has, in time order.
    std::vector<HorizonCurve> contacts;
    // Where the Moon stands overhead at greatest eclipse (geocentric).
    CurvePoint overhead;
};
LunarEclipseCurves lunarEclipseCurves(const Eclipse& e);

}  // namespace ephemeris
