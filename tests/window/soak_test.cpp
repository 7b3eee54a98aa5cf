// Weeks of use in a minute: the real main window and About box, on a real X
// server, driven with clicks and hovers on every control, the About box
// opened and closed, and a week of clock ticks through the caption handler.
//
// MemoryStaysFlat interleaves every kind of event and reads the heap in use
// after each round: the lowest reading early in the run, after a warm-up that
// fills every cache a steady window has, against the lowest one at its end
// (the lowest, so that a round's passing allocations do not count). The
// growth must stay within a small allowance: one button's pictures cached
// anew on each paint, or one stale link left by each opening of the About
// box, exceed it many times over.
//
// The figures for each kind of event alone are the benchmark run's
// (bench/gui/soak_figures.cpp).
#include "window/soak_driver.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace soaksupport;

TEST_F(Soak, MemoryStaysFlat)
{
    // 2,000 rounds: 4,000 clicks on Now, 2,000 openings of the About box, a
    // week of ticks, and some 40,000 other events.
    const char* env = std::getenv("SELENARIUM_SOAK_ROUNDS");
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps its own books: under it the run looks
    // for faults in the events, and the growth is measured in the plain build.
    const int defaultRounds = 100;
#else
    const int defaultRounds = 2000;
#endif
    const int rounds = env && *env ? std::atoi(env) : defaultRounds;
    const int warmUp = 200;
    const int window = std::max(rounds / 20, 1);
    const std::vector<Kind> all = kinds();
    long events = 0;
    std::vector<long> heap;
    long residentBefore = 0;
    for (int r = -warmUp; r < rounds; ++r) {
        for (const Kind& k : all) {
            k.run();
            events += r >= 0 ? k.events : 0;
        }
        if (r == 0)
            residentBefore = residentSize();
        if (r >= 0)
            heap.push_back(heapInUse());
    }
    const long early = *std::min_element(heap.begin(), heap.begin() + window);
    const long late = *std::min_element(heap.end() - window, heap.end());
    const long residentAfter = residentSize();
    std::printf("%ld events after the warm-up: heap in use %.2f MB to %.2f MB (%+ld B), "
                "resident %.1f MB to %.1f MB\n",
                events, megabytes(early), megabytes(late), late - early, megabytes(residentBefore),
                megabytes(residentAfter));
    // Room for the bookkeeping that comes and goes (Xlib's list of requests
    // not yet answered among it): some 30 to 50 KB between readings here. The
    // About box's stale links alone came to 170 KB, the buttons' pictures to
    // megabytes.
    EXPECT_LT(late - early, 96 * 1024) << events << " events";
}

}  // namespace
