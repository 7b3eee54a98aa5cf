// The almanac's eclipse rows: every eclipse of the months (--eclipses), those
// seen from a place with their local circumstances (--eclipses-at), and the
// path of a central eclipse of the Sun (--eclipse-path).
#include "almanac/almanac.h"
#include "almanac/rows.h"

#include "calendar/calendar.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/shadow.h"
#include "ephemeris/timescale.h"
#include "runtime/constants.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace almanac {

using constants::minutesPerDay;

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

}  // namespace almanac
