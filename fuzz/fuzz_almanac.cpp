// The input, split at newlines, is the almanac's command line. Whatever it
// holds, parsing gives a request or a one-line error, FROM and TO read as
// the documented forms say (with --eclipses-at's place), and running it (for
// ranges small enough to be quick) exits with 0 or 2 without anything escaping
// (a path's date without a central eclipse: 2, and one line on what is missing).
#include "almanac/almanac.h"
#include "fuzz/reference.h"
#include "runtime/runtime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_almanac: %s\n", what);
    std::abort();
}

std::vector<std::string> split(const std::string& input)
{
    std::vector<std::string> args;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = input.find('\n', start);
        args.push_back(input.substr(start, nl - start));
        if (nl == std::string::npos || args.size() == 16)
            return args;
        start = nl + 1;
    }
}

// A signed decimal as --rise-set and --eclipses-at read LAT and LON: a sign, digits with at
// most one point, at most 18 digits after the leading zeros and 27 after the
// point; its value, when within `limit`.
std::optional<long double> decimal(const std::string& a, long double limit)
{
    const std::size_t body = (!a.empty() && (a[0] == '+' || a[0] == '-')) ? 1 : 0;
    const std::string rest = a.substr(body);
    const std::size_t point = rest.find('.');
    if (rest.find_first_not_of("0123456789.") != std::string::npos ||
        (point != std::string::npos && rest.find('.', point + 1) != std::string::npos) ||
        rest.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    std::string digits = rest;
    std::erase(digits, '.');
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::size_t significant =
        firstNonZero == std::string::npos ? 0 : digits.size() - firstNonZero;
    const std::size_t decimals = point == std::string::npos ? 0 : rest.size() - point - 1;
    if (significant > 18 || decimals > 27)
        return std::nullopt;
    const long double v = std::strtold(a.c_str(), nullptr);
    if (!(v >= -limit && v <= limit))
        return std::nullopt;
    return v;
}

bool isOption(const std::string& a)
{
    if (a == "--help" || a == "-h" || a == "--version" || a == "--days" || a == "--instants" ||
        a == "--ics" || a == "--rise-set" || a == "--eclipses" || a == "--apsides" ||
        a == "--eclipses-at" || a == "--eclipse-path")
        return true;
    // A minus before a digit or a point starts a (negative) number, never an option.
    return a.size() > 1 && a[0] == '-' && !(a[1] == '.' || (a[1] >= '0' && a[1] <= '9'));
}

// What the arguments ask for, read independently of the parser.
struct Expected {
    bool ok = false;
    almanac::Request::Kind kind = almanac::Request::Kind::Months;
    fuzzref::YearMonth from, to;
    double latitude = 0, longitude = 0;
    int year = 0, month = 0, day = 0;  // --eclipse-path's
};

// YYYY-MM-DD: three parts of one to four, one or two and one or two digits,
// a day of the calendar (none of 5 to 14 October 1582).
bool date(const std::string& a, Expected& e)
{
    std::vector<std::string> parts{""};
    for (const char c : a) {
        if (c == '-')
            parts.emplace_back();
        else if (c >= '0' && c <= '9')
            parts.back() += c;
        else
            return false;
    }
    if (parts.size() != 3 || parts[0].empty() || parts[0].size() > 4 || parts[1].empty() ||
        parts[1].size() > 2 || parts[2].empty() || parts[2].size() > 2)
        return false;
    e.year = std::atoi(parts[0].c_str());
    e.month = std::atoi(parts[1].c_str());
    e.day = std::atoi(parts[2].c_str());
    return runtime::isValidDate(e.year, e.month, e.day) &&
           !(e.year == 1582 && e.month == 10 && e.day >= 5 && e.day <= 14);
}

Expected expect(const std::vector<std::string>& args)
{
    Expected e;
    using Kind = almanac::Request::Kind;
    Kind mode = Kind::Months;
    std::vector<std::string> positional;
    std::size_t placeAt = 0;  // where LAT and LON stand among the positional arguments
    bool options = true;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (options && a == "--eclipse-path") {
            if (mode != Kind::Months || k + 1 >= args.size() || !date(args[k + 1], e))
                return e;
            mode = Kind::EclipsePath;
            ++k;
            continue;
        }
        if (!options || a == "--") {
            if (!options)
                positional.push_back(a);
            options = false;
            continue;
        }
        if (a == "--help" || a == "-h" || a == "--version") {
            e.ok = true;
            e.kind =
                a == "--version" ? almanac::Request::Kind::Version : almanac::Request::Kind::Help;
            return e;
        }
        const Kind asked = a == "--days"          ? Kind::Days
                           : a == "--instants"    ? Kind::Instants
                           : a == "--ics"         ? Kind::Calendar
                           : a == "--rise-set"    ? Kind::RiseSet
                           : a == "--eclipses"    ? Kind::Eclipses
                           : a == "--eclipses-at" ? Kind::EclipsesAt
                           : a == "--apsides"     ? Kind::Apsides
                                                  : Kind::Months;
        if (asked != Kind::Months) {
            if (mode != Kind::Months && mode != asked)
                return e;  // two modes
            if (mode != asked)
                placeAt = positional.size();
            mode = asked;
        } else if (isOption(a))
            return e;  // an unknown option stops the parse
        else
            positional.push_back(a);
    }
    if (mode == Kind::EclipsePath) {
        e.ok = positional.empty();
        e.kind = mode;
        return e;
    }
    if (mode == Kind::RiseSet || mode == Kind::EclipsesAt) {
        // The two after the option, or the first two where fewer follow it.
        if (positional.size() < placeAt + 2)
            placeAt = 0;
        if (positional.size() < placeAt + 2)
            return e;
        const auto at = positional.begin() + static_cast<std::ptrdiff_t>(placeAt);
        const auto latitude = decimal(at[0], 90);
        const auto longitude = decimal(at[1], 180);
        if (!latitude || !longitude)
            return e;
        e.latitude = static_cast<double>(*latitude);
        e.longitude = static_cast<double>(*longitude);
        positional.erase(at, at + 2);
    }
    if (positional.empty() || positional.size() > 2)
        return e;
    const auto from = fuzzref::parseYearMonth(positional.front(), false);
    const auto to = fuzzref::parseYearMonth(positional.back(), true);
    if (!from || !to)
        return e;
    if (to->year * 12 + to->month < from->year * 12 + from->month)
        return e;
    e.ok = true;
    e.kind = mode;
    e.from = *from;
    e.to = *to;
    return e;
}

