// The lunar computations, each beside the cost of what it cannot avoid.
#include "ephemeris/ephemeris.h"
#include "ephemeris/extmath.h"
#include "calendar/readout.h"
#include "calendar/months.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Julian dates spread over the calendar, so no branch or cache is favoured.
double dateAt(std::size_t k) { return 1721424.0 + static_cast<double>((k * 7919u) % 3652059u); }

void BM_getjulian(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const auto day = static_cast<double>(1 + k % 28);
        const auto month = static_cast<std::uint16_t>(1 + k % 12);
        const auto year = static_cast<std::uint16_t>(1 + (k * 37) % 9999);
        benchmark::DoNotOptimize(ephemeris::getjulian(day, month, year));
        ++k;
    }
}
BENCHMARK(BM_getjulian);

void BM_CalculateV(benchmark::State& state)
{
    ephemeris::Lunar lunar;
    std::size_t k = 0;
    for (auto _ : state) {
        lunar.JD = dateAt(k++);
        lunar.CalculateV();
        benchmark::DoNotOptimize(lunar.V);
        benchmark::DoNotOptimize(lunar.F);
    }
}
BENCHMARK(BM_CalculateV);

// The floor of CalculateV: the five sines and one cosine it evaluates (the
// Sun's anomaly is used three times but evaluated once), on arguments of the
// sizes it uses.
void BM_CalculateV_trigFloor(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const long double x = static_cast<long double>(k++ % 2000) * 0.00314L;
        long double sum = 0;
        sum += ephemeris::sinExt(x);
        sum += ephemeris::sinExt(x + 0.5L);
        sum += ephemeris::sinExt(x + 1.0L);
        sum += ephemeris::sinExt(x * 2);
        sum += ephemeris::sinExt(x + 2.5L);
        sum += ephemeris::cosExt(x + 3.0L);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CalculateV_trigFloor);

void BM_searchMonth(benchmark::State& state)
{
    ephemeris::Lunar lunar;
    std::size_t k = 0;
    long evaluations = 0;
    for (auto _ : state) {
        const auto month = static_cast<std::uint16_t>(1 + k % 12);
        const auto year = static_cast<std::uint16_t>(1 + (k * 37) % 9999);
        ++k;
        const auto days = calendar::monthLength(static_cast<std::int16_t>(month),
                                                static_cast<std::int16_t>(year));
        benchmark::DoNotOptimize(ephemeris::searchPrincipalPhases(lunar, days, month, year));
        evaluations += days;
    }
    // Days searched per second, in the report's own column: a counter of
    // this benchmark's alone would break the CSV report, whose header is the
    // first benchmark's counters.
    state.SetItemsProcessed(evaluations);
}
BENCHMARK(BM_searchMonth);

void BM_readout(benchmark::State& state)
{
    ephemeris::Lunar lunar;
    std::size_t k = 0;
    for (auto _ : state) {
        const auto day = static_cast<std::uint16_t>(1 + k % 28);
        const auto year = static_cast<std::uint16_t>(1 + (k * 37) % 9999);
        ++k;
        benchmark::DoNotOptimize(calendar::computeReadout(lunar, day, 1, year, "6", "21"));
    }
}
BENCHMARK(BM_readout);

}  // namespace
