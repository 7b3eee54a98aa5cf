#include "ephemeris/shadow.h"

#include "ephemeris/angles.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/extmath.h"
#include "ephemeris/instants.h"
#include "ephemeris/timescale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ephemeris {

namespace {

constexpr ext nan = std::numeric_limits<ext>::quiet_NaN();
// The nodes of the polynomials: the instant and this far either side.
constexpr ext nodeSpacing = 0.2L;  // days

// Newton's form of the quintic through values and rates at -h, 0, h.
void hermite(const ext value[3], const ext rate[3], ext h, ext out[6])
{
    const ext z[6] = {-h, -h, 0, 0, h, h};
    ext q[6][6] = {};
    for (int i = 0; i < 6; ++i)
        q[i][0] = value[i / 2];
    for (int i = 1; i < 6; ++i)
        q[i][1] = i % 2 == 1 ? rate[i / 2] : (q[i][0] - q[i - 1][0]) / (z[i] - z[i - 1]);
    for (int j = 2; j < 6; ++j)
        for (int i = j; i < 6; ++i)
            q[i][j] = (q[i][j - 1] - q[i - 1][j - 1]) / (z[i] - z[i - j]);
    for (int i = 0; i < 6; ++i)
        out[i] = q[i][i];
}
ext hermiteAt(const ext c[6], ext h, ext t)
{
    // Nodes -h, -h, 0, 0, h, h.
    const ext a = t + h, b = t, d = t - h;
    return c[0] + a * (c[1] + a * (c[2] + b * (c[3] + b * (c[4] + d * c[5]))));
}
void parabola(const ext value[3], ext h, ext out[3])
{
    out[0] = value[1];
    out[1] = (value[2] - value[0]) / (2 * h);
    out[2] = (value[2] - 2 * value[1] + value[0]) / (2 * h * h);
}
ext parabolaAt(const ext c[3], ext t) { return c[0] + t * (c[1] + t * c[2]); }

// From ecliptic coordinates of date to the equator, as a vector.
Vector3 equatorialVector(ext longitude, ext latitude, ext distance, const SinCos& eps)
{
    const SinCos l = sinCosTermExt(longitude), b = sinCosTermExt(latitude);
    const ext x = b.c * l.c, y = b.c * l.s;
    return {distance * x, distance * (y * eps.c - b.s * eps.s),
            distance * (y * eps.s + b.s * eps.c)};
}

}  // namespace

EclipseSky::EclipseSky(long double jdUT, bool withSun) : t0_(jdUT), withSun_(withSun)
{
    ext moon[3][3], moonRate[3][3], sun[3][3], nut[2][3];
    for (int k = 0; k < 3; ++k) {
        const ext t = jdUT + (k - 1) * nodeSpacing;
        const ext jde = jdeFromUT(t);
        const MoonMotion m = moonMotion(jde);
        if (k == 0)
            moonLongitude0_ = m.place.ecliptic.longitude;
        moon[0][k] = wrappedAngle(m.place.ecliptic.longitude - moonLongitude0_);
        moon[1][k] = m.place.ecliptic.latitude;
        moon[2][k] = m.place.distanceKm;
        moonRate[0][k] = m.longitudeRate;
        moonRate[1][k] = m.latitudeRate;
        moonRate[2][k] = m.distanceRate;
        const Nutation n = nutation(jde);
        nut[0][k] = n.longitude;
        nut[1][k] = n.trueObliquity;
        if (withSun) {
            const EclipticPlace s = sunWithoutNutation(jde);
            if (k == 0)
                sunLongitude0_ = s.ecliptic.longitude;
            sun[0][k] = wrappedAngle(s.ecliptic.longitude - sunLongitude0_);
            sun[1][k] = s.ecliptic.latitude;
            sun[2][k] = s.distanceKm;
        }
    }
    for (int q = 0; q < 3; ++q) {
        hermite(moon[q], moonRate[q], nodeSpacing, moon_[q]);
        if (withSun)
            parabola(sun[q], nodeSpacing, sun_[q]);
    }
    for (int q = 0; q < 2; ++q)
        parabola(nut[q], nodeSpacing, nutation_[q]);
}

