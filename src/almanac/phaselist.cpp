// The almanac's instant forms: a table of UT instants, and the same phases as
// an iCalendar file (RFC 5545) for any calendar program.
#include "almanac/almanac.h"

#include "almanac/arguments.h"
#include "almanac/output.h"
#include "calendar/calendar.h"
#include "ephemeris/instants.h"
#include "runtime/constants.h"

#include <cmath>
#include <string>

namespace almanac {

namespace {

using constants::minutesPerDay;
using ephemeris::PhaseInstant;
using ephemeris::phaseNames;
using ephemeris::PhaseNames;

// The minutes of the months FROM to TO as the window reads their days.
struct MinuteRange {
    std::int64_t from;
    std::int64_t to;
};
MinuteRange minutesOf(YearMonth from, YearMonth to)
{
    const int nextMonth = to.month % 12 + 1;
    const int nextYear = to.year + to.month / 12;
    return {calendar::dayNumber(1, from.month, from.year) * minutesPerDay,
            calendar::dayNumber(1, nextMonth, nextYear) * minutesPerDay};
}

struct Clock {
    calendar::CivilDate date;
    int hour, minute;
};
Clock clockOf(std::int64_t minute)
{
    const std::int64_t inDay = minute % minutesPerDay;
    return {calendar::civilDate(minute / minutesPerDay), static_cast<int>(inDay / 60),
            static_cast<int>(inDay % 60)};
}

std::string padded(long long v, int width)
{
    std::string digits = std::to_string(v);
    return std::string(digits.size() < static_cast<std::size_t>(width)
                           ? static_cast<std::size_t>(width) - digits.size()
                           : 0,
                       '0') +
           digits;
}

// "Monday, 1 October 1582"
std::string longDate(const calendar::CivilDate& d)
{
    static constexpr const char* weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    static constexpr const char* months[] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    return std::string(weekdays[d.weekday]) + ", " + std::to_string(d.day) + " " +
           months[d.month - 1] + " " + std::to_string(d.year);
}

// 20261224T012800Z
std::string basicDateTime(const Clock& c, int second = 0)
{
    return padded(c.date.year, 4) + padded(c.date.month, 2) + padded(c.date.day, 2) + 'T' +
           padded(c.hour, 2) + padded(c.minute, 2) + padded(second, 2) + 'Z';
}

// A content line, folded after 75 octets (never inside a UTF-8 sequence),
// ended with CRLF.
void contentLine(Output& w, std::string_view line)
{
    std::size_t limit = 75;
    while (line.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        w << line.substr(0, cut) << "\r\n ";
        line.remove_prefix(cut);
        limit = 74;  // the leading space counts
    }
    w << line;
    w.endRow("\r\n");
}

// TEXT value: backslash, semicolon, comma and newline escaped.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

void writeInstants(Output& w, YearMonth from, YearMonth to)
{
    w << "phase\tinstant_ut";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachPhaseInstant(range.from, range.to, [&](const PhaseInstant& p) {
        const Clock c = clockOf(p.minute);
        w << phaseNames(p.kind).code << '\t';
        w.padded(c.date.year, 4) << '-';
        w.padded(c.date.month, 2) << '-';
        w.padded(c.date.day, 2) << 'T';
        w.padded(c.hour, 2) << ':';
        w.padded(c.minute, 2) << 'Z';
        w.endRow();
    });
}

void writeCalendar(Output& w, YearMonth from, YearMonth to, long long stampSeconds)
{
    contentLine(w, "BEGIN:VCALENDAR");
    contentLine(w, "VERSION:2.0");
    contentLine(w, "PRODID:-//Selenarium//selenarium-almanac " SELENARIUM_VERSION "//EN");
    contentLine(w, "X-WR-CALNAME:Phases of the Moon");

    const Clock stampClock = clockOf(
        (constants::unixEpochDay + stampSeconds / constants::secondsPerDay) * minutesPerDay +
        stampSeconds % constants::secondsPerDay / 60);
    const std::string stamp = basicDateTime(stampClock, static_cast<int>(stampSeconds % 60));
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachPhaseInstant(range.from, range.to, [&](const PhaseInstant& p) {
        const PhaseNames& names = phaseNames(p.kind);
        const Clock c = clockOf(p.minute);
        const long long deltaT = std::llround((p.jde - p.jdUT) * 86400.0L);
        std::string description = std::string(names.name) + " at " + padded(c.hour, 2) + ":" +
                                  padded(c.minute, 2) +
                                  " UT, to the nearest minute (Meeus's phase algorithm, "
                                  "\u0394T " +
                                  std::to_string(deltaT) + " s, Espenak and Meeus).";
        // The file's dates are Gregorian, as every reader takes them; the
        // date the window shows before the reform goes in the text.
        Clock start = c;
        if (p.minute / minutesPerDay < constants::firstGregorianDay) {
            description += " Julian calendar: " + longDate(c.date) + ".";
            start.date = calendar::gregorianDate(p.minute / minutesPerDay);
        }
        contentLine(w, "BEGIN:VEVENT");
        contentLine(w,
                    "UID:lunation" + std::to_string(p.lunation) + "-" + names.slug + "@selenarium");
        contentLine(w, "DTSTAMP:" + stamp);
        contentLine(w, "DTSTART:" + basicDateTime(start));
        contentLine(w, "DURATION:PT0S");
        contentLine(w, std::string("SUMMARY:") + names.name);
        contentLine(w, "DESCRIPTION:" + escaped(description));
        contentLine(w, "TRANSP:TRANSPARENT");
        contentLine(w, "END:VEVENT");
    });
    contentLine(w, "END:VCALENDAR");
}

std::optional<long long> calendarStamp(const char* text, long long now, std::string& error,
                                       std::string& notice)
{
    // 9999-12-31T23:59:59Z, the last second DTSTAMP's four-digit year can hold.
    constexpr long long last = 253402300799;
    if (!text) {
        if (now >= 0 && now <= last)
            return now;
        notice = std::string("the system clock reads ") +
                 (now < 0 ? "before 1970; DTSTAMP is 19700101T000000Z"
                          : "after 9999; DTSTAMP is 99991231T235959Z") +
                 ", the nearest time it can hold (set SOURCE_DATE_EPOCH to choose one)";
        return now < 0 ? 0 : last;
    }
    const std::string_view value(text);
    long long seconds = 0;
    const bool digits = !value.empty() && value.size() <= 12 &&
                        value.find_first_not_of("0123456789") == std::string_view::npos;
    if (digits)
        seconds = std::stoll(std::string(value));
    if (!digits || seconds > last) {
        error = "SOURCE_DATE_EPOCH " + quoted(value) +
                " is not a count of seconds since 1970 up to the end of year 9999";
        return std::nullopt;
    }
    return seconds;
}

}  // namespace almanac
