// One eclipse's map, as the almanac writes it: its curves and the figure
// with the world, written as SVG; a solar eclipse (12 August 2026, its path
// and sunrise and sunset curves) and a lunar one (7 September 2025, its
// horizons at seven instants). The world's table is decoded once a run,
// before the first map.
#include "eclipsemap/eclipsemap.h"
#include "ephemeris/eclipsecurves.h"
#include "worldmap/svg.h"

#include <benchmark/benchmark.h>

namespace {

ephemeris::Eclipse eclipseOn(int year, int month, int day)
{
    return *eclipsemap::eclipseOn(year, month, day);
}

void BM_EclipseMap(benchmark::State& state)
{
    const ephemeris::Eclipse e = state.range(0) ? eclipseOn(2025, 9, 7) : eclipseOn(2026, 8, 12);
    const eclipsemap::Words words{"Title", "Subtitle", {}, false};
    for (auto _ : state) {
        const std::string svg = worldmap::svgOf(eclipsemap::eclipseMap(e, words));
        benchmark::DoNotOptimize(svg.data());
    }
}
BENCHMARK(BM_EclipseMap)->Arg(0)->Arg(1)->ArgName("lunar")->Unit(benchmark::kMillisecond);

// The curves alone, the most of it.
void BM_EclipseMapCurves(benchmark::State& state)
{
    const ephemeris::Eclipse e = eclipseOn(2026, 8, 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(ephemeris::solarEclipseCurves(e));
}
BENCHMARK(BM_EclipseMapCurves)->Unit(benchmark::kMillisecond);

}  // namespace