EclipseSky::Bodies EclipseSky::at(long double jdUT) const
{
    const ext t = jdUT - t0_;
    const ext dpsi = parabolaAt(nutation_[0], t);
    const SinCos eps = sinCosTermExt(parabolaAt(nutation_[1], t));
    Bodies b;
    b.moon = equatorialVector(moonLongitude0_ + hermiteAt(moon_[0], nodeSpacing, t) + dpsi,
                              hermiteAt(moon_[1], nodeSpacing, t),
                              hermiteAt(moon_[2], nodeSpacing, t) / kmPerEarthRadius, eps);
    if (withSun_)
        b.sun =
            equatorialVector(sunLongitude0_ + parabolaAt(sun_[0], t) + dpsi, parabolaAt(sun_[1], t),
                             parabolaAt(sun_[2], t) / kmPerEarthRadius, eps);
    b.sidereal = meanSiderealTime(jdUT) + dpsi * eps.c;
    return b;
}

Observer::Observer(const Place& p)
    : longitude(p.longitude()), radius(placeRadius(p)), sinLat(sinExt(p.latitude())),
      cosLat(cosExt(p.latitude()))
{}

LocalSky::LocalSky(const EclipseSky::Bodies& bodies, const Observer& o)
    : sinLat_(o.sinLat), cosLat_(o.cosLat)
{
    localSidereal_ = bodies.sidereal + o.longitude;
    const SinCos h = sinCosTermExt(localSidereal_);
    sinH_ = h.s;
    cosH_ = h.c;
    const Vector3 at{o.radius.rhoCosPhi * h.c, o.radius.rhoCosPhi * h.s, o.radius.rhoSinPhi};
    const Vector3 m = bodies.moon - at, s = bodies.sun - at;
    moonDistance_ = norm(m);
    sunDistance_ = norm(s);
    moon_ = (1 / moonDistance_) * m;
    sun_ = (1 / sunDistance_) * s;
}

long double LocalSky::separation() const { return 2 * asinExt(0.5L * norm(moon_ - sun_)); }
long double LocalSky::moonSemi() const { return asinExt(moonRadius / moonDistance_); }
long double LocalSky::moonUmbral() const { return asinExt(moonUmbralRadius / moonDistance_); }
long double LocalSky::sunSemi() const { return sunSemidiameter(sunDistance_ * kmPerEarthRadius); }
long double LocalSky::centralDepth() const
{
    return std::fabs(moonUmbral() - sunSemi()) - separation();
}
long double LocalSky::altitudeOf(const Vector3& u) const
{
    return asinExt(sinLat_ * u.z + cosLat_ * (u.x * cosH_ + u.y * sinH_));
}
long double LocalSky::sunAltitude() const { return altitudeOf(sun_); }
long double LocalSky::moonAltitude() const { return altitudeOf(moon_); }

ShadowCones shadowCones(long double z, long double g)
{
    const ext sinF1 = (sunRadius + moonRadius) / g;
    const ext sinF2 = (sunRadius - moonUmbralRadius) / g;
    const ext cosF1 = std::sqrt(1 - sinF1 * sinF1), cosF2 = std::sqrt(1 - sinF2 * sinF2);
    ShadowCones c;
    c.tanF1 = sinF1 / cosF1;
    c.tanF2 = sinF2 / cosF2;
    c.l1 = z * c.tanF1 + moonRadius / cosF1;
    c.l2 = z * c.tanF2 - moonUmbralRadius / cosF2;
    return c;
}

