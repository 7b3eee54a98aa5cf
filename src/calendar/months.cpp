#include "calendar/months.h"

#include "runtime/runtime.h"

namespace calendar {

namespace {

bool isLeapPosition(std::int16_t year)
{
    if (year % 4 > 0)
        return false;
    if (year % 400 == 0)
        return true;
    return year % 100 != 0;
}

}  // namespace

std::int32_t februaryLength(std::int16_t year)
{
    return runtime::monthDays(2, isLeapPosition(year));
}

std::int32_t monthLength(std::int16_t month, std::int16_t year)
{
    return runtime::monthDays(month, isLeapPosition(year));
}

ephemeris::PrincipalPhases monthPhases(ephemeris::Lunar& lunar, int year, int month)
{
    return ephemeris::searchPrincipalPhases(
        lunar, monthLength(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year)),
        static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(year));
}

std::string boxText(std::int32_t day) { return day == 0 ? "None" : std::to_string(day); }

}  // namespace calendar
