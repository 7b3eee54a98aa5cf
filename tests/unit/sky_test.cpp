// The sky's pieces against the worked examples of Meeus, Astronomical
// Algorithms (2nd ed.): each case is the book's input and its printed result,
// compared to the last digit the book prints.
#include "ephemeris/sky.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ephemeris;

constexpr long double arcsec = constants::pi / 648000.0L;

// Degrees, minutes and seconds in degrees, as a place takes them, and in radians.
long double dms(long double d, long double m = 0, long double s = 0)
{
    const long double sign = (d < 0 || (d == 0 && (m < 0 || s < 0))) ? -1 : 1;
    return sign * (std::fabs(d) + std::fabs(m) / 60 + std::fabs(s) / 3600);
}
long double deg(long double d, long double m = 0, long double s = 0)
{
    return radiansFromDegrees(dms(d, m, s));
}
long double hours(long double h, long double m, long double s)
{
    return radiansFromDegrees(15.0L * (h + m / 60 + s / 3600));
}
// Difference of two angles, wrapped into (-pi, pi], in arc-seconds.
double arcsecApart(long double a, long double b)
{
    long double d = std::fmod(a - b, 2 * constants::pi);
    if (d > constants::pi)
        d -= 2 * constants::pi;
    if (d <= -constants::pi)
        d += 2 * constants::pi;
    return static_cast<double>(d / arcsec);
}

TEST(SkyMeeus, NutationAndObliquity22a)
{
    const Nutation n = nutation(2446895.5L);  // 1987 April 10, 0h TD
    EXPECT_NEAR(n.longitude / arcsec, -3.788, 0.001);
    EXPECT_NEAR(n.obliquity / arcsec, 9.443, 0.001);
    EXPECT_NEAR(arcsecApart(n.meanObliquity, deg(23, 26, 27.407)), 0, 0.001);
    EXPECT_NEAR(arcsecApart(n.trueObliquity, deg(23, 26, 36.850)), 0, 0.001);
}

TEST(SkyMeeus, MoonPlace47a)
{
    const GeocentricPlace m = moonPlace(2448724.5L);  // 1992 April 12, 0h TD
    EXPECT_NEAR(degreesFromRadians(m.geometric.longitude), 133.162655, 1e-6);
    EXPECT_NEAR(degreesFromRadians(m.geometric.latitude), -3.229126, 1e-6);
    EXPECT_NEAR(m.distanceKm, 368409.7, 0.05);
    EXPECT_NEAR(degreesFromRadians(m.apparent.longitude), 133.167265, 1e-6);
    // The book turns to the equator with its obliquity rounded to 1e-6 degree.
    EXPECT_NEAR(degreesFromRadians(m.equatorial.rightAscension), 134.688470, 2e-6);
    EXPECT_NEAR(degreesFromRadians(m.equatorial.declination), 13.768368, 2e-6);
}

// The Moon either side of an instant from one evaluation of its terms and
// their rates: a wrong sign or factor in a rate moves an end by arc-minutes.
TEST(SkyRates, MoonPlacesAroundMatchTheSeriesAtEachEnd)
{
    const long double instants[] = {1721424.0L, 2299160.5L, 2448724.5L, 2451545.0L,
                                    2461266.8L, 3000000.0L, 5373484.0L};
    for (const long double jde : instants)
        for (const long double half : {0.02L, 0.0L}) {
            const MoonPlacesAround around = moonPlacesAround(jde, half);
            const GeocentricPlace ends[] = {moonPlace(jde - half), moonPlace(jde + half)};
            const EclipticPlace* got[] = {&around.before, &around.after};
            for (int side = 0; side < 2; ++side) {
                const GeocentricPlace& want = ends[side];
                const EclipticPlace& p = *got[side];
                EXPECT_NEAR(arcsecApart(p.ecliptic.longitude, want.geometric.longitude), 0, 0.4)
                    << jde << ' ' << half << ' ' << side;
                EXPECT_NEAR(arcsecApart(p.ecliptic.latitude, want.geometric.latitude), 0, 0.4)
                    << jde << ' ' << half << ' ' << side;
                EXPECT_NEAR(p.distanceKm, want.distanceKm, 0.3)
                    << jde << ' ' << half << ' ' << side;
            }
        }
}

// The distance either side of an instant from the middle's arguments turned:
// the series' own value at each point, to a unit or two in the last place.
TEST(SkyRates, MoonDistancesAroundAreTheSeriesAtEachPoint)
{
    const long double instants[] = {1721424.0L, 2299160.5L, 2448724.5L, 2451545.0L,
                                    2461266.8L, 3000000.0L, 5373484.0L};
    for (const long double jde : instants)
        for (const long double half : {0.05L, 0.0125L, 0.0L}) {
            const DistancesAround around = moonDistancesAround(jde, half);
            const long double want[] = {moonDistanceKm(jde - half), moonDistanceKm(jde),
                                        moonDistanceKm(jde + half)};
            const long double got[] = {around.before, around.at, around.after};
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[i], want[i], 1e-13L) << jde << ' ' << half << ' ' << i;
        }
}

