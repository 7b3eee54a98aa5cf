// The almanac's --apsides rows: every perigee and apogee of the months, to
// the minute in UT and the kilometre.
#include "almanac/almanac.h"
#include "almanac/rows.h"

#include "ephemeris/apsides.h"

namespace almanac {

void writeApsides(Output& w, YearMonth from, YearMonth to)
{
    w << "apsis\tinstant_ut\tdistance_km";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachApsis(range.from, range.to, [&](const ephemeris::Apsis& a) {
        w << (a.kind == ephemeris::ApsisKind::Perigee ? "perigee" : "apogee") << '\t';
        writeMinute(w, a.minute);
        w << '\t' << fixed(a.distanceKm, 0);
        w.endRow();
    });
}

}  // namespace almanac
