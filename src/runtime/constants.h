// Facts the sky, the calendar and the windows share, each written once.
#pragma once

#include <cstdint>

namespace constants {

inline constexpr long double pi = 3.14159265358979323846264338327950288L;
inline constexpr long double twoPi = 2 * pi;

inline constexpr std::int64_t minutesPerDay = 1440;
inline constexpr std::int64_t secondsPerDay = 86400;

// Day numbers (the Julian date at 12:00 of the day, as a whole number).
inline constexpr std::int64_t unixEpochDay = 2440588;       // 1 January 1970
inline constexpr std::int64_t lastJulianDay = 2299160;      // 4 October 1582, Julian
inline constexpr std::int64_t firstGregorianDay = 2299161;  // 15 October 1582, Gregorian

// Instants as whole minutes of UT from 00:00 of day number 0 (ephemeris/
// timescale.h): 1970-01-01 00:00, where the system clock counts from.
inline constexpr std::int64_t unixEpochMinute = unixEpochDay * minutesPerDay;

// The Gregorian reform as the window's grid reads it: its days up to
// 4 October 1582 are Julian-calendar days; from its 5 October on (which the
// grid shows though they never happened) Gregorian ones.
inline constexpr int reformYear = 1582;
inline constexpr int reformMonth = 10;
inline constexpr int firstGregorianGridDay = 5;

// The Julian date of 2000 January 1, 0h, and the mean Gregorian year in
// days: a Julian date to a year with its fraction.
inline constexpr long double jdOf2000 = 2451544.5L;
inline constexpr long double gregorianYear = 365.2425L;

}  // namespace constants