// The eclipses' Sun is the apparent one less the nutation in longitude: the
// aberration kept, nothing else moved.
TEST(SkyRates, SunWithoutNutationIsTheApparentSunLessNutation)
{
    for (const long double jde : {1721424.0L, 2451545.0L, 2461266.8L, 5373484.0L}) {
        const GeocentricPlace full = sunPlace(jde);
        const EclipticPlace bare = sunWithoutNutation(jde);
        EXPECT_NEAR(
            arcsecApart(bare.ecliptic.longitude + nutation(jde).longitude, full.apparent.longitude),
            0, 1e-9)
            << jde;
        EXPECT_EQ(bare.ecliptic.latitude, full.apparent.latitude) << jde;
        EXPECT_EQ(bare.distanceKm, full.distanceKm) << jde;
    }
}

TEST(SkyMeeus, SunPlace25b)
{
    // The book's figures come from the complete VSOP87; its truncated series,
    // which we use, stays within 0.3" of them.
    const GeocentricPlace s = sunPlace(2448908.5L);  // 1992 October 13, 0h TD
    EXPECT_NEAR(arcsecApart(s.apparent.longitude, deg(199, 54, 21.818)), 0, 0.3);
    EXPECT_NEAR(s.apparent.latitude / arcsec, 0.72, 0.15);
    EXPECT_NEAR(s.distanceKm / kmPerAU, 0.99760775, 1e-8);
    EXPECT_NEAR(arcsecApart(s.equatorial.rightAscension, hours(13, 13, 30.749)), 0, 0.3);
    EXPECT_NEAR(arcsecApart(s.equatorial.declination, deg(-7, 47, 1.74)), 0, 0.3);
}

TEST(SkyMeeus, SiderealTime12aAnd12b)
{
    struct Case {
        long double jdUT;
        long double mean, apparent;  // radians; apparent < 0 where the book gives none
    };
    const Case cases[] = {
        {2446895.5L, hours(13, 10, 46.3668L), hours(13, 10, 46.1351L)},  // 1987 April 10, 0h UT
        {2446896.30625L, radiansFromDegrees(128.7378734L), -1},          // the same day, 19:21 UT
    };
    for (const Case& c : cases) {
        // 0.0001 s of time is 0.0015".
        EXPECT_NEAR(arcsecApart(meanSiderealTime(c.jdUT), c.mean), 0, 0.0015) << c.jdUT;
        if (c.apparent >= 0) {
            EXPECT_NEAR(arcsecApart(apparentSiderealTime(c.jdUT), c.apparent), 0, 0.0015) << c.jdUT;
        }
    }
}

TEST(SkyMeeus, AltitudeAndAzimuth13b)
{
    // Venus from the Naval Observatory at Washington, 1987 April 10, 19:21 UT,
    // at the book's hour angle.
    const Horizontal h =
        horizontal(radiansFromDegrees(64.352133L), deg(-6, 43, 11.61L), deg(38, 55, 17));
    EXPECT_NEAR(degreesFromRadians(h.azimuth), 68.0337 + 180, 5e-5);  // the book counts from south
    EXPECT_NEAR(degreesFromRadians(h.altitude), 15.1249, 5e-5);
}

TEST(SkyMeeus, Parallax40a)
{
    // Mars from Palomar, 2003 August 28, 3:17 UT.
    const Place palomar{dms(33, 21, 22), dms(-116, 51, 47), 1706};
    const PlaceRadius r = placeRadius(palomar);
    EXPECT_NEAR(r.rhoSinPhi, 0.546861, 1e-6);
    EXPECT_NEAR(r.rhoCosPhi, 0.836339, 1e-6);
    const Equatorial mars{radiansFromDegrees(339.530208L), radiansFromDegrees(-15.771083L)};
    const long double lst = radiansFromDegrees(288.7958L) + mars.rightAscension;  // H + alpha
    const Topocentric t = topocentric(mars, 0.37276L * kmPerAU, r, lst);
    EXPECT_NEAR(arcsecApart(t.equatorial.rightAscension, hours(22, 38, 8.54L)), 0, 0.15);
    EXPECT_NEAR(arcsecApart(t.equatorial.declination, deg(-15, 46, 30.0L)), 0, 0.1);
}

