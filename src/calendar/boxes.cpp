#include "calendar/boxes.h"

#include "calendar/calendar.h"
#include "ephemeris/timescale.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace calendar {

using constants::minutesPerDay;
using ephemeris::PhaseInstant;

int localBoxDay(ephemeris::PhaseKind kind, int year, int month,
                const std::function<int(std::int64_t)>& offsetMinutes)
{
    const DaySpan span = monthSpan(year, month);
    const std::int64_t from = span.first * minutesPerDay;
    const std::int64_t to = span.end * minutesPerDay;
    // A zone is less than a day from UT: every instant whose local time can
    // fall in the month is within a day of it.
    int shown = 0;
    for (const PhaseInstant& p :
         ephemeris::phaseInstants(from - minutesPerDay, to + minutesPerDay)) {
        if (p.kind != kind)
            continue;
        const std::int64_t local = p.minute + offsetMinutes(p.minute);
        if (local < from || local >= to)
            continue;
        shown = civilDateIn(ephemeris::dayOfMinute(local), year, month)
                    .day;  // the later of two, as in UT
    }
    return shown;
}

BoxInstants boxInstants(ephemeris::PhaseKind kind, int year, int month, int boxDay)
{
    const DaySpan span = monthSpan(year, month);
    const std::int64_t from = span.first * minutesPerDay;
    const std::int64_t to = span.end * minutesPerDay;
    BoxInstants box;
    for (const PhaseInstant& p : ephemeris::phaseInstants(from, to))
        if (p.kind == kind)
            box.instants.push_back(p);
    if (boxDay > 0) {
        // The box's day comes from the window's own model, which may put a
        // phase near the month's edge on the other side of it.
        const PhaseInstant near = ephemeris::nearestPhase(
            kind, dayNumber(boxDay, month, year) * minutesPerDay + minutesPerDay / 2);
        if (std::find(box.instants.begin(), box.instants.end(), near) == box.instants.end()) {
            box.instants.push_back(near);
            std::sort(
                box.instants.begin(), box.instants.end(),
                [](const PhaseInstant& a, const PhaseInstant& b) { return a.minute < b.minute; });
        }
        return box;
    }
    if (!box.instants.empty())
        return box;
    box.beforeAfter = true;
    // A phase of each kind comes every 29.5 days, give or take a few hours.
    const std::int64_t margin = 40 * minutesPerDay;
    std::optional<PhaseInstant> before, after;
    for (const PhaseInstant& p : ephemeris::phaseInstants(from - margin, from))
        if (p.kind == kind)
            before = p;
    for (const PhaseInstant& p : ephemeris::phaseInstants(to, to + margin))
        if (p.kind == kind) {
            after = p;
            break;
        }
    assert(before && after);
    box.instants = {before.value(), after.value()};
    return box;
}

bool isBlueMoon(const PhaseInstant& full,
                const std::function<std::int64_t(std::int64_t)>& localMinute)
{
    const auto monthOf = [&](const PhaseInstant& p) {
        const CivilDate d =
            civilDate(ephemeris::dayOfMinute(localMinute ? localMinute(p.minute) : p.minute));
        return d.year * 12 + d.month;
    };
    return monthOf(full) ==
           monthOf(ephemeris::phaseInstant(full.lunation - 1, ephemeris::FullMoon));
}

}  // namespace calendar
