// The extended sine and cosine beside the C library's sinl and cosl, on
// arguments spread over the phase model's range (|x| < 20), in shuffled order
// so the quadrant changes from call to call as it does in the model.
#include "ephemeris/extmath.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr std::size_t argumentCount = 4096;  // a power of two

const std::array<long double, argumentCount>& modelArguments()
{
    static const auto table = [] {
        std::array<long double, argumentCount> xs{};
        for (std::size_t i = 0; i < argumentCount; ++i) {
            const std::size_t slot = (i * 2654435761u) % argumentCount;  // a fixed shuffle
            xs[slot] = -20.0L + 40.0L * (static_cast<long double>(i) + 0.318309886L) /
                                    static_cast<long double>(argumentCount);
        }
        return xs;
    }();
    return table;
}

long double librarySin(long double x) { return std::sin(x); }
long double libraryCos(long double x) { return std::cos(x); }

// Independent calls: how many the processor gets through.
template <long double (*F)(long double)>
void BM_independent(benchmark::State& state)
{
    const auto& xs = modelArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(xs[i]));
        i = (i + 1) & (argumentCount - 1);
    }
}

// Each argument waits for the previous result, as the model's steps do.
template <long double (*F)(long double)>
void BM_chained(benchmark::State& state)
{
    const auto& xs = modelArguments();
    std::size_t i = 0;
    long double previous = 0;
    for (auto _ : state) {
        previous = F(xs[i] + previous * 0x1p-80L);
        i = (i + 1) & (argumentCount - 1);
    }
    benchmark::DoNotOptimize(previous);
}

BENCHMARK(BM_independent<ephemeris::sinExt>)->Name("sinExt");
BENCHMARK(BM_independent<ephemeris::cosExt>)->Name("cosExt");
BENCHMARK(BM_independent<librarySin>)->Name("sinl");
BENCHMARK(BM_independent<libraryCos>)->Name("cosl");
BENCHMARK(BM_chained<ephemeris::sinExt>)->Name("sinExt/chained");
BENCHMARK(BM_chained<ephemeris::cosExt>)->Name("cosExt/chained");
BENCHMARK(BM_chained<librarySin>)->Name("sinl/chained");
BENCHMARK(BM_chained<libraryCos>)->Name("cosl/chained");

}  // namespace
