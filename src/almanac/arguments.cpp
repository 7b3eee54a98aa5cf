#include "almanac/arguments.h"

#include "runtime/runtime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace almanac {

namespace {

bool allDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The code point starting at s[i] and its length in bytes, or a length of 0
// for a byte that does not begin a well-formed sequence.
struct Decoded {
    std::uint32_t cp = 0;
    std::size_t length = 0;
};

Decoded decode(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return {b, 1};
    std::size_t length;
    std::uint32_t cp, least;
    if ((b & 0xe0) == 0xc0) {
        length = 2, cp = b & 0x1fu, least = 0x80;
    } else if ((b & 0xf0) == 0xe0) {
        length = 3, cp = b & 0x0fu, least = 0x800;
    } else if ((b & 0xf8) == 0xf0) {
        length = 4, cp = b & 0x07u, least = 0x10000;
    } else {
        return {};
    }
    if (i + length > s.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return {};
        cp = cp << 6 | (byte(i + k) & 0x3fu);
    }
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return {};
    return {cp, length};
}

// Characters a terminal acts on or draws as nothing: C1 controls, and the
// zero-width and direction marks that could make the text read otherwise.
bool invisible(std::uint32_t cp)
{
    return (cp >= 0x80 && cp <= 0x9f) || cp == 0xad || (cp >= 0x200b && cp <= 0x200f) ||
           (cp >= 0x2028 && cp <= 0x202e) || (cp >= 0x2060 && cp <= 0x206f) || cp == 0xfeff;
}

void appendHex(std::string& out, std::uint32_t v, int digits)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (int k = digits - 1; k >= 0; --k)
        out += hex[(v >> (4 * k)) & 0xf];
}

// A negative number (-33.87, -.5, -1e308) is an argument, never an option,
// so that a bad one is told as what it stands for.
bool numberLike(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-' && (arg[1] == '.' || (arg[1] >= '0' && arg[1] <= '9'));
}

// LAT and LON, `place`, for every option that takes a place.
bool readPlace(const std::vector<std::string>& place, const char* option, Request& request,
               std::string& error)
{
    if (place.size() < 2) {
        error = std::string("missing LAT and LON for ") + option +
                ": signed decimal degrees, north and east positive, such as 52.52 13.405";
        return false;
    }
    const auto latitude = parseDegrees(place[0], 90);
    if (!latitude) {
        error = quoted(place[0]) +
                " is not a latitude: signed decimal degrees from -90 to 90, north positive, "
                "such as 52.52";
        return false;
    }
    const auto longitude = parseDegrees(place[1], 180);
    if (!longitude) {
        error = quoted(place[1]) +
                " is not a longitude: signed decimal degrees from -180 to 180, east positive, "
                "such as 13.405";
        return false;
    }
    request.place = {*latitude, *longitude, 0};
    return true;
}

}  // namespace

std::string quoted(std::string_view arg, std::size_t limit)
{
    std::string out = "'";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < arg.size(); ++shown) {
        if (shown == limit) {
            out += "'... (";
            out += std::to_string(arg.size());
            out += " bytes)";
            return out;
        }
        const Decoded d = decode(arg, i);
        if (d.length == 0) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(arg[i]), 2);
            ++i;
            continue;
        }
        switch (d.cp) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\'':
            out += "\\'";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (d.cp < 0x20 || d.cp == 0x7f) {
                out += "\\x";
                appendHex(out, d.cp, 2);
            } else if (invisible(d.cp)) {
                out += "\\u";
                appendHex(out, d.cp, 4);
            } else {
                out.append(arg.substr(i, d.length));
            }
        }
        i += d.length;
    }
    out += '\'';
    return out;
}

