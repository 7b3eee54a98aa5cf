#include "reminders/reminders.h"

#include "monthview/monthview.h"

#include <algorithm>

namespace reminders {

namespace {

// The longest lead a rule allows: 72 hours before, the evening before at
// most a day.
constexpr std::int64_t longestLead = 72 * 60;
// Longer than the longest gap between two principal phases of any kind.
constexpr std::int64_t searchSpan = 45 * constants::minutesPerDay;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t dueMinute(const Rule& rule, const ephemeris::PhaseInstant& phase, const Offset& offset)
{
    switch (rule.when) {
    case When::AtInstant:
        return phase.minute;
    case When::HoursBefore:
        return phase.minute - std::int64_t(std::clamp(rule.hoursBefore, 1, 72)) * 60;
    case When::EveningBefore:
        break;
    }
    const std::int64_t local = phase.minute + offset(phase.minute);
    const std::int64_t day = floorDiv(local, constants::minutesPerDay);
    std::int64_t wanted = day * constants::minutesPerDay + std::clamp(rule.eveningMinute, 0, 1439);
    if (wanted >= local)
        wanted -= constants::minutesPerDay;
    // The offset where the wanted minute falls, which a clock change between
    // it and the phase makes differ from the phase's.
    std::int64_t ut = wanted - offset(wanted - offset(phase.minute));
    if (ut + offset(ut) != wanted)
        ut = wanted - offset(ut);
    return std::min(ut, phase.minute);
}

std::vector<Reminder> remindersBetween(const Rule& rule, std::int64_t from, std::int64_t to,
                                       const Offset& offset)
{
    std::vector<Reminder> out;
    if (!rule.any() || to <= from)
        return out;
    ephemeris::forEachPhaseInstant(from, to + longestLead + 1,
                                   [&](const ephemeris::PhaseInstant& p) {
                                       if (!rule.wants(p.kind))
                                           return;
                                       const std::int64_t due = dueMinute(rule, p, offset);
                                       if (due >= from && due < to)
                                           out.push_back({p, due});
                                   });
    std::sort(out.begin(), out.end(),
              [](const Reminder& a, const Reminder& b) { return a.minute < b.minute; });
    return out;
}

std::optional<Reminder> nextReminder(const Rule& rule, std::int64_t minute, const Offset& offset)
{
    if (!rule.any())
        return std::nullopt;
    // A reminder is never due after its phase, so its phase lies ahead too.
    std::optional<Reminder> best;
    ephemeris::forEachPhaseInstant(minute + 1, minute + 1 + searchSpan,
                                   [&](const ephemeris::PhaseInstant& p) {
                                       if (!rule.wants(p.kind))
                                           return;
                                       const std::int64_t due = dueMinute(rule, p, offset);
                                       if (due > minute && (!best || due < best->minute))
                                           best = Reminder{p, due};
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
    const ephemeris::PrincipalPhases boxes = ephemeris::searchPrincipalPhases(
        lunar, monthview::monthLength(std::int16_t(m), std::int16_t(y)), m, y);
    const monthview::Readout readout = monthview::computeReadout(
        lunar, std::uint16_t(day), m, y, monthview::boxText(boxes.newMoon),
        monthview::boxText(boxes.fullMoon));
    moon.picture = readout.picture;
    moon.phase = readout.phase;
    lunar.JD = double((long double)now / (long double)constants::minutesPerDay - 0.5L);
    lunar.CalculateV();
    moon.litNow = monthview::illuminatedPercent(lunar.F);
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
