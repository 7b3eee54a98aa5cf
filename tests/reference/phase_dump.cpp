// Every principal phase of the years FROM to TO with its instants unrounded,
// for comparison with an independent ephemeris:
//   kind (1 New, 2 First Quarter, 3 Full, 4 Last Quarter), JDE (TT), JD (UT)
#include "calendar/calendar.h"
#include "ephemeris/instants.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: selenarium-phase-dump FROM TO (years)\n", stderr);
        return 2;
    }
    using namespace ephemeris;
    using calendar::dayNumber;
    using constants::minutesPerDay;
    const int from = std::atoi(argv[1]), to = std::atoi(argv[2]);
    forEachPhaseInstant(dayNumber(1, 1, from) * minutesPerDay,
                        dayNumber(1, 1, to + 1) * minutesPerDay, [](const PhaseInstant& p) {
                            std::printf("%d %.9Lf %.9Lf\n", static_cast<int>(p.kind), p.jde,
                                        p.jdUT);
                        });
    return std::fflush(stdout) == 0 ? 0 : 1;
}