long monthsIn(const almanac::Request& r)
{
    return (r.to.year * 12L + r.to.month) - (r.from.year * 12L + r.from.month) + 1;
}

std::string slurp(std::FILE* f)
{
    std::rewind(f);
    std::string s;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        s.append(buf, n);
    return s;
}

void check(const std::vector<std::string>& args)
{
    std::string error;
    const auto request = almanac::parseArguments(args, error);
    const Expected e = expect(args);
    if (request.has_value() != e.ok)
        fail(e.ok ? "valid arguments rejected" : "invalid arguments accepted");
    if (!request) {
        if (error.empty() || error.find('\n') != std::string::npos)
            fail("the error is not one line");
    } else {
        if (request->kind != e.kind)
            fail("another kind of request");
        const bool path = request->kind == almanac::Request::Kind::EclipsePath;
        const bool range = request->kind != almanac::Request::Kind::Help &&
                           request->kind != almanac::Request::Kind::Version && !path;
        if (path && (request->year != e.year || request->month != e.month || request->day != e.day))
            fail("DATE read otherwise");
        if (range && (request->from.year != e.from.year || request->from.month != e.from.month ||
                      request->to.year != e.to.year || request->to.month != e.to.month))
            fail("FROM or TO read otherwise");
        if ((request->kind == almanac::Request::Kind::EclipsesAt ||
             request->kind == almanac::Request::Kind::RiseSet) &&
            (std::abs(request->place.latitudeDegrees - e.latitude) > 1e-9 ||
             std::abs(request->place.longitudeDegrees - e.longitude) > 1e-9))
            fail("LAT or LON read otherwise");
        // The whole calendar takes seconds; small ranges keep the fuzzer fast
        // (a place's eclipses are the slowest, some milliseconds each).
        const long limit = request->kind == almanac::Request::Kind::Days         ? 2
                           : request->kind == almanac::Request::Kind::EclipsesAt ? 1
                                                                                 : 24;
        if (range && monthsIn(*request) > limit)
            return;
    }

    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!out || !err)
        fail("no temporary file");
    const int status = almanac::run(args, out, err);
    const std::string printed = slurp(out);
    const std::string complaint = slurp(err);
    std::fclose(out);
    std::fclose(err);
    // A path's date may have no central eclipse: status 2 and its line.
    const bool noPath = request && request->kind == almanac::Request::Kind::EclipsePath &&
                        status == 2 && printed.empty();
    if (status != (request && !noPath ? 0 : 2))
        fail("exit status is neither 0 for a request nor 2 for an error");
    if (request && !noPath ? !complaint.empty() : complaint.find('\n') != complaint.size() - 1)
        fail("standard error is not empty for a request, or not one line for an error");
    if (request && (request->kind == almanac::Request::Kind::Months ||
                    request->kind == almanac::Request::Kind::Days)) {
        long rows = -1;  // the header
        for (char c : printed)
            rows += c == '\n';
        long expectedRows = 0;
        const long first = request->from.year * 12L + request->from.month - 1;
        const long last = request->to.year * 12L + request->to.month - 1;
        for (long k = first; k <= last; ++k)
            expectedRows +=
                request->kind == almanac::Request::Kind::Days
                    ? runtime::daysInMonth(static_cast<int>(k / 12), static_cast<int>(k % 12) + 1)
                    : 1;
        if (rows != expectedRows)
            fail("not one row per month or day");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        check(split(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_almanac: escaped: %s\n", e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "fuzz_almanac: escaped: an unknown exception\n");
        std::abort();
    }
    return 0;
}
