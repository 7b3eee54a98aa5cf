// Memory over weeks of use, for the benchmark run (scripts/bench): each kind
// of event alone on the real windows (under Xvfb), its heap and resident
// growth per 10,000 events, with the resident size before and after 30,000
// clicks on Now and a simulated week. Figures, not a test: the soak test
// (tests/window/soak_test.cpp) holds the limit.
#include "window/soak_driver.h"

#include "support/forms_main.h"

#include <malloc.h>

namespace {

using namespace soaksupport;

TEST_F(Soak, FiguresPerKind)
{
    std::printf("%-30s %9s %13s %13s %11s %11s\n", "event", "events", "heap/10k B", "resident/10k",
                "RSS before", "RSS after");
    for (const Kind& k : kinds()) {
        // Thirty thousand clicks on Now, a week of ticks, ten thousand of the rest.
        const long count = k.events == ticksPerRound ? 7L * 24 * 3600
                           : k.name[0] == 'N'        ? 30000
                                                     : 10000;
        // The warm-up: the clock runs through a whole day of captions first.
        const long warmUp = k.events == ticksPerRound ? 24L * 3600 : 1000;
        for (long n = 0; n < warmUp; n += k.events)
            k.run();
        malloc_trim(0);
        const long heap = heapInUse(), resident = residentSize();
        long done = 0;
        for (; done < count; done += k.events)
            k.run();
        malloc_trim(0);
        const double per10k = 1e4 / static_cast<double>(done);
        std::printf("%-30s %9ld %13.0f %13.0f %8.1f MB %8.1f MB\n", k.name, done,
                    static_cast<double>(heapInUse() - heap) * per10k,
                    static_cast<double>(residentSize() - resident) * per10k, megabytes(resident),
                    megabytes(residentSize()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return testsupport::runWindowTests(argc, argv, [] {});
}
