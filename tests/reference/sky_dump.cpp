// Reads lines "jdUT latitude longitude" (degrees) and prints, for each, the
// Moon's and the Sun's apparent geocentric places and the Moon as seen from
// the place (its geometric altitude, and the air's lift of it), for
// compare_sky.py.
#include "ephemeris/sky.h"

#include <cstdio>

int main()
{
    using namespace ephemeris;
    long double jd, lat, lon;
    while (std::scanf("%Lf %Lf %Lf", &jd, &lat, &lon) == 3) {
        const Place place{lat, lon, 0};
        const MoonInSky s = moonInSky(jd, place);
        std::printf("%.9Lf %.9Lf %.6Lf %.9Lf %.9Lf %.3Lf %.9Lf %.9Lf %.9Lf %.9Lf %.9Lf %.9Lf\n",
                    degreesFromRadians(s.moon.equatorial.rightAscension),
                    degreesFromRadians(s.moon.equatorial.declination), s.moon.distanceKm,
                    degreesFromRadians(s.sun.equatorial.rightAscension),
                    degreesFromRadians(s.sun.equatorial.declination), s.sun.distanceKm,
                    degreesFromRadians(s.horizontal.altitude),
                    degreesFromRadians(s.horizontal.azimuth), degreesFromRadians(s.brightLimb),
                    degreesFromRadians(s.parallactic), degreesFromRadians(s.sun.geometric.latitude),
                    degreesFromRadians(atmosphericRefraction(s.horizontal.altitude)));
    }
}