Besselian besselianOf(const EclipseSky::Bodies& bodies)
{
    Besselian b;
    const Vector3 toSun = bodies.sun - bodies.moon;
    const ext g = norm(toSun);
    const Vector3 z = (1 / g) * toSun;
    b.sinD = z.z;
    b.cosD = std::sqrt(z.x * z.x + z.y * z.y);
    const ext alpha = atan2Ext(z.y, z.x);
    ext mu = bodies.sidereal - alpha;
    mu -= twoPi * std::floor(mu / twoPi);
    b.mu = mu;
    // x to the east of the axis, y to the north.
    const Vector3 xAxis = (1 / b.cosD) * cross(Vector3{0, 0, 1}, z);
    const Vector3 yAxis = cross(z, xAxis);
    b.x = dot(bodies.moon, xAxis);
    b.y = dot(bodies.moon, yAxis);
    b.z = dot(bodies.moon, z);
    const ShadowCones cones = shadowCones(b.z, g);
    b.tanF1 = cones.tanF1;
    b.tanF2 = cones.tanF2;
    b.l1 = cones.l1;
    b.l2 = cones.l2;
    return b;
}

std::optional<GroundPoint> groundPoint(const Besselian& b, long double xi, long double eta)
{
    // The point xi x + eta y + zeta z in the Earth-fixed frame (x to
    // Greenwich, z to the pole), on the ellipsoid x^2 + y^2 + (z / b)^2 = 1:
    // a quadratic in zeta, whose larger root is on the Sun's side.
    const SinCos m = sinCosTermExt(b.mu);
    // The plane's axes in the Earth-fixed frame: z toward the Sun along the
    // axis (hour angle mu west of Greenwich), x east, y north.
    const Vector3 ez{b.cosD * m.c, -b.cosD * m.s, b.sinD};
    const Vector3 ex{m.s, m.c, 0};
    const Vector3 ey{-b.sinD * m.c, b.sinD * m.s, b.cosD};
    const Vector3 p{xi * ex.x + eta * ey.x, xi * ex.y + eta * ey.y, xi * ex.z + eta * ey.z};
    const ext w = 1 / (polarRatio * polarRatio);
    const ext qa = ez.x * ez.x + ez.y * ez.y + w * ez.z * ez.z;
    const ext qb = 2 * (p.x * ez.x + p.y * ez.y + w * p.z * ez.z);
    const ext qc = p.x * p.x + p.y * p.y + w * p.z * p.z - 1;
    const ext disc = qb * qb - 4 * qa * qc;
    if (disc < 0)
        return std::nullopt;
    const ext zeta = (-qb + std::sqrt(disc)) / (2 * qa);
    const Vector3 r{p.x + zeta * ez.x, p.y + zeta * ez.y, p.z + zeta * ez.z};
    GroundPoint g;
    g.zeta = zeta;
    g.latitude = degreesFromRadians(
        atan2Ext(r.z, std::sqrt(r.x * r.x + r.y * r.y) * polarRatio * polarRatio));
    g.longitude = degreesFromRadians(atan2Ext(r.y, r.x));
    return g;
}

PlanePoint planePoint(const Besselian& b, const Place& place)
{
    return planePoint(b, placeRadius(place), place.longitude());
}

PlanePoint planePoint(const Besselian& b, const PlaceRadius& r, long double longitude)
{
    const ext h = b.mu + longitude;  // hour angle of the axis there
    const SinCos sh = sinCosTermExt(h);
    PlanePoint p;
    p.xi = r.rhoCosPhi * sh.s;
    p.eta = r.rhoSinPhi * b.cosD - r.rhoCosPhi * sh.c * b.sinD;
    p.zeta = r.rhoSinPhi * b.sinD + r.rhoCosPhi * sh.c * b.cosD;
    return p;
}

