// The almanac's month rows (the four phase boxes of each month, as the
// window fills them) and day rows (every day's readout).
#include "almanac/almanac.h"
#include "almanac/output.h"

#include "calendar/months.h"
#include "calendar/readout.h"
#include "ephemeris/ephemeris.h"
#include "runtime/runtime.h"

namespace almanac {

namespace {

template <typename F>
void forEachMonth(YearMonth from, YearMonth to, F&& f)
{
    for (YearMonth ym = from; ym <= to;) {
        f(ym);
        if (++ym.month > 12) {
            ym.month = 1;
            ++ym.year;
        }
    }
}

// The boxes as the window fills them when its spinners and grid show this month.
ephemeris::PrincipalPhases phasesOf(ephemeris::Lunar& lunar, YearMonth ym)
{
    return calendar::monthPhases(lunar, ym.year, ym.month);
}

}  // namespace

void writeMonths(Output& w, YearMonth from, YearMonth to)
{
    w << "month";
    for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds)
        w << '\t' << ephemeris::phaseCodes(kind).code;
    w.endRow();
    ephemeris::Lunar lunar;
    forEachMonth(from, to, [&](YearMonth ym) {
        const ephemeris::PrincipalPhases p = phasesOf(lunar, ym);
        w.yearMonth(ym.year, ym.month)
            << '\t' << calendar::boxText(p.newMoon) << '\t' << calendar::boxText(p.firstQuarter)
            << '\t' << calendar::boxText(p.fullMoon) << '\t' << calendar::boxText(p.lastQuarter);
        w.endRow();
    });
}

void writeDays(Output& w, YearMonth from, YearMonth to)
{
    w << "date\tjd\tv\tf\tagepercent\tilluminated\tphase\tpicture";
    w.endRow();
    ephemeris::Lunar lunar;
    forEachMonth(from, to, [&](YearMonth ym) {
        const ephemeris::PrincipalPhases p = phasesOf(lunar, ym);
        const std::string newText = calendar::boxText(p.newMoon);
        const std::string fullText = calendar::boxText(p.fullMoon);
        const int days = runtime::daysInMonth(ym.year, ym.month);
        for (int d = 1; d <= days; ++d) {
            const calendar::Readout r = calendar::computeReadout(
                lunar, static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(ym.month),
                static_cast<std::uint16_t>(ym.year), newText, fullText);
            w.yearMonth(ym.year, ym.month) << '-';
            w.padded(d, 2) << '\t' << runtime::floatToStr(lunar.JD) << '\t';
            w.roundTrip(lunar.V) << '\t';
            w.roundTrip(lunar.F) << '\t';
            w.number(r.agepercent) << '\t';
            w.number(r.illuminated) << '\t' << r.phase << '\t';
            w.number(r.picture);
            w.endRow();
        }
    });
}

}  // namespace almanac
