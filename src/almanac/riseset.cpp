// The almanac's --rise-set rows: the Moon's rises, transits and sets at a
// place, to the minute.
#include "almanac/almanac.h"
#include "almanac/arguments.h"

#include "almanac/output.h"
#include "calendar/calendar.h"
#include "ephemeris/instants.h"
#include "runtime/constants.h"
#include "ephemeris/riseset.h"
#include "ephemeris/timescale.h"

#include <cmath>
#include <cstdint>

namespace almanac {

namespace {

using constants::minutesPerDay;

const char* codeOf(ephemeris::MoonEventKind kind)
{
    switch (kind) {
    case ephemeris::MoonEventKind::Rise:
        return "rise";
    case ephemeris::MoonEventKind::Transit:
        return "transit";
    case ephemeris::MoonEventKind::Set:
        return "set";
    }
    return "";
}

// The instant from which jd rounds to `minute`.
long double jdOfHalfMinuteBefore(std::int64_t minute)
{
    return (static_cast<long double>(minute) - 0.5L) / minutesPerDay - 0.5L;
}

}  // namespace

void writeRiseSet(Output& w, YearMonth from, YearMonth to, const ephemeris::Place& place)
{
    w << "event\tinstant_ut";
    w.endRow();
    // A month at a time, so that a long range needs little memory; each
    // month's search covers exactly the instants that round into it.
    for (YearMonth ym = from; ym <= to;) {
        const YearMonth next =
            ym.month == 12 ? YearMonth{ym.year + 1, 1} : YearMonth{ym.year, ym.month + 1};
        const std::int64_t first = calendar::dayNumber(1, ym.month, ym.year) * minutesPerDay;
        const std::int64_t end = calendar::dayNumber(1, next.month, next.year) * minutesPerDay;
        for (const ephemeris::MoonEvent& e :
             ephemeris::moonEvents(place, jdOfHalfMinuteBefore(first), jdOfHalfMinuteBefore(end))) {
            const std::int64_t minute = ephemeris::roundedMinute(e.jdUT);
            if (minute < first || minute >= end)
                continue;
            const calendar::CivilDate date = calendar::civilDate(minute / minutesPerDay);
            const std::int64_t inDay = minute % minutesPerDay;
            w << codeOf(e.kind) << '\t';
            w.padded(date.year, 4) << '-';
            w.padded(date.month, 2) << '-';
            w.padded(date.day, 2) << 'T';
            w.padded(static_cast<int>(inDay / 60), 2) << ':';
            w.padded(static_cast<int>(inDay % 60), 2) << 'Z';
            w.endRow();
        }
        ym = next;
    }
}

}  // namespace almanac