namespace {

// The place of a ground point, for its local circumstances.
Place placeOf(const GroundPoint& g) { return {g.latitude, g.longitude, 0}; }

PlanePoint planePoint(const Besselian& b, const GroundPoint& g)
{
    return ephemeris::planePoint(b, placeOf(g));
}

// The limit on one side at an instant: the place whose greatest eclipse
// falls then with the umbra's or antumbra's edge just reaching it, which
// lies across the shadow's motion over the ground from the axis, |L2| away.
// `before` and `after` are the elements a minute either side, for the motion.
std::optional<GroundPoint> limitAt(const Besselian& before, const Besselian& b,
                                   const Besselian& after, const GroundPoint& centre, int side)
{
    GroundPoint g = centre;
    std::optional<GroundPoint> found;
    for (int i = 0; i < 6; ++i) {
        const PlanePoint p0 = planePoint(before, g), p1 = planePoint(after, g);
        const ext u = (after.x - before.x) - (p1.xi - p0.xi);
        const ext v = (after.y - before.y) - (p1.eta - p0.eta);
        const ext speed = std::sqrt(u * u + v * v);
        if (!(speed > 0))
            return std::nullopt;
        // The normal to the left of the motion is the northern one where the
        // shadow moves east, as it does.
        const ext nx = -v / speed * side, ny = u / speed * side;
        const ext zeta = planePoint(b, g).zeta;
        const ext radius = std::fabs(b.l2 - zeta * b.tanF2);
        const std::optional<GroundPoint> next =
            groundPoint(b, b.x + radius * nx, b.y + radius * ny);
        if (!next)
            return std::nullopt;
        const bool settled = found && std::fabs(next->latitude - g.latitude) < 1e-7L &&
                             std::fabs(next->longitude - g.longitude) < 1e-7L;
        g = *next;
        found = g;
        if (settled)
            break;
    }
    return found;
}

Vector3 earthFixed(const GroundPoint& g)
{
    const PlaceRadius r = placeRadius(placeOf(g));
    const SinCos l = sinCosTermExt(radiansFromDegrees(g.longitude));
    return {r.rhoCosPhi * l.c, r.rhoCosPhi * l.s, r.rhoSinPhi};
}

// The path's width: the two limits' distance across the central line's
// direction there. Near the path's ends the limits at one instant lie far
// apart along the path, where the shadow falls at a slant.
ext widthKm(const GroundPoint& north, const GroundPoint& south, const GroundPoint& before,
            const GroundPoint& after)
{
    const Vector3 along = earthFixed(after) - earthFixed(before);
    const ext length = norm(along);
    const Vector3 chord = earthFixed(north) - earthFixed(south);
    if (!(length > 0))
        return norm(chord) * kmPerEarthRadius;
    const ext a = dot(chord, along) / length;
    return std::sqrt(std::max(ext(0), dot(chord, chord) - a * a)) * kmPerEarthRadius;
}

}  // namespace

std::vector<PathPoint> eclipsePath(const Eclipse& e)
{
    std::vector<PathPoint> path;
    if (e.kind != EclipseKind::SolarTotal && e.kind != EclipseKind::SolarAnnular &&
        e.kind != EclipseKind::SolarHybrid)
        return path;
    const EclipseSky sky(e.jdUT, true);
    // The axis meets the Earth within some two hours of greatest eclipse.
    for (std::int64_t minute = e.minute - 200; minute <= e.minute + 200; ++minute) {
        const ext t = jdOfMinute(minute);
        const Besselian b = besselianOf(sky.at(t));
        const std::optional<GroundPoint> centre = groundPoint(b, b.x, b.y);
        if (!centre)
            continue;
        PathPoint p;
        p.minute = minute;
        p.centre = *centre;
        // The elements a minute either side, for the shadow's motion, which
        // both limits take.
        constexpr ext aMinute = 1.0L / constants::minutesPerDay;
        const Besselian earlier = besselianOf(sky.at(t - aMinute)),
                        later = besselianOf(sky.at(t + aMinute));
        p.north = limitAt(earlier, b, later, *centre, 1);
        p.south = limitAt(earlier, b, later, *centre, -1);
        const ext dt = 0.5L / constants::minutesPerDay;
        const Besselian b0 = besselianOf(sky.at(t - dt)), b1 = besselianOf(sky.at(t + dt));
        const std::optional<GroundPoint> before = groundPoint(b0, b0.x, b0.y),
                                         after = groundPoint(b1, b1.x, b1.y);
        p.widthKm = p.north && p.south && before && after
                        ? widthKm(*p.north, *p.south, *before, *after)
                        : nan;
        const Observer o(placeOf(*centre));
        const std::optional<CentralPhase> c = centralPhaseAround(sky, o, t);
        p.durationS = c ? (c->c3 - c->c2) * constants::secondsPerDay : nan;
        path.push_back(p);
    }
    return path;
}

}  // namespace ephemeris
