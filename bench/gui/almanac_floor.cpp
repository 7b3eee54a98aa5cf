// The floor of selenarium-almanac: the same searches and readouts, month by
// month and day by day, with no text written. Timed beside the almanac by
// scripts/bench:  selenarium-almanac-floor [--days] FROM-YEAR TO-YEAR
// Prints a checksum, so that nothing is computed for nothing.
#include "ephemeris/ephemeris.h"
#include "calendar/readout.h"
#include "calendar/months.h"
#include "runtime/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const bool days = argc > 1 && std::strcmp(argv[1], "--days") == 0;
    const int first = days ? 2 : 1;
    if (argc != first + 2) {
        std::fprintf(stderr, "usage: selenarium-almanac-floor [--days] FROM-YEAR TO-YEAR\n");
        return 2;
    }
    const int from = std::atoi(argv[first]);
    const int to = std::atoi(argv[first + 1]);
    ephemeris::Lunar lunar;
    long long sum = 0;
    for (int year = from; year <= to; ++year)
        for (int month = 1; month <= 12; ++month) {
            const auto m = static_cast<std::uint16_t>(month);
            const auto y = static_cast<std::uint16_t>(year);
            const ephemeris::PrincipalPhases p = ephemeris::searchPrincipalPhases(
                lunar,
                calendar::monthLength(static_cast<std::int16_t>(month),
                                      static_cast<std::int16_t>(year)),
                m, y);
            sum += p.newMoon + p.firstQuarter + p.fullMoon + p.lastQuarter;
            if (!days)
                continue;
            const std::string newText = calendar::boxText(p.newMoon);
            const std::string fullText = calendar::boxText(p.fullMoon);
            for (int d = 1; d <= runtime::daysInMonth(year, month); ++d)
                sum += calendar::computeReadout(lunar, static_cast<std::uint16_t>(d), m, y, newText,
                                                fullText)
                           .picture;
        }
    std::printf("%lld\n", sum);
    return 0;
}
