// The almanac's instant forms: a table of UT instants, and the same phases as
// an iCalendar file (RFC 5545) for any calendar program.
#include "almanac/almanac.h"

#include "almanac/arguments.h"
#include "almanac/output.h"
#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/instants.h"
#include "ephemeris/shadow.h"
#include "ephemeris/sky.h"
#include "ephemeris/timescale.h"
#include "runtime/constants.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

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

// 2026-12-24T01:28Z
void writeMinute(Output& w, std::int64_t minute)
{
    const Clock c = clockOf(minute);
    w.padded(c.date.year, 4) << '-';
    w.padded(c.date.month, 2) << '-';
    w.padded(c.date.day, 2) << 'T';
    w.padded(c.hour, 2) << ':';
    w.padded(c.minute, 2) << 'Z';
}

// 2024-04-08T18:40:39Z
void writeSecond(Output& w, std::int64_t second)
{
    const Clock c = clockOf(second / 60);
    w.padded(c.date.year, 4) << '-';
    w.padded(c.date.month, 2) << '-';
    w.padded(c.date.day, 2) << 'T';
    w.padded(c.hour, 2) << ':';
    w.padded(c.minute, 2) << ':';
    w.padded(static_cast<int>(second % 60), 2) << 'Z';
}

void writeMinuteOf(Output& w, long double jdUT)
{
    if (std::isnan(jdUT)) {
        w << '-';
        return;
    }
    writeMinute(w, ephemeris::roundedMinute(jdUT));
}

// `v` rounded to `decimals` places, as "-0.3773": the same digits everywhere,
// whatever the C library's printf does with an extended value.
std::string fixed(long double v, int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long n = std::llround(std::fabs(v) * static_cast<long double>(scale));
    std::string text;
    if (v < 0 && n != 0)
        text += '-';
    text += std::to_string(n / scale);
    if (decimals > 0) {
        text += '.';
        text += padded(n % scale, decimals);
    }
    return text;
}

std::string hoursMinutes(long double jdUT)
{
    const Clock c = clockOf(ephemeris::roundedMinute(jdUT));
    return padded(c.hour, 2) + ":" + padded(c.minute, 2);
}

std::string degreesText(long double v, const char* positive, const char* negative)
{
    return fixed(std::fabs(v), 1) + "\u00b0 " + (v < 0 ? negative : positive);
}

