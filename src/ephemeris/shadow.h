// The Sun and the Moon around one eclipse, and the Moon's shadow on the
// Earth that they cast: what the local circumstances, the path of a central
// eclipse and its map are drawn from.
//
// The places are computed in full (sky.h) at the eclipse's instant and 0.2
// days either side and followed between by polynomials: the Moon's by the
// quintic through its places and rates there, the Sun's and the nutation by
// the parabola through theirs. Over 0.35 days either side they stay within
// some millionths of an arc second of the full theory, far below its own
// error, at a few multiplications an instant.
//
// The shadow is described by its Besselian elements: the fundamental plane
// through the Earth's centre across the shadow's axis, x to its east and y to
// its north, in equatorial radii of the Earth; the axis's declination d and
// Greenwich hour angle mu; the radii l1 of the penumbra and l2 of the umbra
// in the plane (l2 < 0 where the umbra reaches it, a total eclipse there) and
// the tangents of the cones' half-angles f1 and f2.
#pragma once

#include "ephemeris/sky.h"
#include "ephemeris/vector3.h"

#include <optional>
#include <vector>

namespace ephemeris {

// The Moon's radius in Earth radii: NASA's for the penumbra's edge (the mean
// limb) and the smaller one for the umbra's (the limb's valleys).
inline constexpr long double moonRadius = 0.2725076L;
inline constexpr long double moonUmbralRadius = 0.2722810L;
// The Sun's radius in Earth radii, from its 959.63" at 1 AU.
inline constexpr long double sunRadius = 959.63L / 206264.806L * kmPerAU / kmPerEarthRadius;
// b / a of the Earth (Meeus's flattening, 1/298.257).
inline constexpr long double polarRatio = 0.99664719L;

class EclipseSky {
public:
    // Around `jdUT`; the Sun only when `withSun` (a lunar eclipse's
    // visibility needs the Moon alone).
    EclipseSky(long double jdUT, bool withSun);

    // The apparent geocentric places, true equator and equinox of date, in
    // Earth radii, and Greenwich apparent sidereal time (radians).
    struct Bodies {
        Vector3 moon, sun;
        long double sidereal = 0;
    };
    Bodies at(long double jdUT) const;

private:
    long double t0_ = 0;
    bool withSun_ = false;
    long double moon_[3][6] = {};      // longitude less its value at t0, latitude, distance km
    long double sun_[3][3] = {};       // the same, R in km
    long double nutation_[2][3] = {};  // delta psi, true obliquity
    long double moonLongitude0_ = 0, sunLongitude0_ = 0;
};

// A place as the local circumstances use it.
struct Observer {
    explicit Observer(const Place& place);
    long double longitude = 0;  // radians
    PlaceRadius radius;
    long double sinLat = 0, cosLat = 1;  // geodetic
};

// The Sun and the Moon from the place, topocentric, geometric; each figure
// computed when asked, since a search asks for one or two.
class LocalSky {
public:
    LocalSky(const EclipseSky::Bodies& bodies, const Observer& o);
    long double separation() const;  // between the centres, radians
    long double moonSemi() const;    // the mean limb
    long double moonUmbral() const;  // the limb's valleys
    long double sunSemi() const;
    // How far the smaller disc lies inside the larger (radians): positive
    // while the Sun is wholly covered or the Moon wholly on it.
    long double centralDepth() const;
    long double sunAltitude() const;  // of the centre
    long double moonAltitude() const;
    long double moonDistanceKm() const { return moonDistance_ * kmPerEarthRadius; }
    Vector3 sunDirection() const { return sun_; }  // equatorial, unit
    long double localSidereal() const { return localSidereal_; }

private:
    long double altitudeOf(const Vector3& u) const;
    // The place's latitude by value: callers pass observers made for the call.
    long double sinLat_ = 0, cosLat_ = 1;
    Vector3 moon_, sun_;  // unit vectors
    long double moonDistance_ = 0, sunDistance_ = 0;
    long double localSidereal_ = 0, sinH_ = 0, cosH_ = 1;
};

// The central phase at a place near `jdUT`, where the place sees the Sun's
// disc wholly inside the Moon's or the Moon's inside the Sun's at `jdUT`:
// second and third contacts (UT Julian days) to a millisecond.
struct CentralPhase {
    long double c2 = 0, c3 = 0;
};
std::optional<CentralPhase> centralPhaseAround(const EclipseSky& sky, const Observer& o,
                                               long double jdUT);

// The penumbra's and the umbra's cones, the Moon z Earth radii above the
// fundamental plane and g from the Sun: the tangents of their half-angles
// and their radii in the plane.
struct ShadowCones {
    long double tanF1 = 0, tanF2 = 0, l1 = 0, l2 = 0;
};
ShadowCones shadowCones(long double z, long double g);

struct Besselian {
    long double x = 0, y = 0;
    long double z = 0;  // the Moon's height above the plane
    long double sinD = 0, cosD = 1;
    long double mu = 0;  // radians, in [0, 2 pi)
    long double l1 = 0, l2 = 0;
    long double tanF1 = 0, tanF2 = 0;
};
Besselian besselianOf(const EclipseSky::Bodies& bodies);

// A place on the Earth (geodetic degrees) where it meets a point of the
// fundamental plane on the Sun's side, or nothing where the point lies off
// the Earth; `zeta` receives its height above the plane.
struct GroundPoint {
    long double latitude = 0, longitude = 0;  // degrees, east positive
    long double zeta = 0;
};
std::optional<GroundPoint> groundPoint(const Besselian& b, long double xi, long double eta);

// Where a place on the ground lies in the fundamental plane, and its height
// above it (negative where the Sun's centre is below its horizon).
struct PlanePoint {
    long double xi = 0, eta = 0, zeta = 0;
};
PlanePoint planePoint(const Besselian& b, const Place& place);
// The same from the place's radius (placeRadius) and longitude.
PlanePoint planePoint(const Besselian& b, const PlaceRadius& r, long double longitude);

// The path of a total, annular or hybrid eclipse, one point a minute while
// the shadow's axis meets the Earth: the central line, the limits where the
// umbra's or antumbra's edge grazes the ground (north and south of the
// line, nothing where that edge falls off the Earth), the path's width and
// the central phase's duration on the line.
struct PathPoint {
    std::int64_t minute = 0;  // UT, counted as the phase instants
    GroundPoint centre;
    std::optional<GroundPoint> north, south;
    long double widthKm = 0;    // NaN where a limit is missing
    long double durationS = 0;  // on the central line
};
struct Eclipse;
std::vector<PathPoint> eclipsePath(const Eclipse& e);

}  // namespace ephemeris
