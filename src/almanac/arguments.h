// The almanac's command line: what it asks for, read from the arguments,
// its usage text, and the quoting its error messages use.
#pragma once

#include "ephemeris/sky.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

struct YearMonth {
    int year = 0;
    int month = 0;
    friend auto operator<=>(const YearMonth&, const YearMonth&) = default;
};

struct Request {
    enum class Kind {
        Months,
        Days,
        Instants,
        Calendar,
        RiseSet,
        Eclipses,
        EclipsesAt,
        EclipsePath,
        EclipseMap,
        Apsides,
        Help,
        Version
    } kind = Kind::Months;
    YearMonth from;
    YearMonth to;
    // The place of --rise-set and --eclipses-at.
    ephemeris::Place place;
    // The UT date of --eclipse-path and --eclipse-map, as the window names its days.
    int year = 0, month = 0, day = 0;
    // --eclipse-map's --at LAT LON, in latitude and longitude.
    bool at = false;
};

// Parses the arguments after the program name. On failure returns nothing
// and sets `error` to a one-line explanation.
std::optional<Request> parseArguments(const std::vector<std::string>& args, std::string& error);

// "2024-03" style argument; `last` picks December for a bare year at the end of a range.
std::optional<YearMonth> parseYearMonth(const std::string& text, bool last, std::string& error);

// A signed decimal number of degrees (-33.87, +151.2, 13, .5, 52.) within
// [-limit, limit], as --rise-set and --eclipses-at read their places; the
// value is the nearest extended number to the decimal, the same on every
// platform. Nothing for any other text.
std::optional<long double> parseDegrees(const std::string& text, long double limit);

std::string usage();

// An argument as an error message may show it: in single quotes, on one line,
// with control characters, invalid UTF-8 and invisible layout controls
// written as escapes (\n, \x1b, \u202e), a quote or backslash inside as \' or
// \\, and cut after `limit` characters, saying how long it was:
// 'aaaa'... (131072 bytes).
std::string quoted(std::string_view arg, std::size_t limit = 40);

}  // namespace almanac
