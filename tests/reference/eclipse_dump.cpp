// Every eclipse and apsis of the years FROM to TO, unrounded, for comparison
// with an independent ephemeris:
//   eclipse KIND JDE JD_UT GAMMA MAGNITUDE PENUMBRAL_MAGNITUDE P1 U1 U2 U3 U4 P4
//   apsis perigee|apogee JDE JD_UT KM
// (contacts as UT Julian dates, nan where there is none); with --at LAT LON
// (degrees north and east) the solar eclipses the place sees, the Sun up for
// some of it, instead:
//   local KIND JD_UT_GLOBAL C1 GREATEST C4 MAGNITUDE OBSCURATION SUN_ALTITUDE
// and every lunar eclipse with the Moon's visibility there (0 none, 1 partly,
// 2 fully) and its rising and setting during the eclipse:
//   lunarlocal VISIBILITY P1 P4 MOONRISE MOONSET
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/sky.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    using namespace ephemeris;
    using calendar::dayNumber;
    using constants::minutesPerDay;
    const bool local = argc == 6 && std::string(argv[1]) == "--at";
    if (argc != 3 && !local) {
        std::fputs("usage: selenarium-eclipse-dump [--at LAT LON] FROM TO (years)\n", stderr);
        return 2;
    }
    const int from = std::atoi(argv[argc - 2]), to = std::atoi(argv[argc - 1]);
    const std::int64_t first = dayNumber(1, 1, from) * minutesPerDay;
    const std::int64_t end = dayNumber(1, 1, to + 1) * minutesPerDay;
    if (local) {
        const Place place{std::strtold(argv[2], nullptr), std::strtold(argv[3], nullptr), 0};
        forEachEclipse(first, end, [&](const Eclipse& e) {
            if (isLunar(e.kind)) {
                const LunarEclipseSeen s = lunarEclipseSeen(e, place);
                const LunarContacts c = lunarContacts(e);
                std::printf("lunarlocal %d %.9Lf %.9Lf %.9Lf %.9Lf\n",
                            static_cast<int>(s.visibility), c.p1, c.p4, s.moonrise, s.moonset);
                return;
            }
            const SolarEclipseSeen s = solarEclipseSeen(e, place);
            if (s.seen)
                std::printf("local %s %.9Lf %.9Lf %.9Lf %.9Lf %.6Lf %.6Lf %.4Lf\n",
                            eclipseKindName(s.kind).data(), e.jdUT, s.c1, s.greatest, s.c4,
                            s.magnitude, s.obscuration, s.sunAltitude);
        });
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    forEachEclipse(first, end, [](const Eclipse& e) {
        const LunarContacts c = lunarContacts(e);
        std::printf("eclipse %s %.9Lf %.9Lf %.6Lf %.6Lf %.6Lf", eclipseKindName(e.kind).data(),
                    e.jde, e.jdUT, e.gamma, e.magnitude, e.penumbralMagnitude);
        for (const long double t : {c.p1, c.u1, c.u2, c.u3, c.u4, c.p4})
            std::printf(" %.9Lf", t);
        std::printf("\n");
    });
    for (const Apsis& a : apsides(first, end))
        std::printf("apsis %s %.9Lf %.9Lf %.3Lf\n",
                    a.kind == ApsisKind::Perigee ? "perigee" : "apogee", a.jde, a.jdUT,
                    a.distanceKm);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
