#include "almanac/almanac.h"

#include "almanac/arguments.h"
#include "almanac/output.h"

#include "calendar/months.h"
#include "calendar/readout.h"
#include "ephemeris/ephemeris.h"
#include "runtime/runtime.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <cstring>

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
        w << '\t' << ephemeris::phaseNames(kind).code;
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

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    std::string error;
    const auto request = parseArguments(args, error);
    if (!request) {
        complain(err, error + " (see --help)");
        return 2;
    }
    long long stamp = 0;
    if (request->kind == Request::Kind::Calendar) {
        std::string notice;
        const auto chosen =
            calendarStamp(std::getenv("SOURCE_DATE_EPOCH"),
                          static_cast<long long>(std::time(nullptr)), error, notice);
        if (!chosen) {
            complain(err, error);
            return 2;
        }
        if (!notice.empty())
            complain(err, notice);
        stamp = *chosen;
#ifdef _WIN32
        // The file's own CRLF line ends, not the console's translation of them.
        _setmode(descriptorOf(out), _O_BINARY);
#endif
    }
    try {
        Output w(out);
        switch (request->kind) {
        case Request::Kind::Help:
            w << usage();
            break;
        case Request::Kind::Version:
            w << "selenarium-almanac " SELENARIUM_VERSION "\n";
            break;
        case Request::Kind::Months:
            writeMonths(w, request->from, request->to);
            break;
        case Request::Kind::Days:
            writeDays(w, request->from, request->to);
            break;
        case Request::Kind::Instants:
            writeInstants(w, request->from, request->to);
            break;
        case Request::Kind::Calendar:
            writeCalendar(w, request->from, request->to, stamp);
            break;
        case Request::Kind::RiseSet:
            writeRiseSet(w, request->from, request->to, request->place);
            break;
        case Request::Kind::Eclipses:
            writeEclipses(w, request->from, request->to);
            break;
        case Request::Kind::EclipsesAt:
            writeEclipsesAt(w, request->from, request->to, request->place);
            break;
        case Request::Kind::EclipsePath:
            if (const std::optional<std::string> none =
                    writeEclipsePath(w, request->year, request->month, request->day)) {
                complain(err, *none);
                return 2;
            }
            break;
        case Request::Kind::Apsides:
            writeApsides(w, request->from, request->to);
            break;
        }
        w.flush();
    } catch (const WriteError& e) {
        // A reader that stopped early (head) wants no complaint.
        if (!e.readerGone())
            complain(err, e.what());
        return 1;
    }
    return 0;
}

int runOnStandardStreams(const std::vector<std::string>& args)
{
    const int status = run(args, stdout, stderr);
    // The last chance for a file system to report a write it had deferred.
    if (std::fclose(stdout) != 0 && status == 0) {
        const WriteError e(errno);
        if (!e.readerGone())
            complain(stderr, e.what());
        return 1;
    }
    return status;
}

}  // namespace almanac
