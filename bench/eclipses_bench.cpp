// Eclipses and apsides: every eclipse of years 1 to 9999, its floor (the
// Moon's and the Sun's places each eclipse measures), one place's local
// circumstances, a month's eclipses as a tooltip asks, the apsides, the
// whole range's local circumstances, apsides and phases, and a path.
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/instants.h"
#include "ephemeris/shadow.h"
#include "ephemeris/sky.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ephemeris;
using calendar::dayNumber;
using constants::minutesPerDay;

const std::int64_t firstMinute = dayNumber(1, 1, 1) * minutesPerDay;
const std::int64_t endMinute = dayNumber(1, 1, 10000) * minutesPerDay;

void BM_everyEclipse(benchmark::State& state)
{
    for (auto _ : state) {
        std::int64_t n = 0;
        forEachEclipse(firstMinute, endMinute, [&](const Eclipse& e) {
            benchmark::DoNotOptimize(e.jde);
            ++n;
        });
        state.SetItemsProcessed(state.items_processed() + n);
    }
}
BENCHMARK(BM_everyEclipse)->Unit(benchmark::kMillisecond);

// Meeus's screening alone over the same years: the candidates.
void BM_everyCandidate(benchmark::State& state)
{
    const LunationRange range = lunationsAround(firstMinute, endMinute);
    for (auto _ : state)
        for (std::int64_t k = range.first; k <= range.last; ++k)
            for (const PhaseKind kind : {NewMoon, FullMoon})
                benchmark::DoNotOptimize(roughEclipse(k, kind));
}
BENCHMARK(BM_everyCandidate)->Unit(benchmark::kMillisecond);

// What each eclipse cannot avoid: the Moon's terms with their rates and the
// Sun's place, once each (the nutation, for a solar eclipse's place, comes on top).
void BM_eclipseFloor(benchmark::State& state)
{
    long double jde = 2451545.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonPlacesAround(jde, 0.02L));
        benchmark::DoNotOptimize(sunWithoutNutation(jde));
        jde += 29.5L;
    }
}
BENCHMARK(BM_eclipseFloor);

void BM_eclipseSeen(benchmark::State& state)
{
    const std::vector<Eclipse> all =
        eclipses(dayNumber(1, 1, 2000) * minutesPerDay, dayNumber(1, 1, 2030) * minutesPerDay);
    const Place berlin{52.52L, 13.405L, 0};
    std::size_t i = 0;
    for (auto _ : state) {
        const Eclipse& e = all[i++ % all.size()];
        if (isLunar(e.kind))
            benchmark::DoNotOptimize(lunarEclipseSeen(e, berlin));
        else
            benchmark::DoNotOptimize(solarEclipseSeen(e, berlin));
    }
}
BENCHMARK(BM_eclipseSeen)->Unit(benchmark::kMicrosecond);

void BM_monthOfEclipses(benchmark::State& state)
{
    int k = 0;
    for (auto _ : state) {
        const int year = 1 + (k * 37) % 9999, month = 1 + k % 12;
        const std::int64_t from = dayNumber(1, month, year) * minutesPerDay;
        benchmark::DoNotOptimize(eclipses(from, from + 31 * minutesPerDay));
        ++k;
    }
}
BENCHMARK(BM_monthOfEclipses)->Unit(benchmark::kMicrosecond);

void BM_yearOfApsides(benchmark::State& state)
{
    int year = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(apsides(dayNumber(1, 1, year) * minutesPerDay,
                                         dayNumber(1, 1, year + 1) * minutesPerDay));
        year = year % 9999 + 1;
    }
}
BENCHMARK(BM_yearOfApsides)->Unit(benchmark::kMicrosecond);

// What the almanac's whole-range modes cost, to hold against each other:
// every eclipse of years 1 to 9999 with its local circumstances at one
// place (against BM_everyEclipse), every apsis and every phase instant.
void BM_everyEclipseFromOnePlace(benchmark::State& state)
{
    const Place berlin{52.52L, 13.405L, 0};
    for (auto _ : state)
        forEachEclipse(firstMinute, endMinute, [&](const Eclipse& e) {
            if (isLunar(e.kind))
                benchmark::DoNotOptimize(lunarEclipseSeen(e, berlin));
            else
                benchmark::DoNotOptimize(solarEclipseSeen(e, berlin));
        });
}
BENCHMARK(BM_everyEclipseFromOnePlace)->Unit(benchmark::kMillisecond);

void BM_everyApsis(benchmark::State& state)
{
    for (auto _ : state)
        forEachApsis(firstMinute, endMinute,
                     [](const Apsis& a) { benchmark::DoNotOptimize(a.distanceKm); });
}
BENCHMARK(BM_everyApsis)->Unit(benchmark::kMillisecond);

void BM_everyPhaseInstant(benchmark::State& state)
{
    for (auto _ : state)
        forEachPhaseInstant(firstMinute, endMinute,
                            [](const PhaseInstant& p) { benchmark::DoNotOptimize(p.minute); });
}
BENCHMARK(BM_everyPhaseInstant)->Unit(benchmark::kMillisecond);

// One central eclipse's path, minute by minute: 12 August 2026.
void BM_eclipsePath(benchmark::State& state)
{
    const std::int64_t day = dayNumber(12, 8, 2026) * minutesPerDay;
    const Eclipse e = eclipses(day, day + minutesPerDay).at(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(eclipsePath(e));
}
BENCHMARK(BM_eclipsePath)->Unit(benchmark::kMillisecond);

}  // namespace
