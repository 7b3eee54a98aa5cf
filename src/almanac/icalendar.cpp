// The almanac's calendar file (--ics, RFC 5545): the principal phases and the
// eclipses of the months as events that any calendar program reads, their
// descriptions in English.
#include "almanac/almanac.h"
#include "almanac/arguments.h"
#include "almanac/rows.h"
#include "almanac/names.h"

#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/instants.h"
#include "runtime/constants.h"

#include <cmath>
#include <optional>
#include <string>

namespace almanac {

namespace {

using constants::minutesPerDay;
using ephemeris::PhaseInstant;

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

// A Full Moon's supermoon or micromoon (Nolle's rule) and blue moon (the
// month's second Full Moon in UT), as sentences for its description.
std::string fullMoonNotes(const PhaseInstant& full)
{
    std::string notes;
    const ephemeris::FullMoonSize size = ephemeris::fullMoonSize(full);
    const auto km = [](long double v) {
        const std::string digits = fixed(v, 0);
        return digits.substr(0, digits.size() - 3) + "," + digits.substr(digits.size() - 3);
    };
    if (size.size == ephemeris::MoonSize::Supermoon)
        notes += " A supermoon: " + km(size.distanceKm) +
                 " km from the Earth, within 10 % of the way from its perigee distance (" +
                 km(size.perigeeKm) + " km) to its apogee distance.";
    else if (size.size == ephemeris::MoonSize::Micromoon)
        notes += " A micromoon: " + km(size.distanceKm) +
                 " km from the Earth, within 10 % of the way from its apogee distance (" +
                 km(size.apogeeKm) + " km) to its perigee distance.";
    if (calendar::isBlueMoon(full))
        notes += " A blue moon: the second Full Moon of the month in UT.";
    return notes;
}

}  // namespace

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
        const std::string name(phaseName(p.kind));
        const Clock c = clockOf(p.minute);
        const long long deltaT = std::llround((p.jde - p.jdUT) * 86400.0L);
        std::string description = name + " at " + padded(c.hour, 2) + ":" + padded(c.minute, 2) +
                                  " UT, to the nearest minute (Meeus's phase algorithm, "
                                  "\u0394T " +
                                  std::to_string(deltaT) + " s, Espenak and Meeus).";
        if (p.kind == ephemeris::FullMoon)
            description += fullMoonNotes(p);
        // The file's dates are Gregorian, as every reader takes them; the
        // date the window shows before the reform goes in the text.
        Clock start = c;
        if (p.minute / minutesPerDay < constants::firstGregorianDay) {
            description += " Julian calendar: " + longDate(c.date) + ".";
            start.date = calendar::gregorianDate(p.minute / minutesPerDay);
        }
        contentLine(w, "BEGIN:VEVENT");
        contentLine(w, "UID:lunation" + std::to_string(p.lunation) + "-" +
                           ephemeris::phaseCodes(p.kind).slug + "@selenarium");
        contentLine(w, "DTSTAMP:" + stamp);
        contentLine(w, "DTSTART:" + basicDateTime(start));
        contentLine(w, "DURATION:PT0S");
        contentLine(w, "SUMMARY:" + name);
        contentLine(w, "DESCRIPTION:" + escaped(description));
        contentLine(w, "TRANSP:TRANSPARENT");
        contentLine(w, "END:VEVENT");
    });
    ephemeris::forEachEclipse(range.from, range.to, [&](const ephemeris::Eclipse& e) {
        Clock c = clockOf(e.minute);
        const bool lunar = ephemeris::isLunar(e.kind);
        std::string description = eclipseDescription(e);
        if (e.minute / minutesPerDay < constants::firstGregorianDay) {
            description += " Julian calendar: " + longDate(c.date) + ".";
            c.date = calendar::gregorianDate(e.minute / minutesPerDay);
        }
        contentLine(w, "BEGIN:VEVENT");
        contentLine(w, "UID:lunation" + std::to_string(e.lunation) +
                           (lunar ? "-lunar-eclipse" : "-solar-eclipse") + "@selenarium");
        contentLine(w, "DTSTAMP:" + stamp);
        contentLine(w, "DTSTART:" + basicDateTime(c));
        contentLine(w, "DURATION:PT0S");
        contentLine(w, "SUMMARY:" + escaped(std::string(eclipseTitle(e.kind)) + ", magnitude " +
                                            fixed(e.magnitude, 3)));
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
