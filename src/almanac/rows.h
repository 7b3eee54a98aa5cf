// What the almanac's rows share: the minutes of a range of months, the UT
// clock of a minute, instants written as ISO 8601 and figures to fixed
// decimals, the same digits on every platform.
#pragma once

#include "almanac/arguments.h"
#include "almanac/output.h"
#include "calendar/calendar.h"
#include "ephemeris/eclipses.h"

#include <cstdint>
#include <string>

namespace almanac {

// The minutes of the months FROM to TO as the window reads their days.
struct MinuteRange {
    std::int64_t from;
    std::int64_t to;
};
MinuteRange minutesOf(YearMonth from, YearMonth to);

// The date and the time of day in UT of a minute of years 1 and after.
struct Clock {
    calendar::CivilDate date;
    int hour, minute;
};
Clock clockOf(std::int64_t minute);

// `v` in decimal, zero-padded to `width` digits.
std::string padded(long long v, int width);

// 2026-12-24T01:28Z
void writeMinute(Output& w, std::int64_t minute);
// 2024-04-08T18:40:39Z
void writeSecond(Output& w, std::int64_t second);
// The minute of a UT Julian date, or "-" for NaN (what does not happen).
void writeMinuteOf(Output& w, long double jdUT);

// `v` rounded to `decimals` places, as "-0.3773": the same digits everywhere,
// whatever the C library's printf does with an extended value.
std::string fixed(long double v, int decimals);

// "01:28", the UT time of day of a Julian date to the minute.
std::string hoursMinutes(long double jdUT);

// "Monday, 1 October 1582"
std::string longDate(const calendar::CivilDate& d);
// "52.5° N", the degrees of a latitude or longitude to a tenth.
std::string degreesText(long double v, const char* positive, const char* negative);
// An eclipse in English: its kind, greatest instant, magnitudes and contacts
// or place, as the calendar file and the map say it.
std::string eclipseDescription(const ephemeris::Eclipse& e);

}  // namespace almanac
