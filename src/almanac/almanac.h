// selenarium-almanac: the principal phases of a range of months, or the
// readout of every day, as tab-separated text.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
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
        Help,
        Version
    } kind = Kind::Months;
    YearMonth from;
    YearMonth to;
    // --rise-set's place, degrees, north and east positive.
    long double latitude = 0;
    long double longitude = 0;
};

// Parses the arguments after the program name. On failure returns nothing
// and sets `error` to a one-line explanation.
std::optional<Request> parseArguments(const std::vector<std::string>& args, std::string& error);

// "2024-03" style argument; `last` picks December for a bare year at the end of a range.
std::optional<YearMonth> parseYearMonth(const std::string& text, bool last, std::string& error);

class Output;
void writeMonths(Output& out, YearMonth from, YearMonth to);
void writeDays(Output& out, YearMonth from, YearMonth to);
// Every principal phase whose UT instant falls in the months, to the minute.
void writeInstants(Output& out, YearMonth from, YearMonth to);
// The same phases as an iCalendar file; `stampSeconds` (since 1970, UTC) is its DTSTAMP.
void writeCalendar(Output& out, YearMonth from, YearMonth to, long long stampSeconds);

// Every moonrise, transit and moonset at the place whose UT instant, to the
// minute, falls in the months.
void writeRiseSet(Output& out, YearMonth from, YearMonth to, long double latitude,
                  long double longitude);

// A signed decimal number of degrees (-33.87, +151.2, 13, .5) within
// [-limit, limit]; the value is the nearest extended number to the decimal,
// the same on every platform. Nothing for any other text.
std::optional<long double> parseDegrees(const std::string& text, long double limit);

// DTSTAMP: SOURCE_DATE_EPOCH when set (`text` non-null), else `now`. On a
// malformed value or one outside years 1970 to 9999 returns nothing and sets `error`.
std::optional<long long> calendarStamp(const char* text, long long now, std::string& error);

std::string usage();

// The whole command: returns the exit status, 0, 1 when the output could not
// be written (one line on `err` says why, unless the reader went away) or 2
// for a bad argument.
int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// run() on the standard streams, then the checked close of standard output.
int runOnStandardStreams(const std::vector<std::string>& args);

}  // namespace almanac
