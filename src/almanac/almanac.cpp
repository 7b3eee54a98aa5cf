#include "almanac/almanac.h"

#include "almanac/arguments.h"
#include "almanac/output.h"

#include "ephemeris/ephemeris.h"
#include "monthview/monthview.h"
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

bool allDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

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
    const auto month = static_cast<std::int16_t>(ym.month);
    const auto year = static_cast<std::int16_t>(ym.year);
    return ephemeris::searchPrincipalPhases(lunar, monthview::monthLength(month, year),
                                            static_cast<std::uint16_t>(ym.month),
                                            static_cast<std::uint16_t>(ym.year));
}

}  // namespace

std::string usage()
{
    return "Usage: selenarium-almanac [--days | --instants | --ics] FROM [TO]\n"
           "       selenarium-almanac --rise-set LAT LON FROM [TO]\n"
           "Prints the days of New Moon, First Quarter, Full Moon and Last Quarter of\n"
           "every month from FROM to TO, or with --days the readout of every day.\n"
           "FROM and TO are a year (1 to 9999) or a year and month (2024-03);\n"
           "TO defaults to FROM. Output is tab-separated with a header line.\n"
           "  --days     one row a day: date, Julian date, age, illuminated fraction,\n"
           "             age in percent, illuminated percent, phase name, picture\n"
           "  --instants one row a phase: new, first_quarter, full or last_quarter and\n"
           "             its instant in UT to the nearest minute (2026-12-24T01:28Z)\n"
           "  --ics      the same phases as an iCalendar file, for calendar programs;\n"
           "             its DTSTAMP is SOURCE_DATE_EPOCH where that is set\n"
           "  --rise-set one row an event: rise, transit or set of the Moon at the\n"
           "             place LAT LON (signed decimal degrees, north and east positive)\n"
           "             and its instant in UT to the nearest minute; rise and set are\n"
           "             the top of the disc on the horizon, 34' of refraction\n"
           "Instants before 15 October 1582 carry Julian-calendar dates, as the\n"
           "window reads its days there.\n"
           "  --help     show this text\n"
           "  --version  show the version\n"
           "  --         end of options: what follows is FROM and TO\n";
}

std::optional<YearMonth> parseYearMonth(const std::string& text, bool last, std::string& error)
{
    const std::size_t dash = text.find('-');
    const std::string yearText = text.substr(0, dash);
    const std::string monthText = dash == std::string::npos ? "" : text.substr(dash + 1);
    if (!allDigits(yearText) || yearText.size() > 4 ||
        (dash != std::string::npos && (!allDigits(monthText) || monthText.size() > 2))) {
        error = quoted(text) + " is not a year (1 to 9999) or a year and month such as 2024-03";
        return std::nullopt;
    }
    const int year = std::stoi(yearText);
    if (year < 1 || year > 9999) {
        error = "year " + yearText + " is outside 1 to 9999";
        return std::nullopt;
    }
    if (dash == std::string::npos)
        return YearMonth{year, last ? 12 : 1};
    const int month = std::stoi(monthText);
    if (month < 1 || month > 12) {
        error = "month " + monthText + " in " + quoted(text) + " is outside 1 to 12";
        return std::nullopt;
    }
    return YearMonth{year, month};
}

std::optional<Request> parseArguments(const std::vector<std::string>& args, std::string& error)
{
    const auto fail = [&](std::string message) {
        error = std::move(message);
        return std::optional<Request>{};
    };
    Request request;
    std::vector<std::string> positional;
    bool options = true;
    for (const std::string& arg : args) {
        if (!options) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            request.kind = Request::Kind::Help;
            return request;
        }
        if (arg == "--version") {
            request.kind = Request::Kind::Version;
            return request;
        }
        const auto mode = arg == "--days"       ? Request::Kind::Days
                          : arg == "--instants" ? Request::Kind::Instants
                          : arg == "--ics"      ? Request::Kind::Calendar
                          : arg == "--rise-set" ? Request::Kind::RiseSet
                                                : Request::Kind::Months;
        if (mode != Request::Kind::Months) {
            if (request.kind != Request::Kind::Months && request.kind != mode)
                return fail("choose one of --days, --instants, --ics and --rise-set");
            request.kind = mode;
        } else if (arg.size() > 1 && arg[0] == '-' && !allDigits(arg.substr(1)) &&
                   !parseDegrees(arg, 1e9L))
            return fail("unknown option " + quoted(arg));
        else
            positional.push_back(arg);
    }
    if (request.kind == Request::Kind::RiseSet) {
        if (positional.size() < 2)
            return fail("missing LAT and LON (signed decimal degrees, north and east positive)");
        const auto latitude = parseDegrees(positional[0], 90);
        if (!latitude)
            return fail(
                quoted(positional[0]) +
                " is not a latitude: signed decimal degrees from -90 to 90, north positive");
        const auto longitude = parseDegrees(positional[1], 180);
        if (!longitude)
            return fail(quoted(positional[1]) + " is not a longitude: signed decimal degrees from "
                                                "-180 to 180, east positive");
        request.latitude = *latitude;
        request.longitude = *longitude;
        positional.erase(positional.begin(), positional.begin() + 2);
    }
    if (positional.empty())
        return fail("missing FROM (a year or a year and month such as 2024-03)");
    if (positional.size() > 2)
        return fail("too many arguments: give FROM and at most TO");
    const auto from = parseYearMonth(positional[0], false, error);
    if (!from)
        return std::nullopt;
    const auto to =
        parseYearMonth(positional.size() == 2 ? positional[1] : positional[0], true, error);
    if (!to)
        return std::nullopt;
    if (*to < *from)
        return fail("TO " + quoted(positional.back()) + " is before FROM " + quoted(positional[0]));
    request.from = *from;
    request.to = *to;
    return request;
}

void writeMonths(Output& w, YearMonth from, YearMonth to)
{
    w << "month\tnew\tfirst_quarter\tfull\tlast_quarter";
    w.endRow();
    ephemeris::Lunar lunar;
    forEachMonth(from, to, [&](YearMonth ym) {
        const ephemeris::PrincipalPhases p = phasesOf(lunar, ym);
        w.yearMonth(ym.year, ym.month)
            << '\t' << monthview::boxText(p.newMoon) << '\t' << monthview::boxText(p.firstQuarter)
            << '\t' << monthview::boxText(p.fullMoon) << '\t' << monthview::boxText(p.lastQuarter);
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
        const std::string newText = monthview::boxText(p.newMoon);
        const std::string fullText = monthview::boxText(p.fullMoon);
        const int days = runtime::daysInMonth(ym.year, ym.month);
        for (int d = 1; d <= days; ++d) {
            const monthview::Readout r = monthview::computeReadout(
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
        const auto chosen =
            calendarStamp(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), error);
        if (!chosen) {
            complain(err, error);
            return 2;
        }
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
            writeRiseSet(w, request->from, request->to, request->latitude, request->longitude);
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
