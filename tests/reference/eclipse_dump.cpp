// Every eclipse and apsis of the years FROM to TO, unrounded, for comparison
// with an independent ephemeris:
//   eclipse KIND JDE JD_UT GAMMA MAGNITUDE PENUMBRAL_MAGNITUDE P1 U1 U2 U3 U4 P4
//   apsis perigee|apogee JDE JD_UT KM
// (contacts as UT Julian dates, nan where there is none).
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: selenarium-eclipse-dump FROM TO (years)\n", stderr);
        return 2;
    }
    using namespace ephemeris;
    const int from = std::atoi(argv[1]), to = std::atoi(argv[2]);
    const std::int64_t first = dayNumber(1, 1, from) * minutesPerDay;
    const std::int64_t end = dayNumber(1, 1, to + 1) * minutesPerDay;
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
