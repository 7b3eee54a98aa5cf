// Angles as the sky's arithmetic takes them: the extended format, degrees
// turned into radians, and differences brought within half a turn.
#pragma once

#include "ephemeris/ephemeris.h"
#include "ephemeris/extmath.h"
#include "runtime/constants.h"

namespace ephemeris {

using ext = long double;
using constants::pi;
using constants::twoPi;

inline constexpr long double radiansFromDegrees(long double degrees)
{
    return degrees * (pi / 180.0L);
}
inline constexpr long double degreesFromRadians(long double radians)
{
    return radians * (180.0L / pi);
}

// Degrees reduced to a turn (putin360), then pi times them over 180: the
// arguments of Meeus's series as his periodic terms take them.
inline long double reducedRadians(long double degrees) { return pi * putin360(degrees) / 180.0L; }
inline long double sinDegrees(long double degrees) { return sinExt(reducedRadians(degrees)); }

// An angle difference in (-pi, pi].
inline long double wrappedAngle(long double d)
{
    while (d > pi)
        d -= twoPi;
    while (d <= -pi)
        d += twoPi;
    return d;
}

}  // namespace ephemeris
