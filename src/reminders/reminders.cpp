#include "reminders/reminders.h"

#include "calendar/boxes.h"
#include "calendar/months.h"
#include "calendar/readout.h"
#include "ephemeris/apsides.h"
#include "ephemeris/timescale.h"

#include <algorithm>
#include <cmath>

namespace reminders {

namespace {

// The longest lead a rule allows: 72 hours before, the evening before at
// most a day.
constexpr std::int64_t longestLead = 72 * 60;
// Longer than the longest gap between two principal phases of any kind.
constexpr std::int64_t searchSpan = 45 * constants::minutesPerDay;
// An eclipse's start seen from a place lies within hours of its syzygy,
// before it or (a solar one seen at sunrise) after it: well within a day.
constexpr std::int64_t eclipseSpan = constants::minutesPerDay;
// Longer than a place waits for a lunar eclipse above its horizon.
constexpr std::int64_t rareSearchLimit = 30 * 366 * constants::minutesPerDay;

// The later of two instants, either of which may be NaN (not happening).
long double later(long double a, long double b) { return std::isnan(b) || b <= a ? a : b; }

// When the eclipse begins for the rule's place, if it is seen there at all.
std::optional<std::int64_t> eclipseStart(const ephemeris::Eclipse& e,
                                         const std::optional<ephemeris::Place>& place)
{
    if (ephemeris::isLunar(e.kind)) {
        const long double p1 = ephemeris::lunarContacts(e).p1;
        if (!place)
            return ephemeris::roundedMinute(p1);
        const ephemeris::LunarEclipseSeen seen = ephemeris::lunarEclipseSeen(e, *place);
        if (seen.visibility == ephemeris::LunarEclipseSeen::Visibility::None)
            return std::nullopt;
        return ephemeris::roundedMinute(later(p1, seen.moonrise));
    }
    // A solar eclipse has no start of its own: each place has its contacts.
    if (!place)
        return e.minute;
    const ephemeris::SolarEclipseSeen seen = ephemeris::solarEclipseSeen(e, *place);
    if (!seen.seen)
        return std::nullopt;
    return ephemeris::roundedMinute(later(seen.c1, seen.sunrise));
}

}  // namespace

std::int64_t dueMinute(const Rule& rule, const ephemeris::PhaseInstant& phase, const Offset& offset)
{
    return dueMinute(rule, phase.minute, offset);
}

std::int64_t dueMinute(const Rule& rule, std::int64_t instant, const Offset& offset)
{
    switch (rule.when) {
    case When::AtInstant:
        return instant;
    case When::HoursBefore:
        return instant - std::int64_t(std::clamp(rule.hoursBefore, 1, 72)) * 60;
    case When::EveningBefore:
        break;
    }
    const std::int64_t local = instant + offset(instant);
    const std::int64_t day = ephemeris::dayOfMinute(local);
    std::int64_t wanted = day * constants::minutesPerDay + std::clamp(rule.eveningMinute, 0, 1439);
    if (wanted >= local)
        wanted -= constants::minutesPerDay;
    // The offset where the wanted minute falls, which a clock change between
    // it and the phase makes differ from the phase's.
    std::int64_t ut = wanted - offset(wanted - offset(instant));
    if (ut + offset(ut) != wanted)
        ut = wanted - offset(ut);
    return std::min(ut, instant);
}

std::optional<Reminder> reminderOf(const Rule& rule, const ephemeris::PhaseInstant& phase,
                                   const Offset& offset)
{
    Reminder r;
    r.phase = phase;
    r.from = phase.minute;
    bool wanted = rule.wants(phase.kind);
    if (rule.eclipses && (phase.kind == ephemeris::NewMoon || phase.kind == ephemeris::FullMoon))
        if (const std::optional<ephemeris::Eclipse> e =
                ephemeris::eclipseAt(phase.lunation, phase.kind))
            if (const std::optional<std::int64_t> start = eclipseStart(*e, rule.place)) {
                r.eclipse = e->kind;
                // Told before the eclipse, however the phase falls within it.
                r.from = std::min(*start, phase.minute);
                wanted = true;
            }
    if (phase.kind == ephemeris::FullMoon) {
        if (rule.supermoons &&
            ephemeris::fullMoonSize(phase).size == ephemeris::MoonSize::Supermoon)
            wanted = r.supermoon = true;
        if (rule.blueMoons && calendar::isBlueMoon(phase, [&](std::int64_t utMinute) {
                return utMinute + offset(utMinute);
            }))
            wanted = r.blueMoon = true;
    }
    if (!wanted)
        return std::nullopt;
    r.minute = dueMinute(rule, r.from, offset);
    return r;
}

std::vector<Reminder> remindersBetween(const Rule& rule, std::int64_t from, std::int64_t to,
                                       const Offset& offset)
{
    std::vector<Reminder> out;
    if (!rule.any() || to <= from)
        return out;
    ephemeris::forEachPhaseInstant(from - eclipseSpan, to + longestLead + eclipseSpan + 1,
                                   [&](const ephemeris::PhaseInstant& p) {
                                       if (const auto r = reminderOf(rule, p, offset);
                                           r && r->minute >= from && r->minute < to)
                                           out.push_back(*r);
                                   });
    std::sort(out.begin(), out.end(),
              [](const Reminder& a, const Reminder& b) { return a.minute < b.minute; });
    return out;
}

std::optional<Reminder> nextReminder(const Rule& rule, std::int64_t minute, const Offset& offset)
{
    if (!rule.any())
        return std::nullopt;
    // A reminder is never due after the instant it is timed from, which lies
    // within a day of its phase: the phase lies ahead too, or less than a day
    // back. Eclipses, supermoons and blue moons alone may be years apart: the
    // search goes on a stretch at a time.
    std::optional<Reminder> best;
    // A stretch is searched while one of its reminders could be due before the best found.
    for (std::int64_t start = minute + 1 - eclipseSpan;
         best ? start <= best->minute + longestLead + eclipseSpan
              : start < minute + rareSearchLimit;
         start += searchSpan)
        ephemeris::forEachPhaseInstant(
            start, start + searchSpan, [&](const ephemeris::PhaseInstant& p) {
                if (const auto r = reminderOf(rule, p, offset);
                    r && r->minute > minute && (!best || r->minute < best->minute))
                    best = *r;
            });
    return best;
}

Due dueReminders(const Rule& rule, std::int64_t now, std::int64_t shownUpTo, const Offset& offset)
{
    Due due;
    due.handledUpTo = std::max(shownUpTo, now);
    const std::int64_t from = std::max(shownUpTo + 1, now - missedLimit + 1);
    due.show = remindersBetween(rule, from, now + 1, offset);
    return due;
}

TodaysMoon todaysMoon(int year, int month, int day, std::int64_t now)
{
    TodaysMoon moon;
    ephemeris::Lunar lunar;
    const auto y = std::uint16_t(year);
    const auto m = std::uint16_t(month);
    // The phase boxes of the month, which the window's phase name is judged against.
    const ephemeris::PrincipalPhases boxes = calendar::monthPhases(lunar, year, month);
    const calendar::Readout readout =
        calendar::computeReadout(lunar, std::uint16_t(day), m, y, calendar::boxText(boxes.newMoon),
                                 calendar::boxText(boxes.fullMoon));
    moon.picture = readout.picture;
    moon.naming = readout.naming;
    lunar.JD = double(ephemeris::jdOfMinute(now));
    lunar.CalculateV();
    moon.litNow = calendar::illuminatedPercent(lunar.F);
    ephemeris::forEachPhaseInstant(
        now + 1, now + 1 + searchSpan,
        [&](const ephemeris::PhaseInstant& p) { moon.next.push_back(p); });
    std::sort(moon.next.begin(), moon.next.end(),
              [](const auto& a, const auto& b) { return a.minute < b.minute; });
    if (moon.next.size() > 4)
        moon.next.resize(4);
    return moon;
}

}  // namespace reminders
