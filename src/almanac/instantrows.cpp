// The almanac's --instants rows: every principal phase of the months, to the
// minute in UT.
#include "almanac/almanac.h"
#include "almanac/rows.h"

#include "ephemeris/instants.h"

namespace almanac {

void writeInstants(Output& w, YearMonth from, YearMonth to)
{
    w << "phase\tinstant_ut";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachPhaseInstant(range.from, range.to, [&](const ephemeris::PhaseInstant& p) {
        w << ephemeris::phaseCodes(p.kind).code << '\t';
        writeMinute(w, p.minute);
        w.endRow();
    });
}

}  // namespace almanac
