// Prints the Moon's rises, transits and sets for a place over a range of
// Julian days (UT): "kind jdUT" a line, for compare_riseset.py.
// Usage: selenarium-riseset-dump LAT LON FROM_JD TO_JD (degrees, east positive)
#include "ephemeris/riseset.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace ephemeris;
    if (argc != 5)
        return 2;
    const Place place{std::strtold(argv[1], nullptr), std::strtold(argv[2], nullptr), 0};
    for (const MoonEvent& e :
         moonEvents(place, std::strtold(argv[3], nullptr), std::strtold(argv[4], nullptr))) {
        const char* kind = e.kind == MoonEventKind::Rise  ? "rise"
                           : e.kind == MoonEventKind::Set ? "set"
                                                          : "transit";
        std::printf("%s %.8Lf\n", kind, e.jdUT);
    }
}
