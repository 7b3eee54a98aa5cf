// What the panel does once a minute: today's Moon (picture, phase name, the
// share lit now, the next four phases) and the reminders due, beside one
// phase instant, the floor each is built of.
#include "calendar/calendar.h"
#include "reminders/reminders.h"

#include <benchmark/benchmark.h>

namespace {

using namespace reminders;

std::int64_t minuteOf(int year, int month, int day, int hour, int minute)
{
    return calendar::dayNumber(day, month, year) * constants::minutesPerDay + hour * 60 + minute;
}

std::int64_t europe(std::int64_t) { return 60; }

Rule everyPhase(When when)
{
    Rule r;
    r.phases = {true, true, true, true};
    r.when = when;
    return r;
}

void BM_todaysMoon(benchmark::State& state)
{
    std::int64_t now = minuteOf(2026, 12, 21, 12, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(todaysMoon(2026, 12, 21, now));
        ++now;
    }
}
BENCHMARK(BM_todaysMoon);

// The check at each minute's turn: nothing due, the usual case.
void BM_dueRemindersEveningBefore(benchmark::State& state)
{
    const Rule rule = everyPhase(When::EveningBefore);
    std::int64_t now = minuteOf(2026, 12, 21, 12, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dueReminders(rule, now, now - 1, europe));
        ++now;
    }
}
BENCHMARK(BM_dueRemindersEveningBefore);

// The same check with every choice, the eclipses told for a place.
void BM_dueRemindersEveryChoice(benchmark::State& state)
{
    Rule rule = everyPhase(When::EveningBefore);
    rule.eclipses = rule.supermoons = rule.blueMoons = true;
    rule.place = ephemeris::Place{52.52L, 13.40L, 0};
    std::int64_t now = minuteOf(2026, 12, 21, 12, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dueReminders(rule, now, now - 1, europe));
        ++now;
    }
}
BENCHMARK(BM_dueRemindersEveryChoice);

// The next eclipse seen from a place, which may be half a year or more away.
void BM_nextEclipseReminder(benchmark::State& state)
{
    Rule rule;
    rule.eclipses = true;
    rule.place = ephemeris::Place{52.52L, 13.40L, 0};
    std::int64_t now = minuteOf(2026, 12, 21, 12, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nextReminder(rule, now, europe));
        now += 24 * 60;
    }
}
BENCHMARK(BM_nextEclipseReminder);

void BM_nextReminder(benchmark::State& state)
{
    const Rule rule = everyPhase(When::HoursBefore);
    std::int64_t now = minuteOf(2026, 12, 21, 12, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nextReminder(rule, now, europe));
        ++now;
    }
}
BENCHMARK(BM_nextReminder);

void BM_onePhaseInstant(benchmark::State& state)
{
    std::int64_t k = 330;
    for (auto _ : state)
        benchmark::DoNotOptimize(ephemeris::phaseInstant(k++ % 400, ephemeris::FullMoon));
}
BENCHMARK(BM_onePhaseInstant);

}  // namespace
