// The almanac's --rise-set rows: the Moon's rises, transits and sets at a
// place, to the minute.
#include "almanac/almanac.h"
#include "almanac/rows.h"

#include "ephemeris/riseset.h"
#include "ephemeris/timescale.h"
#include "runtime/constants.h"

#include <cstdint>

namespace almanac {

namespace {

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
    return (static_cast<long double>(minute) - 0.5L) / constants::minutesPerDay - 0.5L;
}

}  // namespace

void writeRiseSet(Output& w, YearMonth from, YearMonth to, const ephemeris::Place& place)
{
    w << "event\tinstant_ut";
    w.endRow();
    // A month at a time, so that a long range needs little memory; each
    // month's search covers exactly the instants that round into it.
    for (YearMonth ym = from; ym <= to;) {
        const MinuteRange month = minutesOf(ym, ym);
        for (const ephemeris::MoonEvent& e : ephemeris::moonEvents(
                 place, jdOfHalfMinuteBefore(month.from), jdOfHalfMinuteBefore(month.to))) {
            const std::int64_t minute = ephemeris::roundedMinute(e.jdUT);
            if (minute < month.from || minute >= month.to)
                continue;
            w << codeOf(e.kind) << '\t';
            writeMinute(w, minute);
            w.endRow();
        }
        ym = ym.month == 12 ? YearMonth{ym.year + 1, 1} : YearMonth{ym.year, ym.month + 1};
    }
}

}  // namespace almanac
