// The Moon and the Sun in the sky: their apparent geocentric places, sidereal
// time, the shift by parallax for a place on the Earth, altitude and azimuth,
// the bright limb and the parallactic angle. The methods and their tables are
// Meeus's (Astronomical Algorithms, 2nd ed.; each function names its
// chapter). Everything is in the extended format with extmath's functions, so
// every platform gives the same bits.
//
// Conventions, for every function below:
// - angles in radians, but for a Place's own, which are in degrees;
//   longitudes east positive, latitudes north positive;
//   right ascensions, longitudes, azimuths and position angles in [0, 2 pi),
//   declinations, latitudes and altitudes in [-pi/2, pi/2];
// - an instant is either `jde`, a Julian Ephemeris Day in Terrestrial Time,
//   or `jdUT`, a Julian Day in Universal Time (UT1, which UTC follows to a
//   second); jdeFromUT and jdUTFromJde turn one into the other;
// - no function fails or throws: every finite instant gives a finite result.
//   The theories are fitted to the centuries around 2000 and drift slowly
//   beyond (the Moon's longitude by some arc-minutes at years 1 and 4000).
#pragma once

#include "ephemeris/angles.h"

namespace ephemeris {

inline constexpr long double kmPerEarthRadius = 6378.14L;  // Meeus's equatorial radius
inline constexpr long double kmPerAU = 149597870.7L;
// J2000.0, 2000 January 1.5 TT, from which the theories count their centuries.
inline constexpr long double j2000 = 2451545.0L;

// TT - UT from deltaT (instants.h), whose rate is well below a second a day.
long double jdeFromUT(long double jdUT);
long double jdUTFromJde(long double jde);

// Nutation in longitude and in obliquity (the 63 terms of the IAU 1980 theory,
// ch. 22) and the obliquity of the ecliptic (Laskar's, eq. 22.3, meant for
// 10,000 years either side of 2000): the mean one and the true one (mean plus
// nutation).
struct Nutation {
    long double longitude = 0;  // delta psi
    long double obliquity = 0;  // delta epsilon
    long double meanObliquity = 0;
    long double trueObliquity = 0;
};
Nutation nutation(long double jde);
// The mean obliquity alone, as `nutation` gives it.
long double meanObliquity(long double jde);

struct Ecliptic {
    long double longitude = 0;
    long double latitude = 0;
};
struct Equatorial {
    long double rightAscension = 0;
    long double declination = 0;
};

// From the ecliptic to the equator, for an obliquity (ch. 13).
Equatorial equatorialFromEcliptic(const Ecliptic& e, long double obliquity);

// A body's place seen from the centre of the Earth.
struct GeocentricPlace {
    Ecliptic geometric;     // mean equinox of date, light time included
    Ecliptic apparent;      // true equinox of date, nutation and (Sun) aberration
    Equatorial equatorial;  // apparent, from `apparent` and the true obliquity
    long double distanceKm = 0;
};

// The Moon by ch. 47, with every periodic term of its tables 47.A and 47.B;
// about 10" in longitude and 4" in latitude near the present.
GeocentricPlace moonPlace(long double jde);
// The same with the nutation at jde already known.
GeocentricPlace moonPlace(long double jde, const Nutation& n);

// The Sun by ch. 25's more accurate method: the Earth from the truncated
// VSOP87 series of Meeus's appendix III, turned to the FK5 frame, with
// nutation and the aberration 20.4898" / R. About 1" near the present.
GeocentricPlace sunPlace(long double jde);
// The same with the nutation at `jde` already at hand.
GeocentricPlace sunPlace(long double jde, const Nutation& n);

// The Moon at jde - halfWidth and jde + halfWidth (days) from one evaluation
// of ch. 47's terms at jde and their rates: for spans of an hour or so, within
// 0.3" of moonPlace at each end (the Moon's acceleration, 0.33 degrees a day
// per day at most, over halfWidth). Geometric places, mean equinox of date:
// the nutation, which turns the Sun and the Moon alike, left to the caller.
struct EclipticPlace {
    Ecliptic ecliptic;
    long double distanceKm = 0;
};
struct MoonPlacesAround {
    EclipticPlace before, after;
};
MoonPlacesAround moonPlacesAround(long double jde, long double halfWidth);
// The same evaluation's place and its rates (radians and km per day), for
// whoever follows the Moon over hours from a few instants.
struct MoonMotion {
    EclipticPlace place;
    long double longitudeRate = 0, latitudeRate = 0, distanceRate = 0;
};
MoonMotion moonMotion(long double jde);
// The Moon's distance alone, centre to centre, as moonPlace has it.
long double moonDistanceKm(long double jde);
// The same at jde and halfWidth days either side (an hour or two), the sides'
// arguments turned from the middle's by their small changes: within a unit in
// the last place of moonDistanceKm at each, for less than three of its cost.
struct DistancesAround {
    long double before = 0, at = 0, after = 0;
};
DistancesAround moonDistancesAround(long double jde, long double halfWidth);
// The Sun as sunPlace has it, aberration included, but without the nutation
// (mean equinox of date).
EclipticPlace sunWithoutNutation(long double jde);

// Greenwich mean sidereal time (ch. 12) and apparent sidereal time (the mean
// plus the equation of the equinoxes, delta psi cos epsilon), in [0, 2 pi).
long double meanSiderealTime(long double jdUT);
long double apparentSiderealTime(long double jdUT);
long double apparentSiderealTime(long double jdUT, const Nutation& n);

// A place on the Earth: geodetic latitude and longitude in degrees (north
// and east positive) and height above sea level in metres, as people give
// them; each function below that takes a place turns them into radians.
struct Place {
    long double latitudeDegrees = 0;
    long double longitudeDegrees = 0;
    long double heightM = 0;
    // In radians, as the sky's arithmetic takes them.
    long double latitude() const { return radiansFromDegrees(latitudeDegrees); }
    long double longitude() const { return radiansFromDegrees(longitudeDegrees); }
    friend bool operator==(const Place&, const Place&) = default;
};

// The place's geocentric position (ch. 11): rho sin phi' and rho cos phi' in
// equatorial radii of the Earth.
struct PlaceRadius {
    long double rhoSinPhi = 0;
    long double rhoCosPhi = 0;
};
PlaceRadius placeRadius(const Place& place);

// A body seen from the place (ch. 40, computed rigorously as the difference of
// the two vectors): its place and distance, and its local hour angle.
struct Topocentric {
    Equatorial equatorial;
    long double distanceKm = 0;
    long double hourAngle = 0;  // local apparent sidereal time minus right ascension, [0, 2 pi)
};
// `localSiderealTime` is the Greenwich apparent sidereal time plus the
// place's longitude.
Topocentric topocentric(const Equatorial& geocentric, long double distanceKm,
                        const PlaceRadius& radius, long double localSiderealTime);

// Altitude above the geometric horizon (no refraction) and azimuth from the
// north through the east (ch. 13, whose azimuth counts from the south).
struct Horizontal {
    long double altitude = 0;
    long double azimuth = 0;
};
Horizontal horizontal(long double hourAngle, long double declination, long double latitude);

// The parallactic angle (ch. 14): the angle at the body between the
// directions to the celestial pole and to the zenith, in (-pi, pi]; negative
// east of the meridian.
long double parallacticAngle(long double hourAngle, long double declination, long double latitude);

// The position angle of the Moon's bright limb, from the north point of the
// disc through the east (ch. 48), in [0, 2 pi); `sun` and `moon` apparent.
long double brightLimbAngle(const Equatorial& moon, const Equatorial& sun);

// The Moon's illuminated fraction of the disc, 0 to 1, from the
// geocentric elongation and the two distances (ch. 48).
long double moonIlluminatedFraction(const GeocentricPlace& moon, const GeocentricPlace& sun);

// Angular semidiameters for a distance in km: the Moon's from k = 0.272481
// Earth radii (ch. 55), the Sun's from 959.63" at 1 AU.
long double moonSemidiameter(long double distanceKm);
long double sunSemidiameter(long double distanceKm);

// How far the air lifts a body seen at the geometric altitude `altitude`: at
// sea level, 1010 hPa and 10 degrees C, by Saemundsson's formula (eq. 16.4,
// zero at the zenith); 34.4' where the Moon's top stands on the rise and set
// line (riseset.h's -34'). Below an altitude of -1 degree, where nothing is
// seen, it falls off to none at -5 degrees, so that the altitude with it
// keeps rising with the geometric one.
long double atmosphericRefraction(long double altitude);

// The Moon as seen from a place at an instant: all of the above at once.
struct MoonInSky {
    long double jdUT = 0;
    long double jde = 0;
    GeocentricPlace moon;
    GeocentricPlace sun;
    Topocentric seen;              // the Moon from the place
    Horizontal horizontal;         // of `seen`, geometric (no refraction)
    long double semidiameter = 0;  // of `seen`
    long double brightLimb = 0;    // of `seen` against the geocentric Sun
    long double parallactic = 0;   // of `seen`
    long double illuminated = 0;   // fraction, geocentric
    // The bright limb's angle measured from the direction to the zenith
    // (bright limb minus parallactic angle), in [0, 2 pi): how the lit side
    // stands in the observer's sky, 0 lit from above, pi/2 lit from the left.
    long double litSideFromZenith = 0;
};
MoonInSky moonInSky(long double jdUT, const Place& place);

// The topocentric altitude of the Moon's centre at jdUT, geometric, from the
// full theory and without the Sun (the rise and set search follows an
// interpolated Moon; this is what its events are checked against).
// `semidiameter` and `hourAngle`, when not null, receive the topocentric
// semidiameter and hour angle.
long double moonAltitude(long double jdUT, const Place& place, const PlaceRadius& radius,
                         long double* semidiameter = nullptr, long double* hourAngle = nullptr);

// The same in one go, for a search that evaluates many nearby instants:
// the nutation given (it changes by under 0.01" in a day), the altitude
// geometric and of the centre, the hour angle in [0, 2 pi).
struct MoonFromPlace {
    long double altitude = 0;
    long double semidiameter = 0;
    long double hourAngle = 0;
    long double distanceKm = 0;
};
MoonFromPlace moonFromPlace(long double jdUT, const Place& place, const PlaceRadius& radius,
                            const Nutation& n);

}  // namespace ephemeris
