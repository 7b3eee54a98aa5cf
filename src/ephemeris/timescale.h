// The program's count of instants: whole minutes (or seconds) of UT from
// 00:00 of Julian day number 0, so that day number d runs over minutes
// [1440 d, 1440 d + 1440). Julian dates (UT) rounded to it.
#pragma once

#include "runtime/constants.h"

#include <cmath>
#include <cstdint>

namespace ephemeris {

// The minute nearest to the Julian date `jd`.
inline std::int64_t roundedMinute(long double jd)
{
    return static_cast<std::int64_t>(std::floor((jd + 0.5L) * constants::minutesPerDay + 0.5L));
}

// The second nearest to `jd`, counted as the minutes are.
inline std::int64_t roundedSecond(long double jd)
{
    return static_cast<std::int64_t>(std::floor((jd + 0.5L) * constants::secondsPerDay + 0.5L));
}

}  // namespace ephemeris