std::string eclipseDescription(const ephemeris::Eclipse& e)
{
    std::string text = std::string(ephemeris::eclipseTitle(e.kind)) + ", greatest at " +
                       hoursMinutes(e.jdUT) + " UT";
    if (ephemeris::isLunar(e.kind)) {
        text += e.kind == ephemeris::EclipseKind::LunarPenumbral
                    ? ", penumbral magnitude " + fixed(e.penumbralMagnitude, 4)
                    : ", umbral magnitude " + fixed(e.umbralMagnitude, 4) + ", penumbral " +
                          fixed(e.penumbralMagnitude, 4);
        text += ", gamma " + fixed(e.gamma, 4) + ". Contacts (UT):";
        const ephemeris::LunarContacts c = ephemeris::lunarContacts(e);
        const std::pair<const char*, long double> contacts[] = {
            {"P1", c.p1}, {"U1", c.u1}, {"U2", c.u2}, {"U3", c.u3}, {"U4", c.u4}, {"P4", c.p4}};
        const char* separator = " ";
        for (const auto& [name, t] : contacts)
            if (!std::isnan(t)) {
                text += separator + std::string(name) + " " + hoursMinutes(t);
                separator = ", ";
            }
        text += ".";
    } else {
        text += " at " + degreesText(e.latitude, "N", "S") + ", " +
                degreesText(e.longitude, "E", "W") + ", magnitude " + fixed(e.magnitude, 4) +
                ", gamma " + fixed(e.gamma, 4) + ".";
    }
    return text;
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

void writeInstants(Output& w, YearMonth from, YearMonth to)
{
    w << "phase\tinstant_ut";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachPhaseInstant(range.from, range.to, [&](const PhaseInstant& p) {
        w << phaseNames(p.kind).code << '\t';
        writeMinute(w, p.minute);
        w.endRow();
    });
}

void writeEclipses(Output& w, YearMonth from, YearMonth to)
{
    w << "eclipse\tpeak_ut\tmagnitude\tpenumbral_magnitude\tgamma\tp1_ut\tu1_ut\tu2_ut\tu3_ut"
         "\tu4_ut\tp4_ut\tlatitude\tlongitude";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachEclipse(range.from, range.to, [&](const ephemeris::Eclipse& e) {
        w << ephemeris::eclipseKindName(e.kind) << '\t';
        writeMinute(w, e.minute);
        w << '\t' << fixed(e.magnitude, 4) << '\t';
        if (ephemeris::isLunar(e.kind)) {
            const ephemeris::LunarContacts c = ephemeris::lunarContacts(e);
            w << fixed(e.penumbralMagnitude, 4) << '\t' << fixed(e.gamma, 4);
            for (const long double t : {c.p1, c.u1, c.u2, c.u3, c.u4, c.p4}) {
                w << '\t';
                writeMinuteOf(w, t);
            }
            w << "\t-\t-";
        } else {
            w << "-\t" << fixed(e.gamma, 4) << "\t-\t-\t-\t-\t-\t-\t" << fixed(e.latitude, 1)
              << '\t' << fixed(e.longitude, 1);
        }
        w.endRow();
    });
}

void writeEclipsesAt(Output& w, YearMonth from, YearMonth to, const ephemeris::Place& place)
{
    w << "eclipse\tpeak_ut\tseen\tfirst_contact_ut\tgreatest_ut\tlast_contact_ut\tmagnitude"
         "\tobscuration\taltitude\trises_ut\tsets_ut\tsecond_contact_ut\tthird_contact_ut"
         "\tcentral_duration_s";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachEclipse(range.from, range.to, [&](const ephemeris::Eclipse& e) {
        if (ephemeris::isLunar(e.kind)) {
            const ephemeris::LunarEclipseSeen s = ephemeris::lunarEclipseSeen(e, place);
            if (s.visibility == ephemeris::LunarEclipseSeen::Visibility::None)
                return;
            const ephemeris::LunarContacts c = ephemeris::lunarContacts(e);
            w << ephemeris::eclipseKindName(e.kind) << '\t';
            writeMinute(w, e.minute);
            w << '\t'
              << (s.visibility == ephemeris::LunarEclipseSeen::Visibility::Fully ? "fully"
                                                                                 : "partly")
              << '\t';
            writeMinuteOf(w, c.p1);
            w << '\t';
            writeMinuteOf(w, c.greatest);
            w << '\t';
            writeMinuteOf(w, c.p4);
            w << '\t' << fixed(e.magnitude, 4) << "\t-\t" << fixed(s.altitudeAtGreatest, 1) << '\t';
            writeMinuteOf(w, s.moonrise);
            w << '\t';
            writeMinuteOf(w, s.moonset);
            w << "\t-\t-\t-";
            w.endRow();
            return;
        }
        const ephemeris::SolarEclipseSeen s = ephemeris::solarEclipseSeen(e, place);
        if (!s.seen)
            return;
        const std::string_view kind = ephemeris::eclipseKindName(s.kind);
        w << ephemeris::eclipseKindName(e.kind) << '\t';
        writeMinute(w, e.minute);
        w << '\t' << kind.substr(kind.find('_') + 1) << '\t';
        writeMinuteOf(w, s.c1);
        w << '\t';
        writeMinuteOf(w, s.greatest);
        w << '\t';
        writeMinuteOf(w, s.c4);
        w << '\t' << fixed(s.magnitude, 4) << '\t' << fixed(s.obscuration, 4) << '\t'
          << fixed(s.sunAltitude, 1) << '\t';
        writeMinuteOf(w, s.sunrise);
        w << '\t';
        writeMinuteOf(w, s.sunset);
        if (s.centralSeen) {
            // The duration between the contacts as written, so that the
            // three figures agree.
            const std::int64_t c2 = ephemeris::roundedSecond(s.c2),
                               c3 = ephemeris::roundedSecond(s.c3);
            w << '\t';
            writeSecond(w, c2);
            w << '\t';
            writeSecond(w, c3);
            w << '\t';
            w.number(c3 - c2);
        } else {
            w << "\t-\t-\t-";
        }
        w.endRow();
    });
}

std::optional<std::string> writeEclipsePath(Output& w, int year, int month, int day)
{
    const std::int64_t first = calendar::dayNumber(day, month, year) * minutesPerDay;
    const std::vector<ephemeris::Eclipse> found = ephemeris::eclipses(first, first + minutesPerDay);
    const ephemeris::Eclipse* central = nullptr;
    for (const ephemeris::Eclipse& e : found)
        if (e.kind == ephemeris::EclipseKind::SolarTotal ||
            e.kind == ephemeris::EclipseKind::SolarAnnular ||
            e.kind == ephemeris::EclipseKind::SolarHybrid)
            central = &e;
    const std::string date = padded(year, 4) + "-" + padded(month, 2) + "-" + padded(day, 2);
    if (!central)
        return "no total, annular or hybrid eclipse of the Sun is greatest on " + date + " (UT)";
    const std::vector<ephemeris::PathPoint> path = ephemeris::eclipsePath(*central);
    if (path.empty())
        return "the shadow's axis of the eclipse of " + date + " misses the Earth";
    w << "instant_ut\tlatitude\tlongitude\tnorth_latitude\tnorth_longitude\tsouth_latitude"
         "\tsouth_longitude\twidth_km\tduration_s";
    w.endRow();
    const auto point = [&](const std::optional<ephemeris::GroundPoint>& g) {
        if (g)
            w << '\t' << fixed(g->latitude, 3) << '\t' << fixed(g->longitude, 3);
        else
            w << "\t-\t-";
    };
    for (const ephemeris::PathPoint& p : path) {
        writeMinute(w, p.minute);
        point(p.centre);
        point(p.north);
        point(p.south);
        w << '\t' << (std::isnan(p.widthKm) ? std::string("-") : fixed(p.widthKm, 1)) << '\t'
          << (std::isnan(p.durationS) ? std::string("-") : fixed(p.durationS, 0));
        w.endRow();
    }
    return std::nullopt;
}

void writeApsides(Output& w, YearMonth from, YearMonth to)
{
    w << "apsis\tinstant_ut\tdistance_km";
    w.endRow();
    const MinuteRange range = minutesOf(from, to);
    ephemeris::forEachApsis(range.from, range.to, [&](const ephemeris::Apsis& a) {
        w << (a.kind == ephemeris::ApsisKind::Perigee ? "perigee" : "apogee") << '\t';
        writeMinute(w, a.minute);
        w << '\t' << fixed(a.distanceKm, 0);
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
        contentLine(w, "SUMMARY:" + escaped(std::string(ephemeris::eclipseTitle(e.kind)) +
                                            ", magnitude " + fixed(e.magnitude, 3)));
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
