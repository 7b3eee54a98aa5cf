// Dates as the window reads its days: day numbers, civil dates, and the days
// a month of the grid covers. The Julian calendar up to 4 October 1582 (day
// number 2299160), the Gregorian from 15 October 1582; in October 1582 the
// grid's own days 5 to 14 too.
#pragma once

#include "runtime/constants.h"

#include <cstdint>

namespace calendar {

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;  // 0 Sunday to 6 Saturday
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Julian-calendar date up to day number 2299160, Gregorian after.
CivilDate civilDate(std::int64_t dayNumber);

// The Gregorian date of any day, before 1582 too (astronomical years: 0 is
// 1 BC), as calendar files and other programs read dates.
CivilDate gregorianDate(std::int64_t dayNumber);

// The Julian-calendar date of any day.
CivilDate julianDate(std::int64_t dayNumber);

// As civilDate, but as the window's month `month` of `year` names its days:
// in October 1582 the grid's days 5 to 14 are Gregorian-read days that fall
// before the month's first, and a day the grid shows twice takes the later name.
CivilDate civilDateIn(std::int64_t dayNumber, int year, int month);

// Whether the window reads this day of its grid in the Julian calendar: every
// day before its 5 October 1582.
constexpr bool gridDayIsJulian(int year, int month, int day)
{
    using namespace constants;
    return year < reformYear ||
           (year == reformYear &&
            (month < reformMonth || (month == reformMonth && day < firstGregorianGridDay)));
}

// Day number of the day that getjulian gives for `day` of the month.
std::int64_t dayNumber(int day, int month, int year);

// The day numbers the window's month covers, [first, end): every day the grid
// shows, and every day up to the first of the next month.
struct DaySpan {
    std::int64_t first = 0;
    std::int64_t end = 0;
};
DaySpan monthSpan(int year, int month);

}  // namespace calendar
