#include "reminders/reminders.h"

#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "calendar/readout.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace ephemeris;
using namespace reminders;

std::int64_t minuteOf(int year, int month, int day, int hour, int minute)
{
    return calendar::dayNumber(day, month, year) * constants::minutesPerDay + hour * 60 + minute;
}

Offset fixed(std::int64_t minutes)
{
    return [minutes](std::int64_t) { return minutes; };
}

// Central Europe in 2026: summer time from 29 March 01:00 UT to 25 October 01:00 UT.
std::int64_t europe2026(std::int64_t ut)
{
    return ut >= minuteOf(2026, 3, 29, 1, 0) && ut < minuteOf(2026, 10, 25, 1, 0) ? 120 : 60;
}

Rule rule(When when, int hours = 3, int evening = 20 * 60)
{
    Rule r;
    r.phases = {true, true, true, true};
    r.when = when;
    r.hoursBefore = hours;
    r.eveningMinute = evening;
    return r;
}

const PhaseInstant fullMoon2026 = nearestPhase(FullMoon, minuteOf(2026, 12, 24, 0, 0));

TEST(Reminders, DueMinuteByRuleAndZone)
{
    ASSERT_EQ(fullMoon2026.minute, minuteOf(2026, 12, 24, 1, 28));
    PhaseInstant lateEvening = fullMoon2026;
    lateEvening.minute = minuteOf(2026, 12, 24, 21, 0);  // 22:00 in Paris
    PhaseInstant atMidnight = fullMoon2026;
    atMidnight.minute = minuteOf(2026, 12, 24, 23, 0);  // exactly 00:00 in Paris
    PhaseInstant afterSpring = fullMoon2026;
    afterSpring.minute = minuteOf(2026, 3, 29, 10, 0);  // 12:00 summer time
    PhaseInstant afterAutumn = fullMoon2026;
    afterAutumn.minute = minuteOf(2026, 10, 25, 10, 0);  // 11:00 winter time
    const struct {
        const char* what;
        Rule rule;
        PhaseInstant phase;
        Offset offset;
        std::int64_t due;
    } cases[] = {
        {"at the instant", rule(When::AtInstant), fullMoon2026, fixed(60), fullMoon2026.minute},
        {"three hours before", rule(When::HoursBefore), fullMoon2026, fixed(60),
         minuteOf(2026, 12, 23, 22, 28)},
        {"72 hours before", rule(When::HoursBefore, 72), fullMoon2026, fixed(0),
         minuteOf(2026, 12, 21, 1, 28)},
        {"hours past the range are clamped", rule(When::HoursBefore, 500), fullMoon2026, fixed(0),
         minuteOf(2026, 12, 21, 1, 28)},
        {"the evening before in Paris", rule(When::EveningBefore), fullMoon2026, fixed(60),
         minuteOf(2026, 12, 23, 19, 0)},
        {"the evening before in Honolulu (local date the 23rd)", rule(When::EveningBefore),
         fullMoon2026, fixed(-600), minuteOf(2026, 12, 23, 6, 0)},
        {"the evening before at UTC+14", rule(When::EveningBefore), fullMoon2026, fixed(840),
         minuteOf(2026, 12, 23, 6, 0)},
        {"16:00 when the phase is at 15:28 local: the day before",
         rule(When::EveningBefore, 3, 16 * 60), fullMoon2026, fixed(840),
         minuteOf(2026, 12, 23, 2, 0)},
        {"a phase at 22:00 is told at 20:00 the same day", rule(When::EveningBefore), lateEvening,
         fixed(60), minuteOf(2026, 12, 24, 19, 0)},
        {"a phase at the chosen minute: a day before", rule(When::EveningBefore, 3, 0), atMidnight,
         fixed(60), minuteOf(2026, 12, 23, 23, 0)},
        {"winter time the evening before, summer time at the phase", rule(When::EveningBefore),
         afterSpring, europe2026, minuteOf(2026, 3, 28, 19, 0)},
        {"summer time the evening before, winter time at the phase", rule(When::EveningBefore),
         afterAutumn, europe2026, minuteOf(2026, 10, 24, 18, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dueMinute(c.rule, c.phase, c.offset), c.due) << c.what;
}

// The scheduler asks for the next reminder, the start-up for those between
// two instants: both must name the same reminders over a year.
TEST(Reminders, NextReminderWalksWhatRemindersBetweenLists)
{
    for (const Rule& r : {rule(When::AtInstant), rule(When::HoursBefore, 72),
                          rule(When::EveningBefore, 3, 23 * 60 + 59)}) {
        Rule some = r;
        some.phases = {false, true, true, false};
        for (const Rule& each : {r, some}) {
            const std::int64_t from = minuteOf(2026, 1, 1, 0, 0);
            const std::int64_t to = minuteOf(2027, 1, 1, 0, 0);
            const std::vector<Reminder> listed = remindersBetween(each, from, to, europe2026);
            std::vector<Reminder> walked;
            for (auto next = nextReminder(each, from - 1, europe2026); next && next->minute < to;
                 next = nextReminder(each, next->minute, europe2026))
                walked.push_back(*next);
            EXPECT_EQ(walked, listed);
            EXPECT_GE(listed.size(), std::size_t(each.phases[0] ? 49 : 24));
            for (const Reminder& x : listed) {
                EXPECT_TRUE(each.wants(x.phase.kind));
                EXPECT_LE(x.minute, x.phase.minute);
                EXPECT_GE(x.minute, x.phase.minute - 72 * 60);
            }
        }
    }
    Rule none = rule(When::AtInstant);
    none.phases = {};
    EXPECT_FALSE(nextReminder(none, minuteOf(2026, 1, 1, 0, 0), fixed(0)));
    EXPECT_TRUE(remindersBetween(none, 0, minuteOf(2026, 1, 1, 0, 0), fixed(0)).empty());
}

// A reminder missed while the computer was off or asleep is shown once if
// less than twelve hours late.
TEST(Reminders, MissedReminderShownOnceWhileLessThanTwelveHoursLate)
{
    Rule full = rule(When::EveningBefore);
    full.phases = {false, false, true, false};
    const std::int64_t due = minuteOf(2026, 12, 23, 19, 0);
    const std::int64_t before = due - 3 * 24 * 60;
    const struct {
        const char* what;
        std::int64_t now, shownUpTo;
        bool shown;
    } cases[] = {
        {"a minute before", due - 1, before, false},
        {"on time", due, before, true},
        {"three hours late", due + 3 * 60, before, true},
        {"11:59 late", due + missedLimit - 1, before, true},
        {"twelve hours late", due + missedLimit, before, false},
        {"a day late", due + 24 * 60, before, false},
        {"already shown", due + 3 * 60, due, false},
        {"shown, then the clock set back", due, due + 60, false},
    };
    for (const auto& c : cases) {
        const Due d = dueReminders(full, c.now, c.shownUpTo, fixed(60));
        ASSERT_EQ(d.show.size(), c.shown ? 1u : 0u) << c.what;
        if (c.shown) {
            EXPECT_EQ(d.show[0].minute, due) << c.what;
            EXPECT_EQ(d.show[0].phase, fullMoon2026) << c.what;
        }
        EXPECT_EQ(d.handledUpTo, std::max(c.now, c.shownUpTo)) << c.what;
        // What the check keeps shows nothing again.
        EXPECT_TRUE(dueReminders(full, c.now, d.handledUpTo, fixed(60)).show.empty()) << c.what;
    }
}

Place at(long double latitude, long double longitude) { return {latitude, longitude, 0}; }

const Place berlin = at(52.52L, 13.40L), madrid = at(40.42L, -3.70L),
            losAngeles = at(34.05L, -118.24L), sydney = at(-33.87L, 151.20L);

Rule only(bool eclipses, bool supermoons, bool blueMoons, std::optional<Place> place,
          When when = When::AtInstant, int hours = 3, int evening = 20 * 60)
{
    Rule r = rule(when, hours, evening);
    r.phases = {};
    r.eclipses = eclipses;
    r.supermoons = supermoons;
    r.blueMoons = blueMoons;
    r.place = place;
    return r;
}

// Eclipses are told only where they are seen, from the first contact seen
// there; supermoons and blue moons at their Full Moon, chosen or not. The
// contacts are the eclipse module's own, which its tests hold to NASA's.
TEST(Reminders, EclipsesSupermoonsAndBlueMoons)
{
    using K = EclipseKind;
    const struct {
        const char* what;
        Rule rule;
        PhaseInstant phase;
        Offset offset;
        std::optional<std::int64_t> due;
        std::optional<K> eclipse;
    } cases[] = {
        {"a total lunar eclipse seen from Los Angeles: at P1", only(true, false, false, losAngeles),
         nearestPhase(FullMoon, minuteOf(2026, 3, 3, 0, 0)), fixed(-480),
         minuteOf(2026, 3, 3, 8, 44), K::LunarTotal},
        {"the same eclipse, the Moon below Berlin's horizon", only(true, false, false, berlin),
         nearestPhase(FullMoon, minuteOf(2026, 3, 3, 0, 0)), fixed(60), std::nullopt, std::nullopt},
        {"the same eclipse, no place: at P1", only(true, false, false, std::nullopt),
         nearestPhase(FullMoon, minuteOf(2026, 3, 3, 0, 0)), fixed(0), minuteOf(2026, 3, 3, 8, 44),
         K::LunarTotal},
        {"a lunar eclipse that rises over Berlin: at moonrise", only(true, false, false, berlin),
         nearestPhase(FullMoon, minuteOf(2025, 9, 7, 0, 0)), fixed(120),
         minuteOf(2025, 9, 7, 17, 37), K::LunarTotal},
        {"the evening before moonrise, not before the Full Moon 32 minutes later",
         only(true, false, false, berlin, When::EveningBefore, 3, 19 * 60 + 45),
         nearestPhase(FullMoon, minuteOf(2025, 9, 7, 0, 0)), fixed(120),
         minuteOf(2025, 9, 6, 17, 45), K::LunarTotal},
        {"a lunar eclipse at 03:24 in Berlin: the evening before it",
         only(true, false, false, berlin, When::EveningBefore),
         nearestPhase(FullMoon, minuteOf(2026, 8, 28, 0, 0)), fixed(120),
         minuteOf(2026, 8, 27, 18, 0), K::LunarPartial},
        {"a total solar eclipse from Madrid: at its first contact there",
         only(true, false, false, madrid), nearestPhase(NewMoon, minuteOf(2026, 8, 12, 0, 0)),
         fixed(120), minuteOf(2026, 8, 12, 17, 36), K::SolarTotal},
        {"three hours before Madrid's first contact",
         only(true, false, false, madrid, When::HoursBefore),
         nearestPhase(NewMoon, minuteOf(2026, 8, 12, 0, 0)), fixed(120),
         minuteOf(2026, 8, 12, 14, 36), K::SolarTotal},
        {"the same eclipse, not seen from Sydney", only(true, false, false, sydney),
         nearestPhase(NewMoon, minuteOf(2026, 8, 12, 0, 0)), fixed(600), std::nullopt,
         std::nullopt},
        {"the same eclipse, no place: at the New Moon, 9 minutes before its greatest",
         only(true, false, false, std::nullopt), nearestPhase(NewMoon, minuteOf(2026, 8, 12, 0, 0)),
         fixed(0), minuteOf(2026, 8, 12, 17, 37), K::SolarTotal},
        {"a solar eclipse that begins before Sydney's sunrise: at sunrise",
         only(true, false, false, sydney), nearestPhase(NewMoon, minuteOf(2025, 9, 21, 0, 0)),
         fixed(600), minuteOf(2025, 9, 21, 19, 45), K::SolarPartial},
        {"a New Moon without an eclipse", only(true, true, true, madrid),
         nearestPhase(NewMoon, minuteOf(2026, 9, 10, 0, 0)), fixed(0), std::nullopt, std::nullopt},
        {"a supermoon", only(false, true, false, std::nullopt), fullMoon2026, fixed(60),
         fullMoon2026.minute, std::nullopt},
        {"a blue moon that is no supermoon", only(false, true, false, std::nullopt),
         nearestPhase(FullMoon, minuteOf(2026, 5, 31, 0, 0)), fixed(0), std::nullopt, std::nullopt},
        {"a blue moon", only(false, false, true, std::nullopt),
         nearestPhase(FullMoon, minuteOf(2026, 5, 31, 0, 0)), fixed(0),
         minuteOf(2026, 5, 31, 8, 45), std::nullopt},
        {"31 December 16:48 UT is 1 January in Tokyo: no blue moon there",
         only(false, false, true, std::nullopt),
         nearestPhase(FullMoon, minuteOf(2028, 12, 31, 0, 0)), fixed(540), std::nullopt,
         std::nullopt},
        {"... but in UT", only(false, false, true, std::nullopt),
         nearestPhase(FullMoon, minuteOf(2028, 12, 31, 0, 0)), fixed(0),
         minuteOf(2028, 12, 31, 16, 48), std::nullopt},
        {"30 January in Tokyo is January's second Full Moon there",
         only(false, false, true, std::nullopt),
         nearestPhase(FullMoon, minuteOf(2029, 1, 30, 0, 0)), fixed(540),
         minuteOf(2029, 1, 30, 6, 3), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Reminder> r = reminderOf(c.rule, c.phase, c.offset);
        ASSERT_EQ(r.has_value(), c.due.has_value()) << c.what;
        if (!r)
            continue;
        EXPECT_EQ(r->minute, *c.due) << c.what;
        EXPECT_EQ(r->eclipse, c.eclipse) << c.what;
        EXPECT_EQ(r->phase, c.phase) << c.what;
        // The lists find it too, once.
        const std::vector<Reminder> listed =
            remindersBetween(c.rule, r->minute, r->minute + 1, c.offset);
        ASSERT_EQ(listed.size(), 1u) << c.what;
        EXPECT_EQ(listed[0], *r) << c.what;
        EXPECT_EQ(nextReminder(c.rule, r->minute - 1, c.offset), r) << c.what;
    }
}

// A Full Moon chosen for itself, as a supermoon and for its eclipse is told
// once, before the eclipse; and over years every phase instant is told at
// most once, the rare choices alone walked as the lists give them.
TEST(Reminders, OneReminderForEachInstant)
{
    Rule all = only(true, true, true, berlin);
    all.phases = {false, false, true, false};
    const PhaseInstant supermoonEclipse = nearestPhase(FullMoon, minuteOf(2027, 2, 20, 0, 0));
    const std::vector<Reminder> those =
        remindersBetween(all, minuteOf(2027, 2, 19, 0, 0), minuteOf(2027, 2, 22, 0, 0), fixed(60));
    ASSERT_EQ(those.size(), 1u);
    EXPECT_EQ(those[0].phase, supermoonEclipse);
    EXPECT_EQ(those[0].minute, minuteOf(2027, 2, 20, 21, 12));  // P1, before the Full Moon at 23:23
    EXPECT_EQ(those[0].eclipse, EclipseKind::LunarPenumbral);
    EXPECT_TRUE(those[0].supermoon);
    EXPECT_FALSE(those[0].blueMoon);

    const std::int64_t from = minuteOf(2025, 1, 1, 0, 0), to = minuteOf(2028, 1, 1, 0, 0);
    for (const Rule& r :
         {all, only(true, false, false, berlin, When::EveningBefore), only(false, true, false, {}),
          only(false, false, true, {}, When::HoursBefore, 72), only(true, false, false, sydney)}) {
        const std::vector<Reminder> listed = remindersBetween(r, from, to, europe2026);
        for (std::size_t k = 1; k < listed.size(); ++k)
            EXPECT_NE(listed[k].phase, listed[k - 1].phase);
        std::vector<Reminder> walked;
        for (auto next = nextReminder(r, from - 1, europe2026); next && next->minute < to;
             next = nextReminder(r, next->minute, europe2026))
            walked.push_back(*next);
        EXPECT_EQ(walked, listed);
        for (const Reminder& x : listed) {
            EXPECT_LE(x.minute, x.from);
            EXPECT_LE(x.from, x.phase.minute);
            EXPECT_TRUE(x.eclipse || x.supermoon || x.blueMoon || r.wants(x.phase.kind));
        }
    }
    // Three years of Full Moons, each once, with the eclipses Berlin sees at New Moon.
    const std::vector<Reminder> full = remindersBetween(all, from, to, europe2026);
    std::size_t newMoons = 0, fullMoons = 0;
    for (const Reminder& x : full)
        ++(x.phase.kind == FullMoon ? fullMoons : newMoons);
    EXPECT_EQ(fullMoons, 37u);
    EXPECT_EQ(newMoons, 3u);  // 29 March 2025, 12 August 2026, 2 August 2027
}

TEST(Reminders, TodaysMoonMatchesTheWindowAndTheInstants)
{
    // At noon UT the share lit now is the readout's own.
    const std::int64_t noon = minuteOf(2026, 12, 23, 12, 0);
    const TodaysMoon moon = todaysMoon(2026, 12, 23, noon);
    Lunar lunar;
    const calendar::Readout readout = calendar::computeReadout(lunar, 23, 12, 2026, "9", "24");
    EXPECT_EQ(moon.picture, readout.picture);
    EXPECT_EQ(moon.naming, readout.naming);
    EXPECT_EQ(moon.litNow, readout.illuminated);
    ASSERT_EQ(moon.next.size(), 4u);
    EXPECT_EQ(moon.next[0], fullMoon2026);
    const PhaseKind order[] = {FullMoon, LastQuarter, NewMoon, FirstQuarter};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(moon.next[k].kind, order[k]);
        if (k > 0) {
            EXPECT_GT(moon.next[k].minute, moon.next[k - 1].minute);
        }
    }
    // At the instants themselves: fully lit and dark; the phase just past is not "next".
    EXPECT_GE(todaysMoon(2026, 12, 24, fullMoon2026.minute).litNow, 99);
    EXPECT_EQ(todaysMoon(2026, 12, 24, fullMoon2026.minute).next[0].kind, LastQuarter);
    const PhaseInstant newMoon = moon.next[2];
    EXPECT_LE(todaysMoon(2027, 1, 7, newMoon.minute).litNow, 1);
}

}  // namespace
