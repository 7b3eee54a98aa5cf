// The program's count of instants: whole minutes (or seconds) of UT from
// 00:00 of Julian day number 0, so that day number d runs over minutes
// [1440 d, 1440 d + 1440). Julian dates (UT) rounded to it and back, and the
// system clock's readings on it.
#pragma once

#include "runtime/constants.h"
#include "runtime/runtime.h"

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

// The Julian date at which `minute` begins.
inline long double jdOfMinute(std::int64_t minute)
{
    return static_cast<long double>(minute) / constants::minutesPerDay - 0.5L;
}

// The day number a minute falls in.
constexpr std::int64_t dayOfMinute(std::int64_t minute)
{
    return runtime::floorDiv(minute, constants::minutesPerDay);
}

// The Julian date (UT) of a reading of the system clock, in milliseconds
// since 1970-01-01 00:00 UTC.
inline long double jdOfUnixMilliseconds(std::int64_t milliseconds)
{
    return static_cast<long double>(milliseconds) / (constants::secondsPerDay * 1000) +
           (constants::unixEpochDay - 0.5L);
}

}  // namespace ephemeris
