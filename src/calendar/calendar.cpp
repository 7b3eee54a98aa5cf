#include "calendar/calendar.h"

#include "ephemeris/ephemeris.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace calendar {

namespace {

// Richards' conversion of a day number (Explanatory Supplement, 3rd ed.,
// 15.11.3); every quantity is positive over years 0 to 9999.
CivilDate richards(std::int64_t dayNumber, bool gregorian)
{
    std::int64_t f = dayNumber + 1401;
    if (gregorian)
        f += (4 * dayNumber + 274277) / 146097 * 3 / 4 - 38;
    const std::int64_t e = 4 * f + 3;
    const std::int64_t h = 5 * (e % 1461 / 4) + 2;
    CivilDate d;
    d.day = static_cast<int>(h % 153 / 5 + 1);
    d.month = static_cast<int>((h / 153 + 2) % 12 + 1);
    d.year = static_cast<int>(e / 1461 - 4716 + (14 - d.month) / 12);
    d.weekday = static_cast<int>((dayNumber + 1) % 7);
    return d;
}

}  // namespace

CivilDate civilDate(std::int64_t dayNumber)
{
    return richards(dayNumber, dayNumber >= constants::firstGregorianDay);
}

CivilDate gregorianDate(std::int64_t dayNumber) { return richards(dayNumber, true); }

CivilDate julianDate(std::int64_t dayNumber) { return richards(dayNumber, false); }

std::int64_t dayNumber(int day, int month, int year)
{
    return static_cast<std::int64_t>(ephemeris::getjulian(day, static_cast<std::uint16_t>(month),
                                                          static_cast<std::uint16_t>(year)));
}

CivilDate civilDateIn(std::int64_t number, int year, int month)
{
    const int days = runtime::daysInMonth(year, month);
    for (int day = days; day >= 1; --day)
        if (dayNumber(day, month, year) == number) {
            CivilDate d = civilDate(number);
            d.year = year;
            d.month = month;
            d.day = day;
            return d;
        }
    return civilDate(number);
}

DaySpan monthSpan(int year, int month)
{
    const int days = runtime::daysInMonth(year, month);
    DaySpan span{dayNumber(1, month, year), dayNumber(days + 1, month, year)};
    for (int day = 2; day <= days; ++day)
        span.first = std::min(span.first, dayNumber(day, month, year));
    // The day after the grid's last is the first of the next month, except
    // where the Julian reading has a 29 February the grid lacks.
    if (month < 12 || year < 9999)
        span.end = std::max(span.end, dayNumber(1, month % 12 + 1, year + month / 12));
    return span;
}

}  // namespace calendar
