#include "almanac/rows.h"

#include "almanac/names.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/timescale.h"
#include "runtime/constants.h"

#include <cmath>

namespace almanac {

using constants::minutesPerDay;

MinuteRange minutesOf(YearMonth from, YearMonth to)
{
    const int nextMonth = to.month % 12 + 1;
    const int nextYear = to.year + to.month / 12;
    return {calendar::dayNumber(1, from.month, from.year) * minutesPerDay,
            calendar::dayNumber(1, nextMonth, nextYear) * minutesPerDay};
}

Clock clockOf(std::int64_t minute)
{
    const std::int64_t inDay = minute % minutesPerDay;
    return {calendar::civilDate(minute / minutesPerDay), static_cast<int>(inDay / 60),
            static_cast<int>(inDay % 60)};
}

std::string padded(long long v, int width)
{
    std::string digits = std::to_string(v);
    return std::string(digits.size() < static_cast<std::size_t>(width)
                           ? static_cast<std::size_t>(width) - digits.size()
                           : 0,
                       '0') +
           digits;
}

void writeMinute(Output& w, std::int64_t minute)
{
    const Clock c = clockOf(minute);
    w.padded(c.date.year, 4) << '-';
    w.padded(c.date.month, 2) << '-';
    w.padded(c.date.day, 2) << 'T';
    w.padded(c.hour, 2) << ':';
    w.padded(c.minute, 2) << 'Z';
}

void writeSecond(Output& w, std::int64_t second)
{
    const Clock c = clockOf(second / 60);
    w.padded(c.date.year, 4) << '-';
    w.padded(c.date.month, 2) << '-';
    w.padded(c.date.day, 2) << 'T';
    w.padded(c.hour, 2) << ':';
    w.padded(c.minute, 2) << ':';
    w.padded(static_cast<int>(second % 60), 2) << 'Z';
}

void writeMinuteOf(Output& w, long double jdUT)
{
    if (std::isnan(jdUT)) {
        w << '-';
        return;
    }
    writeMinute(w, ephemeris::roundedMinute(jdUT));
}

std::string fixed(long double v, int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long n = std::llround(std::fabs(v) * static_cast<long double>(scale));
    std::string text;
    if (v < 0 && n != 0)
        text += '-';
    text += std::to_string(n / scale);
    if (decimals > 0) {
        text += '.';
        text += padded(n % scale, decimals);
    }
    return text;
}

std::string hoursMinutes(long double jdUT)
{
    const Clock c = clockOf(ephemeris::roundedMinute(jdUT));
    return padded(c.hour, 2) + ":" + padded(c.minute, 2);
}

// "Monday, 1 October 1582"
std::string longDate(const calendar::CivilDate& d)
{
    static constexpr const char* weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    static constexpr const char* months[] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    return std::string(weekdays[d.weekday]) + ", " + std::to_string(d.day) + " " +
           months[d.month - 1] + " " + std::to_string(d.year);
}

std::string degreesText(long double v, const char* positive, const char* negative)
{
    return fixed(std::fabs(v), 1) + "\u00b0 " + (v < 0 ? negative : positive);
}

std::string eclipseDescription(const ephemeris::Eclipse& e)
{
    std::string text =
        std::string(eclipseTitle(e.kind)) + ", greatest at " + hoursMinutes(e.jdUT) + " UT";
    if (ephemeris::isLunar(e.kind)) {
        text += e.kind == ephemeris::EclipseKind::LunarPenumbral
                    ? ", penumbral magnitude " + fixed(e.penumbralMagnitude, 4)
                    : ", umbral magnitude " + fixed(e.umbralMagnitude, 4) + ", penumbral " +
                          fixed(e.penumbralMagnitude, 4);
        text += ", gamma " + fixed(e.gamma, 4) + ". Contacts (UT):";
        const ephemeris::LunarContacts c = ephemeris::lunarContacts(e);
        const std::pair<const char*, long double> contacts[] = {
            {"P1", c.p1}, {"U1", c.u1}, {"U2", c.u2}, {"U3", c.u3}, {"U4", c.u4}, {"P4", c.p4}};
        const char* separator = " ";
        for (const auto& [name, t] : contacts)
            if (!std::isnan(t)) {
                text += separator + std::string(name) + " " + hoursMinutes(t);
                separator = ", ";
            }
        text += ".";
    } else {
        text += " at " + degreesText(e.latitude, "N", "S") + ", " +
                degreesText(e.longitude, "E", "W") + ", magnitude " + fixed(e.magnitude, 4) +
                ", gamma " + fixed(e.gamma, 4) + ".";
    }
    return text;
}

}  // namespace almanac
