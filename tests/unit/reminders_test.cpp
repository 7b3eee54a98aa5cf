#include "reminders/reminders.h"

#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "monthview/monthview.h"

#include <cstdint>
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

TEST(Reminders, TodaysMoonMatchesTheWindowAndTheInstants)
{
    // At noon UT the share lit now is the readout's own.
    const std::int64_t noon = minuteOf(2026, 12, 23, 12, 0);
    const TodaysMoon moon = todaysMoon(2026, 12, 23, noon);
    Lunar lunar;
    const monthview::Readout readout = monthview::computeReadout(lunar, 23, 12, 2026, "9", "24");
    EXPECT_EQ(moon.picture, readout.picture);
    EXPECT_EQ(moon.phase, readout.phase);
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
    EXPECT_STREQ(phaseTitle(FirstQuarter), "First Quarter");
}

}  // namespace
