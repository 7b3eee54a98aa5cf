// The phase instants: one phase, its floor of sines, a month's box tip, a year's rows.
#include "ephemeris/extmath.h"
#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "ephemeris/instants.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ephemeris;
using calendar::boxInstants;
using calendar::dayNumber;
using constants::minutesPerDay;

// Lunations spread over years 1 to 9999.
std::int64_t lunationAt(std::size_t k)
{
    return -24700 + static_cast<std::int64_t>((k * 7919u) % 123700u);
}

void BM_phaseInstant(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(phaseInstant(lunationAt(k), static_cast<PhaseKind>(1 + k % 4)));
        ++k;
    }
}
BENCHMARK(BM_phaseInstant);

// What one phase cannot avoid: the sines and cosines of its four arguments
// and the sines of its fourteen planetary ones, 22 in all, of reduced angles.
void BM_phaseInstantFloor(benchmark::State& state)
{
    long double x = 0.1L;
    for (auto _ : state) {
        long double sum = 0;
        for (int i = 0; i < 22; ++i)
            sum += sinExt(putin360(x * 385.81693528L + i) * 0.017453292519943295769L);
        benchmark::DoNotOptimize(sum);
        x += 1.0L;
    }
}
BENCHMARK(BM_phaseInstantFloor);

// A box's tooltip, first asked for.
void BM_boxInstants(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const int year = 1 + static_cast<int>((k * 37) % 9999);
        benchmark::DoNotOptimize(boxInstants(static_cast<PhaseKind>(1 + k % 4), year,
                                             1 + static_cast<int>(k % 12),
                                             static_cast<int>(k % 2) * 15));
        ++k;
    }
}
BENCHMARK(BM_boxInstants);

// A year of --instants rows.
void BM_yearOfInstants(benchmark::State& state)
{
    int year = 1;
    for (auto _ : state) {
        std::size_t n = 0;
        forEachPhaseInstant(dayNumber(1, 1, year) * minutesPerDay,
                            dayNumber(1, 1, year + 1) * minutesPerDay,
                            [&](const PhaseInstant&) { ++n; });
        benchmark::DoNotOptimize(n);
        year = year % 9999 + 1;
    }
}
BENCHMARK(BM_yearOfInstants);

}  // namespace