TEST(SkyMeeus, BrightLimbAndIlluminatedFraction48a)
{
    // 1992 April 12, 0h TD: the book's rounded places, then the whole chain.
    const Equatorial moon{radiansFromDegrees(134.6885L), radiansFromDegrees(13.7684L)};
    const Equatorial sun{radiansFromDegrees(20.6579L), radiansFromDegrees(8.6964L)};
    EXPECT_NEAR(degreesFromRadians(brightLimbAngle(moon, sun)), 285.0, 0.05);

    GeocentricPlace m, s;
    m.equatorial = moon;
    m.distanceKm = 368410;
    s.equatorial = sun;
    s.distanceKm = 149971520;
    EXPECT_NEAR(moonIlluminatedFraction(m, s), 0.6786, 0.00005);

    const GeocentricPlace moonNow = moonPlace(2448724.5L), sunNow = sunPlace(2448724.5L);
    EXPECT_NEAR(degreesFromRadians(brightLimbAngle(moonNow.equatorial, sunNow.equatorial)), 285.0,
                0.05);
    EXPECT_NEAR(moonIlluminatedFraction(moonNow, sunNow), 0.6786, 0.00005);
}

// The parallactic angle's sign and its values where they are known exactly.
TEST(SkySigns, ParallacticAngleOnTheMeridianAndEitherSide)
{
    const long double lat = deg(52, 30);
    EXPECT_NEAR(parallacticAngle(0, deg(10), lat), 0, 1e-18);  // south of the zenith
    EXPECT_NEAR(std::fabs(parallacticAngle(0, deg(70), lat)), constants::pi, 1e-15);  // north of it
    EXPECT_GT(parallacticAngle(deg(30), deg(10), lat), 0);  // west of the meridian
    EXPECT_LT(parallacticAngle(deg(-30), deg(10), lat), 0);
    // On the equator a body rising due east has the pole at 90 degrees to the zenith.
    EXPECT_NEAR(degreesFromRadians(parallacticAngle(deg(-90), 0, 0)), -90, 1e-12);
}

TEST(SkySigns, TopocentricDistanceAndTheMoonLowOnTheHorizon)
{
    // A body on the horizon is farther by about the Earth's radius's projection;
    // at the zenith nearer by a whole radius.
    const Place pole{90, 0, 0};
    const PlaceRadius r = placeRadius(pole);
    const Topocentric overhead = topocentric({0, deg(90)}, 384400, r, 0);
    EXPECT_NEAR(overhead.distanceKm, 384400 - r.rhoSinPhi * kmPerEarthRadius, 1e-6);
    EXPECT_NEAR(degreesFromRadians(overhead.equatorial.declination), 90, 1e-12);
    // Seen from the pole, the Moon on the celestial equator sits lower by its parallax.
    const Topocentric low = topocentric({deg(30), 0}, 384400, r, 0);
    EXPECT_NEAR(degreesFromRadians(-low.equatorial.declination),
                degreesFromRadians(std::asin(r.rhoSinPhi * kmPerEarthRadius / 384400.0L)), 1e-3);
}

// The refraction is the rise and set rule's 34' where the Moon's top stands
// on that line, the tables' 5.3' to 5.4' at 10 degrees and 1' at 45, none at the
// zenith; below the horizon it fades, the lifted altitude still rising.
TEST(SkySigns, RefractionAtTheHorizonAndAbove)
{
    const auto minutes = [](long double degrees) {
        return static_cast<double>(atmosphericRefraction(radiansFromDegrees(degrees)) / arcsec /
                                   60);
    };
    EXPECT_NEAR(minutes(-34.0L / 60), 34, 0.5);
    EXPECT_NEAR(minutes(10), 5.35, 0.1);
    EXPECT_NEAR(minutes(45), 1.0, 0.05);
    EXPECT_NEAR(minutes(90), 0, 1e-4);
    EXPECT_EQ(minutes(-5), 0);
    EXPECT_EQ(minutes(-30), 0);
    double lifted = -6;
    for (long double h = -5.5L; h <= 5; h += 0.01L) {
        const double now = static_cast<double>(h) + minutes(h) / 60;
        EXPECT_GT(now, lifted) << static_cast<double>(h);
        lifted = now;
    }
}

TEST(SkyTime, UniversalAndEphemerisTimeRoundTrip)
{
    for (long double jd : {1721425.5L, 2299160.5L, 2451545.0L, 2461395.5L, 5373484.5L}) {
        const long double jde = jdeFromUT(jd);
        EXPECT_GT(jde - jd, 0) << jd;  // Delta T stays positive over these years
        EXPECT_NEAR(static_cast<double>(jdUTFromJde(jde) - jd) * 86400, 0, 1e-3) << jd;
    }
}

}  // namespace
