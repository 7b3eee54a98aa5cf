// The sky: one position of the Moon, one of the Sun, the Moon from a place,
// and the rise, transit and set search for a day and for a year.
#include "ephemeris/riseset.h"
#include "ephemeris/sky.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ephemeris;

const Place berlin{52.5L, 13.3667L, 0};
const Place tromso{69.6492L, 18.9553L, 0};

void BM_moonPlace(benchmark::State& state)
{
    long double jde = 2461395.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonPlace(jde));
        jde += 0.37L;
    }
}
BENCHMARK(BM_moonPlace);

void BM_nutation(benchmark::State& state)
{
    long double jde = 2461395.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nutation(jde));
        jde += 0.37L;
    }
}
BENCHMARK(BM_nutation);

void BM_sunPlace(benchmark::State& state)
{
    long double jde = 2461395.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sunPlace(jde));
        jde += 0.37L;
    }
}
BENCHMARK(BM_sunPlace);

void BM_moonInSky(benchmark::State& state)
{
    long double jd = 2461395.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonInSky(jd, berlin));
        jd += 0.37L;
    }
}
BENCHMARK(BM_moonInSky);

// What a day's tooltip asks for: one day's events at one place.
void BM_moonEventsDay(benchmark::State& state)
{
    const Place& place = state.range(0) ? tromso : berlin;
    long double day = 2461395.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonEvents(place, day, day + 1.0L));
        day += 1.0L;
    }
}
BENCHMARK(BM_moonEventsDay)->Arg(0)->Arg(1);

// A year of --rise-set rows.
void BM_moonEventsYear(benchmark::State& state)
{
    const Place& place = state.range(0) ? tromso : berlin;
    long double year = 2461041.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonEvents(place, year, year + 365.0L));
        year += 365.0L;
    }
}
BENCHMARK(BM_moonEventsYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