std::string usage()
{
    return "Usage: selenarium-almanac [--days | --instants | --ics | --eclipses | --apsides]\n"
           "                          FROM [TO]\n"
           "       selenarium-almanac --rise-set LAT LON FROM [TO]\n"
           "       selenarium-almanac --eclipses-at LAT LON FROM [TO]\n"
           "       selenarium-almanac --eclipse-path DATE\n"
           "       selenarium-almanac --eclipse-map DATE [--at LAT LON] > MAP.svg\n"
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
           "  --eclipses one row an eclipse: its kind (lunar_penumbral, lunar_partial,\n"
           "             lunar_total, solar_partial, solar_annular, solar_total,\n"
           "             solar_hybrid), the instant of greatest eclipse in UT, the\n"
           "             magnitude (lunar: umbral, or penumbral for a penumbral\n"
           "             eclipse), the penumbral magnitude, gamma in Earth radii and\n"
           "             the lunar contacts P1, U1, U2, U3, U4, P4 in UT (- for none),\n"
           "             and where a solar eclipse is greatest (degrees north, east)\n"
           "  --eclipses-at LAT LON\n"
           "             the eclipses seen from a place (degrees north and east, such\n"
           "             as 52.52 13.405): for a solar eclipse whether it is partial,\n"
           "             annular or total there, for a lunar one whether the Moon is\n"
           "             up for all of it (fully) or some (partly); the first contact,\n"
           "             greatest eclipse there and last contact in UT; the magnitude;\n"
           "             the share of the Sun's disc covered; the altitude of the Sun\n"
           "             or the Moon at greatest eclipse in degrees; and where the Sun\n"
           "             or the Moon rises or sets during the eclipse, when (- if not);\n"
           "             where the Sun is wholly covered or the Moon wholly inside it\n"
           "             there (total or annular), the second and third contacts in UT\n"
           "             to the second and the central phase's length in seconds\n"
           "  --eclipse-path DATE\n"
           "             the path of the total, annular or hybrid eclipse of the Sun\n"
           "             greatest on DATE (YYYY-MM-DD, UT), one row a minute: the\n"
           "             central line, its northern and southern limits (degrees north\n"
           "             and east), the path's width in km and the central phase's\n"
           "             length on the line in seconds\n"
           "  --eclipse-map DATE\n"
           "             a world map of the eclipse greatest on DATE (YYYY-MM-DD, UT),\n"
           "             an SVG picture on standard output: for a solar eclipse the\n"
           "             path of totality or annularity, the limits of the partial\n"
           "             eclipse, where it begins or ends at sunrise or sunset and the\n"
           "             point of greatest eclipse; for a lunar one where the Moon is\n"
           "             up at greatest eclipse and where it is on the horizon at each\n"
           "             contact; with --at LAT LON (degrees north and east) the place\n"
           "             marked. Coastlines and borders from Natural Earth\n"
           "  --apsides  one row a perigee or apogee: its instant in UT and the\n"
           "             distance between the centres of the Earth and the Moon in km\n"
           "Instants before 15 October 1582 carry Julian-calendar dates, as the\n"
           "window reads its days there.\n"
           "  --help     show this text\n"
           "  --version  show the version\n"
           "  --         end of options: what follows is FROM and TO\n";
}

std::optional<long double> parseDegrees(const std::string& text, long double limit)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Up to 18 significant digits: their whole number fits 64 bits exactly,
    // and one correctly rounded division by a power of ten gives the value.
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        any = true;
        if (digits == 0 && c == '0') {
            decimals += point;  // a leading zero counts only as a place
            continue;
        }
        if (++count > 18)
            return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        decimals += point;
    }
    if (!any || decimals > 27)
        return std::nullopt;
    long double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;  // exact up to 10^27
    long double value = static_cast<long double>(digits) / scale;
    if (negative)
        value = -value;
    if (!(value >= -limit && value <= limit))
        return std::nullopt;
    return value;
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

namespace {

// YYYY-MM-DD (the year 1 to 9999, of up to four digits), a day the
// calendar has.
bool parseDate(const std::string& text, Request& request, std::string& error)
{
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string::npos ? first : text.find('-', first + 1);
    const auto part = [&](std::size_t from, std::size_t to) {
        return text.substr(from, to - from);
    };
    const std::string year = part(0, first);
    const std::string month = second == std::string::npos ? "" : part(first + 1, second);
    const std::string day = second == std::string::npos ? "" : text.substr(second + 1);
    if (!allDigits(year) || year.size() > 4 || !allDigits(month) || month.size() > 2 ||
        !allDigits(day) || day.size() > 2) {
        error = quoted(text) + " is not a date such as 2026-08-12";
        return false;
    }
    request.year = std::stoi(year);
    request.month = std::stoi(month);
    request.day = std::stoi(day);
    if (request.year < 1 || request.year > 9999) {
        error = "year " + year + " is outside 1 to 9999";
        return false;
    }
    if (!runtime::isValidDate(request.year, request.month, request.day) ||
        (request.year == 1582 && request.month == 10 && request.day > 4 && request.day < 15)) {
        error = quoted(text) + " is not a day of the calendar";
        return false;
    }
    return true;
}

}  // namespace

std::optional<Request> parseArguments(const std::vector<std::string>& args, std::string& error)
{
    const auto fail = [&](std::string message) {
        error = std::move(message);
        return std::optional<Request>{};
    };
    static const std::string chooseOne =
        "choose one of --days, --instants, --ics, --rise-set, --eclipses, --eclipses-at, "
        "--eclipse-path, --eclipse-map and --apsides";
    Request request;
    std::vector<std::string> positional;
    std::size_t placeAt = 0;  // the arguments before the mode's option
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        if (arg == "--eclipse-path" || arg == "--eclipse-map") {
            if (request.kind != Request::Kind::Months)
                return fail(chooseOne);
            if (i + 1 >= args.size())
                return fail(arg + " needs DATE, the eclipse's date in UT (2026-08-12)");
            if (!parseDate(args[i + 1], request, error))
                return std::nullopt;
            request.kind =
                arg == "--eclipse-path" ? Request::Kind::EclipsePath : Request::Kind::EclipseMap;
            ++i;
            continue;
        }
        if (arg == "--at") {
            if (request.at)
                return fail("--at is given twice");
            const std::vector<std::string> place(
                args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, args.size())),
                args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, args.size())));
            if (!readPlace(place, "--at", request, error))
                return std::nullopt;
            request.at = true;
            i += 2;
            continue;
        }
        const auto mode = arg == "--days"          ? Request::Kind::Days
                          : arg == "--instants"    ? Request::Kind::Instants
                          : arg == "--ics"         ? Request::Kind::Calendar
                          : arg == "--rise-set"    ? Request::Kind::RiseSet
                          : arg == "--eclipses"    ? Request::Kind::Eclipses
                          : arg == "--eclipses-at" ? Request::Kind::EclipsesAt
                          : arg == "--apsides"     ? Request::Kind::Apsides
                                                   : Request::Kind::Months;
        if (mode != Request::Kind::Months) {
            if (request.kind != Request::Kind::Months && request.kind != mode)
                return fail(chooseOne);
            if (request.kind != mode)
                placeAt = positional.size();
            request.kind = mode;
        } else if (arg.size() > 1 && arg[0] == '-' && !numberLike(arg))
            return fail("unknown option " + quoted(arg));
        else
            positional.push_back(arg);
    }
    if (request.kind == Request::Kind::RiseSet || request.kind == Request::Kind::EclipsesAt) {
        const char* option =
            request.kind == Request::Kind::RiseSet ? "--rise-set" : "--eclipses-at";
        // The two arguments after the option, or, with fewer after it, the first two.
        if (positional.size() < placeAt + 2)
            placeAt = 0;
        const std::vector<std::string> place(
            positional.begin() + static_cast<std::ptrdiff_t>(placeAt),
            positional.begin() +
                static_cast<std::ptrdiff_t>(std::min(placeAt + 2, positional.size())));
        if (!readPlace(place, option, request, error))
            return std::nullopt;
        positional.erase(positional.begin() + static_cast<std::ptrdiff_t>(placeAt),
                         positional.begin() + static_cast<std::ptrdiff_t>(placeAt + 2));
    }
    if (request.at && request.kind != Request::Kind::EclipseMap)
        return fail("--at LAT LON is for --eclipse-map only");
    if (request.kind == Request::Kind::EclipsePath || request.kind == Request::Kind::EclipseMap) {
        if (!positional.empty())
            return fail(
                std::string("too many arguments: ") +
                (request.kind == Request::Kind::EclipsePath ? "--eclipse-path" : "--eclipse-map") +
                " takes one DATE");
        return request;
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

}  // namespace almanac
