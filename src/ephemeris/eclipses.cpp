#include "ephemeris/eclipses.h"

#include "ephemeris/angles.h"
#include "ephemeris/extmath.h"
#include "ephemeris/instants.h"
#include "ephemeris/shadow.h"
#include "ephemeris/sky.h"
#include "ephemeris/timescale.h"
#include "ephemeris/turns.h"
#include "ephemeris/vector3.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ephemeris {

namespace {

using constants::minutesPerDay;

Turn turnOf(ext degrees) { return termTurn(reducedRadians(degrees)); }

// Meeus's arguments, in degrees, and E; the turns of those the candidates use.
struct Geometry {
    ext k, T, M, Mp, F, Om, E;
    Turn m{}, m2{}, mp{}, mp2{}, f{}, f2{}, f1{}, f12{};  // M, 2M, M', 2M', F, 2F, F1, 2F1
};

Geometry geometryOf(std::int64_t lunation, PhaseKind kind)
{
    Geometry g;
    g.k = static_cast<ext>(lunation) + (kind == FullMoon ? 0.5L : 0.0L);
    g.T = g.k / 1236.85L;
    const ext T2 = g.T * g.T, T3 = T2 * g.T, T4 = T3 * g.T;
    g.F = 160.7108L + 390.67050284L * g.k - 0.0016118L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
    g.M = 2.5534L + 29.10535670L * g.k - 0.0000014L * T2 - 0.00000011L * T3;
    g.Mp = 201.5643L + 385.81693528L * g.k + 0.0107582L * T2 + 0.00001238L * T3 - 0.000000058L * T4;
    g.Om = 124.7746L - 1.56375588L * g.k + 0.0020672L * T2 + 0.00000215L * T3;
    g.E = 1.0L - 0.002516L * g.T - 0.0000074L * T2;
    return g;
}

// The turns, for a syzygy that passed the first test.
void turnsOf(Geometry& g)
{
    g.m = turnOf(g.M);
    g.m2 = g.m * g.m;
    g.mp = turnOf(g.Mp);
    g.mp2 = g.mp * g.mp;
    g.f = turnOf(g.F);
    g.f2 = g.f * g.f;
    g.f1 = turnOf(g.F - 0.02665L * sinDegrees(g.Om));
    g.f12 = g.f1 * g.f1;
}

// Ch. 54's terms in 2F1 for greatest eclipse, in place of the phase series'
// terms in 2F: the shadow's axis passes nearest the Earth's centre a few
// minutes from the conjunction or opposition in longitude.
ext eclipseTerms(const Geometry& g)
{
    const ext E = g.E;
    return -0.0097L * g.f12.s - 0.0023L * (g.mp * conj(g.f12)).s + 0.0012L * (g.mp * g.f12).s -
           0.0003L * E * (g.m * g.f12).s - 0.0002L * E * (g.m * conj(g.f12)).s;
}

// Greatest eclipse less the instant of the phase: the eclipse's terms in
// place of the phase series' own in 2F.
ext greatestLessPhase(const Geometry& g, PhaseKind kind)
{
    const ext E = g.E;
    const ext inPhase = (kind == FullMoon ? 0.01043L : 0.01039L) * g.f2.s -
                        0.00111L * (g.mp * conj(g.f2)).s - 0.00057L * (g.mp * g.f2).s +
                        0.00042L * E * (g.m * g.f2).s + 0.00038L * E * (g.m * conj(g.f2)).s +
                        0.00004L * (g.mp2 * conj(g.f2)).s + 0.00003L * (g.mp2 * g.f2).s;
    return eclipseTerms(g) - inPhase;
}

// ---- The refinement from the Moon's and the Sun's apparent places ----

// The measurement's vectors: sinCosTermExt's few units in the last place are
// below a millionth of a millimetre at the Moon.
Vector3 vectorOf(const Ecliptic& e, ext distanceKm)
{
    const ext r = distanceKm / kmPerEarthRadius;
    const SinCos b = sinCosTermExt(e.latitude), l = sinCosTermExt(e.longitude);
    return {r * b.c * l.c, r * b.c * l.s, r * b.s};
}

// The Earth's shadow at the Moon enlarged as Danjon proposed, the Earth's
// parallax by one part in a hundred, for its atmosphere.
constexpr ext danjonEnlargement = 1.01L;

// The Moon at two instants around the first guess and the Sun at their
// middle, the Sun moved along the ecliptic by its motion between them, which
// is small and nearly uniform: the Moon's relative motion is what matters.
// Both in the ecliptic and mean equinox of date, without the nutation: it
// turns the Sun and the Moon alike, so the shadow's geometry does not see
// it, only where on the Earth greatest eclipse falls.
struct Pair {
    ext t0 = 0, t1 = 0;  // jde
    Vector3 moon0, moon1, sun0, sun1;
    Vector3 north;  // the mean pole of the equator of date, in these axes
};
constexpr ext pairHalfWidth = 0.02L;  // days

Pair pairAround(ext jde)
{
    Pair p;
    p.t0 = jde - pairHalfWidth;
    p.t1 = jde + pairHalfWidth;
    const SinCos eps = sinCosTermExt(meanObliquity(jde));
    p.north = {0, eps.s, eps.c};
    // One evaluation of the Moon's series with their rates serves both ends.
    const MoonPlacesAround moon = moonPlacesAround(jde, pairHalfWidth);
    p.moon0 = vectorOf(moon.before.ecliptic, moon.before.distanceKm);
    p.moon1 = vectorOf(moon.after.ecliptic, moon.after.distanceKm);
    const EclipticPlace sun = sunWithoutNutation(jde);
    const Vector3 s = vectorOf(sun.ecliptic, sun.distanceKm);
    // Its mean motion scaled by Kepler's second law, about the ecliptic's pole.
    const ext au = sun.distanceKm / kmPerAU;
    const ext turn = radiansFromDegrees(0.98564736L) / (au * au) * pairHalfWidth;
    const SinCos t = sinCosTermExt(turn);
    const ext c = t.c, sn = t.s;
    p.sun0 = {c * s.x + sn * s.y, c * s.y - sn * s.x, s.z};
    p.sun1 = {c * s.x - sn * s.y, c * s.y + sn * s.x, s.z};
    return p;
}

Vector3 lerp(Vector3 a, Vector3 b, ext f) { return a + f * (b - a); }

// The plane through the Earth's centre across the shadow's axis, `axis` the
// direction along it from the Sun's side: x to the east, y to the north.
struct Plane {
    Vector3 x, y, z;
};
Plane planeAcross(Vector3 axisTowardSun, Vector3 north)
{
    Plane f;
    f.z = unit(axisTowardSun);
    f.x = unit(cross(north, f.z));
    f.y = cross(f.z, f.x);
    return f;
}

// Where the line of motion (x, y) = p + v t passes nearest the origin, and
// the instants at which it lies at `radius` from it (NaN if it never does).
struct Pass {
    ext tMin = 0;
    ext least = 0;
};
Pass nearestPass(ext px, ext py, ext vx, ext vy)
{
    const ext t = -(px * vx + py * vy) / (vx * vx + vy * vy);
    return {t, std::sqrt((px + vx * t) * (px + vx * t) + (py + vy * t) * (py + vy * t))};
}
ext halfCrossing(const Pass& pass, ext speed, ext radius)
{
    return radius > pass.least ? std::sqrt(radius * radius - pass.least * pass.least) / speed
                               : 0.0L;
}

// Solar: the Moon's shadow on the fundamental plane (Besselian x and y, the
// cones' radii l1 and l2 there and their slopes).
struct Shadow {
    ext x, y, z;   // the Moon, in the plane's axes
    ext l1, l2;    // radii of penumbra and umbra in the plane (l2 < 0: umbra reaches it)
    ext tf1, tf2;  // tan f1, tan f2
    Plane plane;
};
Shadow shadowAt(Vector3 moon, Vector3 sun, Vector3 north)
{
    Shadow s;
    const Vector3 toSun = sun - moon;
    const ext d = norm(toSun);
    s.plane = planeAcross(toSun, north);
    s.x = dot(moon, s.plane.x);
    s.y = dot(moon, s.plane.y);
    s.z = dot(moon, s.plane.z);
    const ShadowCones cones = shadowCones(s.z, d);
    s.tf1 = cones.tanF1;
    s.tf2 = cones.tanF2;
    s.l1 = cones.l1;
    s.l2 = cones.l2;
    return s;
}

void refineSolar(Eclipse& e)
{
    const Pair p = pairAround(e.jde);
    const Shadow a = shadowAt(p.moon0, p.sun0, p.north), b = shadowAt(p.moon1, p.sun1, p.north);
    // Each end in its own plane, which turns with the Sun: Besselian x and y.
    const ext ax = a.x, ay = a.y;
    const ext vx = (b.x - a.x) / (p.t1 - p.t0);
    const ext vy = (b.y - a.y) / (p.t1 - p.t0);
    const Pass pass = nearestPass(ax, ay, vx, vy);
    const ext frac = pass.tMin / (p.t1 - p.t0);
    e.jde = p.t0 + pass.tMin;
    const ext y = ay + vy * pass.tMin;
    e.gamma = y < 0 ? -pass.least : pass.least;
    const ext l1 = a.l1 + frac * (b.l1 - a.l1);
    const ext l2 = a.l2 + frac * (b.l2 - a.l2);
    e.u = l2;
    const ext gamma = pass.least;
    // The Earth's polar flattening: the axis meets it within 0.9972 at the
    // latitudes where eclipses fall.
    const ext limb = 0.9972L;
    const ext tf2 = a.tf2;
    if (gamma < limb) {
        const ext zeta = std::sqrt(1 - gamma * gamma);
        if (l2 < 0)
            e.kind = EclipseKind::SolarTotal;
        else if (l2 - zeta * tf2 < 0)
            e.kind = EclipseKind::SolarHybrid;
        else
            e.kind = EclipseKind::SolarAnnular;
        const ext L1 = l1 - zeta * a.tf1, L2 = l2 - zeta * tf2;
        e.magnitude = (L1 - L2) / (L1 + L2);
    } else if (gamma < limb + std::fabs(l2)) {
        e.kind = l2 < 0 ? EclipseKind::SolarTotal : EclipseKind::SolarAnnular;
        e.magnitude = (l1 - l2) / (l1 + l2);
    } else if (gamma < limb + l1) {
        e.kind = EclipseKind::SolarPartial;
        e.magnitude = (l1 - (gamma - limb)) / (l1 + l2);
    } else {
        e.magnitude = 0;
    }

    // Where the axis meets the Earth, or for a partial eclipse the point of
    // the Earth's rim nearest to it, then turned by the nutation to the true
    // equator and equinox, and the place.
    const ext x = ax + vx * pass.tMin;
    const ext zeta = gamma < 1 ? std::sqrt(1 - gamma * gamma) : 0.0L;
    const ext scale = gamma < 1 ? 1.0L : 1.0L / gamma;
    const Plane f = planeAcross(lerp(p.sun0 - p.moon0, p.sun1 - p.moon1, frac), p.north);
    const Vector3 ecl = (x * scale) * f.x + (y * scale) * f.y + zeta * f.z;
    const Nutation n = nutation(e.jde);
    const ext cp = cosExt(n.longitude), sp = sinExt(n.longitude);
    const ext ce = cosExt(n.trueObliquity), se = sinExt(n.trueObliquity);
    const auto toEquator = [&](Vector3 v) {
        const Vector3 t{cp * v.x - sp * v.y, sp * v.x + cp * v.y, v.z};
        return Vector3{t.x, ce * t.y - se * t.z, se * t.y + ce * t.z};
    };
    const Vector3 r = toEquator(ecl);
    // Geocentric latitude to geodetic, for a point near the surface.
    const ext geodetic =
        atan2Ext(r.z, std::sqrt(r.x * r.x + r.y * r.y) * (polarRatio * polarRatio));
    e.jdUT = jdUTFromJde(e.jde);
    const ext sidereal = apparentSiderealTime(e.jdUT, n);
    ext lon = atan2Ext(r.y, r.x) - sidereal;
    while (lon > pi)
        lon -= twoPi;
    while (lon < -pi)
        lon += twoPi;
    e.latitude = degreesFromRadians(geodetic);
    e.longitude = degreesFromRadians(lon);

    const Vector3 axis = toEquator(f.z);
    e.sketch.valid = true;
    e.sketch.x = x;
    e.sketch.y = y;
    e.sketch.vx = vx;
    e.sketch.vy = vy;
    e.sketch.l1 = l1;
    e.sketch.sinD = axis.z;
    e.sketch.cosD = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    e.sketch.mu = sidereal - atan2Ext(axis.y, axis.x);
}

void refineLunar(Eclipse& e)
{
    const Pair p = pairAround(e.jde);
    // Seen from the Earth's centre, in the plane across the antisolar axis,
    // as angles: the Moon's place against the shadow's centre.
    const Vector3 mid = lerp(p.sun0, p.sun1, 0.5L);
    // The shadow's centre moves with the Sun: take the Moon against each end's Sun.
    const Plane f0 = planeAcross(-1.0L * p.sun0, p.north),
                f1 = planeAcross(-1.0L * p.sun1, p.north);
    const auto against = [&](const Plane& g, Vector3 moon, ext& ax, ext& ay) {
        const ext z = dot(moon, g.z);
        ax = dot(moon, g.x) / z;
        ay = dot(moon, g.y) / z;
    };
    ext x0, y0, x1, y1;
    against(f0, p.moon0, x0, y0);
    against(f1, p.moon1, x1, y1);
    const ext dt = p.t1 - p.t0;
    const ext vx = (x1 - x0) / dt, vy = (y1 - y0) / dt;
    const Pass pass = nearestPass(x0, y0, vx, vy);
    const ext frac = pass.tMin / dt;
    e.jde = p.t0 + pass.tMin;
    e.jdUT = jdUTFromJde(e.jde);

    const ext dm = norm(lerp(p.moon0, p.moon1, frac));
    const ext ds = norm(mid);
    const ext moonParallax = asinExt(1 / dm);
    const ext sunParallax = asinExt(1 / ds);
    const ext sunSemi = asinExt(sunRadius / ds);
    const ext moonSemi = asinExt(moonRadius / dm);
    const ext umbra = danjonEnlargement * moonParallax + sunParallax - sunSemi;
    const ext penumbra = danjonEnlargement * moonParallax + sunParallax + sunSemi;
    // tan of the separation, near enough its angle at these sizes (the
    // difference is below a millionth of a degree).
    const ext least = atanExt(pass.least);
    const ext y = y0 + vy * pass.tMin;
    e.gamma = (y < 0 ? -1 : 1) * sinExt(least) * dm;
    e.penumbralMagnitude = (penumbra + moonSemi - least) / (2 * moonSemi);
    e.umbralMagnitude = (umbra + moonSemi - least) / (2 * moonSemi);
    const ext speed = std::sqrt(vx * vx + vy * vy);
    const Pass angular{pass.tMin, least};
    e.penumbralHalf = halfCrossing(angular, speed, penumbra + moonSemi);
    e.partialHalf = halfCrossing(angular, speed, umbra + moonSemi);
    e.totalHalf = halfCrossing(angular, speed, umbra - moonSemi);
    if (e.umbralMagnitude <= 0) {
        e.kind = EclipseKind::LunarPenumbral;
        e.magnitude = e.penumbralMagnitude;
    } else {
        e.kind = e.umbralMagnitude >= 1 ? EclipseKind::LunarTotal : EclipseKind::LunarPartial;
        e.magnitude = e.umbralMagnitude;
    }
}

// ---- Seen from a place ----

constexpr ext refraction = 34.0L / 60.0L * pi / 180.0L;  // at the horizon
constexpr ext nan = std::numeric_limits<ext>::quiet_NaN();

// A bracket of f's change of sign, fa = f(a) and fb = f(b) of opposite signs,
// halved until it is a second long.
struct Bracket {
    ext a, b, fa, fb;
};
template <typename F>
Bracket halvedToASecond(F&& f, Bracket x)
{
    while (x.b - x.a > 1.0L / 86400.0L) {
        const ext m = 0.5L * (x.a + x.b);
        const ext fm = f(m);
        if ((fm > 0) == (x.fa > 0)) {
            x.a = m;
            x.fa = fm;
        } else {
            x.b = m;
            x.fb = fm;
        }
    }
    return x;
}

// Where f changes sign in [a, b], fa = f(a) and f(b) of opposite signs, to a second.
template <typename F>
ext crossing(F&& f, ext a, ext b, ext fa)
{
    const Bracket x = halvedToASecond(f, {a, b, fa, -fa});
    return 0.5L * (x.a + x.b);
}

// The same to a millisecond: bisection to a second, then regula falsi
// (the Illinois way) on the bracket that is left; fa and fb of opposite signs.
template <typename F>
ext preciseCrossing(F&& f, ext a, ext b, ext fa, ext fb)
{
    Bracket x = halvedToASecond(f, {a, b, fa, fb});
    int kept = 0;
    ext last = x.a;
    for (int i = 0; i < 30; ++i) {
        const ext t = (x.a * x.fb - x.b * x.fa) / (x.fb - x.fa);
        if (std::fabs(t - last) < 1e-4L / 86400.0L)
            return t;
        last = t;
        const ext ft = f(t);
        if (ft == 0)
            return t;
        if ((ft > 0) == (x.fa > 0)) {
            x.a = t;
            x.fa = ft;
            if (kept == 1)
                x.fb *= 0.5L;
            kept = 1;
        } else {
            x.b = t;
            x.fb = ft;
            if (kept == -1)
                x.fa *= 0.5L;
            kept = -1;
        }
    }
    return last;
}

// Where f, sampled every `step` over [from, to], turns positive and where it
// turns negative (NaN where it does not), and where it is positive.
struct Crossings {
    ext rise = nan, fall = nan;
    bool upAtStart = false, upAtEnd = false, upSometime = false;
};
template <typename F>
Crossings crossingsOf(F&& f, ext from, ext to, ext step)
{
    Crossings c;
    ext t = from, ft = f(from);
    c.upAtStart = ft > 0;
    c.upSometime = c.upAtStart;
    while (t < to) {
        const ext next = std::min(to, t + step);
        const ext fn = f(next);
        if ((fn > 0) != (ft > 0)) {
            const ext at = crossing(f, t, next, ft);
            if (fn > 0 && std::isnan(c.rise))
                c.rise = at;
            if (fn <= 0 && std::isnan(c.fall))
                c.fall = at;
        }
        c.upSometime = c.upSometime || fn > 0;
        t = next;
        ft = fn;
    }
    c.upAtEnd = ft > 0;
    return c;
}

// The share of the Sun's disc (radius R) the Moon's (radius r) covers with
// their centres d apart.
ext obscurationOf(ext R, ext r, ext d)
{
    if (d >= R + r)
        return 0;
    if (d <= std::fabs(R - r))
        return r >= R ? 1.0L : (r * r) / (R * R);
    const ext a = acosExt((d * d + R * R - r * r) / (2 * d * R));
    const ext b = acosExt((d * d + r * r - R * R) / (2 * d * r));
    const ext lens = R * R * (a - sinExt(2 * a) / 2) + r * r * (b - sinExt(2 * b) / 2);
    return lens / (pi * R * R);
}

// The least of f near `guess`: samples every five minutes over `half` days
// either side, then a golden section around the smallest.
template <typename F>
ext leastOf(F&& f, ext guess, ext half)
{
    const ext step = 5.0L / minutesPerDay;
    ext best = guess, bestValue = f(guess);
    for (ext t = guess - half; t <= guess + half; t += step) {
        const ext v = f(t);
        if (v < bestValue) {
            bestValue = v;
            best = t;
        }
    }
    ext a = best - step, b = best + step;
    const ext g = 0.6180339887498948482L;
    ext x1 = b - g * (b - a), x2 = a + g * (b - a);
    ext f1 = f(x1), f2 = f(x2);
    while (b - a > 1.0L / 86400.0L) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - g * (b - a);
            f1 = f(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = f(x2);
        }
    }
    return 0.5L * (a + b);
}

}  // namespace

LunarEclipseSeen lunarEclipseSeen(const Eclipse& e, const Place& place)
{
    const EclipseSky sky(e.jdUT, false);
    const Observer o(place);
    const auto upperLimb = [&](ext jdUT) {
        const LocalSky s(sky.at(jdUT), o);
        return s.moonAltitude() + moonSemidiameter(s.moonDistanceKm()) + refraction;
    };
    const LunarContacts c = lunarContacts(e);
    LunarEclipseSeen seen;
    const Crossings x = crossingsOf(upperLimb, c.p1, c.p4, 10.0L / minutesPerDay);
    seen.moonrise = x.rise;
    seen.moonset = x.fall;
    if (x.upAtStart && x.upAtEnd && std::isnan(x.rise) && std::isnan(x.fall))
        seen.visibility = LunarEclipseSeen::Visibility::Fully;
    else if (x.upSometime)
        seen.visibility = LunarEclipseSeen::Visibility::Partly;
    seen.altitudeAtGreatest =
        degreesFromRadians(LocalSky(sky.at(e.jdUT), o).moonAltitude() + refraction);
    return seen;
}

std::optional<CentralPhase> centralPhaseAround(const EclipseSky& sky, const Observer& o,
                                               long double jdUT)
{
    const auto inner = [&](ext t) { return LocalSky(sky.at(t), o).centralDepth(); };
    const ext at = inner(jdUT);
    if (!(at > 0))
        return std::nullopt;
    // A central phase lasts under eight minutes.
    constexpr ext reach = 10.0L / minutesPerDay;
    const ext before = inner(jdUT - reach), after = inner(jdUT + reach);
    if (before > 0 || after > 0)
        return std::nullopt;
    return CentralPhase{preciseCrossing(inner, jdUT - reach, jdUT, before, at),
                        preciseCrossing(inner, jdUT, jdUT + reach, at, after)};
}

namespace {

// Whether the place can be in the penumbra with the Sun near or above its
// horizon at some instant, from the measured shadow's straight line: every
// two minutes over four hours either side of greatest eclipse (the penumbra
// is on the Earth for under seven hours), with margins of 0.05 Earth radii
// (some 320 km, and 3 degrees of the Sun's altitude) for the line's own
// error and the motion between two instants.
bool mayBeSeen(const Eclipse::Sketch& s, const Place& place)
{
    const PlaceRadius r = placeRadius(place);
    constexpr ext margin = 0.05L;
    constexpr ext step = 2.0L / minutesPerDay;
    constexpr int steps = 122;  // 0.17 days either side
    // The axis turns with the Earth less the Sun's motion in right ascension.
    constexpr ext rate = twoPi * (1.00273790935L - 1.0L / 365.25L);
    const SinCos turn = sinCosTermExt(rate * step);
    SinCos h = sinCosTermExt(s.mu + place.longitude() - rate * step * steps);
    const ext reach = (s.l1 + margin) * (s.l1 + margin);
    for (int i = -steps; i <= steps; ++i) {
        const ext t = i * step;
        const ext zeta = r.rhoSinPhi * s.sinD + r.rhoCosPhi * h.c * s.cosD;
        if (zeta > -margin) {
            const ext xi = r.rhoCosPhi * h.s;
            const ext eta = r.rhoSinPhi * s.cosD - r.rhoCosPhi * h.c * s.sinD;
            const ext u = s.x + s.vx * t - xi, v = s.y + s.vy * t - eta;
            if (u * u + v * v < reach)
                return true;
        }
        h = {h.s * turn.c + h.c * turn.s, h.c * turn.c - h.s * turn.s};
    }
    return false;
}

}  // namespace

SolarEclipseSeen solarEclipseSeen(const Eclipse& e, const Place& place)
{
    SolarEclipseSeen seen;
    seen.c1 = seen.c2 = seen.greatest = seen.c3 = seen.c4 = nan;
    seen.sunrise = seen.sunset = nan;
    if (e.sketch.valid && !mayBeSeen(e.sketch, place))
        return seen;
    const EclipseSky sky(e.jdUT, true);
    const Observer o(place);
    const auto local = [&](ext t) { return LocalSky(sky.at(t), o); };
    const auto separation = [&](ext t) { return local(t).separation(); };
    const auto overlap = [&](ext t) {
        const LocalSky s = local(t);
        return s.moonSemi() + s.sunSemi() - s.separation();
    };
    // The Moon's shadow crosses the Earth in some five hours.
    const ext greatest = leastOf(separation, e.jdUT, 0.15L);
    const LocalSky sky0 = local(greatest);
    struct {
        ext separation, moonSemi, moonUmbral, sunSemi, sunAltitude;
    } const at{sky0.separation(), sky0.moonSemi(), sky0.moonUmbral(), sky0.sunSemi(),
               sky0.sunAltitude()};
    if (at.separation >= at.moonSemi + at.sunSemi)
        return seen;
    seen.happens = true;
    seen.greatest = greatest;
    seen.c1 = crossing(overlap, greatest - 0.2L, greatest, overlap(greatest - 0.2L));
    seen.c4 = crossing(overlap, greatest, greatest + 0.2L, overlap(greatest));
    seen.magnitude = (at.sunSemi + at.moonSemi - at.separation) / (2 * at.sunSemi);
    seen.obscuration = obscurationOf(at.sunSemi, at.moonSemi, at.separation);
    seen.sunAltitude = degreesFromRadians(at.sunAltitude);
    // The azimuth from the north through the east: the Sun's hour angle and
    // declination seen from the place.
    const Vector3 sun = sky0.sunDirection();
    const ext hourAngle = sky0.localSidereal() - atan2Ext(sun.y, sun.x);
    seen.sunAzimuth =
        degreesFromRadians(horizontal(hourAngle, asinExt(sun.z), place.latitude()).azimuth);
    if (at.separation < std::fabs(at.moonUmbral - at.sunSemi)) {
        seen.kind =
            at.moonUmbral > at.sunSemi ? EclipseKind::SolarTotal : EclipseKind::SolarAnnular;
        const auto inner = [&](ext t) { return local(t).centralDepth(); };
        seen.c2 = preciseCrossing(inner, seen.c1, greatest, inner(seen.c1), inner(greatest));
        seen.c3 = preciseCrossing(inner, greatest, seen.c4, inner(greatest), inner(seen.c4));
    }
    const auto sunUp = [&](ext t) {
        const LocalSky s = local(t);
        return s.sunAltitude() + s.sunSemi() + refraction;
    };
    const Crossings x = crossingsOf(sunUp, seen.c1, seen.c4, 10.0L / minutesPerDay);
    seen.sunrise = x.rise;
    seen.sunset = x.fall;
    seen.seen = x.upSometime;
    if (!std::isnan(seen.c2))
        seen.centralSeen =
            sunUp(seen.c2) > 0 || sunUp(seen.c3) > 0 || sunUp(0.5L * (seen.c2 + seen.c3)) > 0;
    return seen;
}

std::string_view eclipseKindName(EclipseKind kind)
{
    switch (kind) {
    case EclipseKind::LunarPenumbral:
        return "lunar_penumbral";
    case EclipseKind::LunarPartial:
        return "lunar_partial";
    case EclipseKind::LunarTotal:
        return "lunar_total";
    case EclipseKind::SolarPartial:
        return "solar_partial";
    case EclipseKind::SolarAnnular:
        return "solar_annular";
    case EclipseKind::SolarTotal:
        return "solar_total";
    case EclipseKind::SolarHybrid:
        return "solar_hybrid";
    }
    return "";
}

bool isLunar(EclipseKind kind)
{
    return kind == EclipseKind::LunarPenumbral || kind == EclipseKind::LunarPartial ||
           kind == EclipseKind::LunarTotal;
}

namespace {

// Meeus's test and figures for a syzygy: nothing where the Moon is too far
// from a node; else gamma, u and the magnitude, the instant left to the caller.
std::optional<Eclipse> meeusFigures(Geometry& g, std::int64_t lunation, PhaseKind kind)
{
    // |sin F| > 0.36 as an angle: F more than asin 0.36 from a node.
    const ext turns = (g.F / 180.0L + 0x1.8p+63L) - 0x1.8p+63L;
    if (std::fabs(g.F - 180.0L * turns) > 21.1001960240930203189L)
        return std::nullopt;
    turnsOf(g);

    const ext E = g.E;
    const Turn mpm = g.mp * g.m, mpLessM = g.mp * conj(g.m);
    const ext P = 0.2070L * E * g.m.s + 0.0024L * E * g.m2.s - 0.0392L * g.mp.s +
                  0.0116L * g.mp2.s - 0.0073L * E * mpm.s + 0.0067L * E * mpLessM.s +
                  0.0118L * g.f12.s;
    const ext Q = 5.2207L - 0.0048L * E * g.m.c + 0.0020L * E * g.m2.c - 0.3299L * g.mp.c -
                  0.0060L * E * mpm.c + 0.0041L * E * mpLessM.c;
    const ext W = std::fabs(g.f1.c);
    Eclipse e;
    e.lunation = lunation;
    e.gamma = (P * g.f1.c + Q * g.f1.s) * (1.0L - 0.0048L * W);
    e.u = 0.0059L + 0.0046L * E * g.m.c - 0.0182L * g.mp.c + 0.0004L * g.mp2.c - 0.0005L * mpm.c;
    const ext gamma = std::fabs(e.gamma);
    if (kind == NewMoon) {
        e.kind = EclipseKind::SolarPartial;
        e.magnitude = (1.5433L + e.u - gamma) / (0.5461L + 2 * e.u);
    } else {
        e.kind = EclipseKind::LunarPenumbral;
        e.penumbralMagnitude = (1.5573L + e.u - gamma) / 0.5450L;
        e.umbralMagnitude = (1.0128L - e.u - gamma) / 0.5450L;
        e.magnitude = e.penumbralMagnitude;
    }
    return e;
}

// Where the measurement starts: the mean syzygy with the six largest terms
// of the New and Full Moon series (ch. 49) that are not in 2F, and the
// eclipse's own terms in 2F1 (ch. 54). The terms left out come to 0.0033
// days at most, the planetary ones included; the measurement, linear over
// half an hour either side of its start, moves by hundredths of a second
// for such a start.
ext firstGuess(const Geometry& g, std::int64_t lunation, PhaseKind kind)
{
    const ext E = g.E;
    const Turn mpm = g.mp * g.m, mpLessM = g.mp * conj(g.m);
    const bool full = kind == FullMoon;
    const ext terms =
        (full ? -0.40614L : -0.40720L) * g.mp.s + (full ? 0.17302L : 0.17241L) * E * g.m.s +
        (full ? 0.01614L : 0.01608L) * g.mp2.s + (full ? 0.00734L : 0.00739L) * E * mpLessM.s +
        (full ? -0.00515L : -0.00514L) * E * mpm.s + (full ? 0.00209L : 0.00208L) * E * E * g.m2.s;
    return meanPhaseJDE(lunation, kind) + terms + eclipseTerms(g);
}

// The rough figures pick the candidates, with a margin for their error;
// the Moon's and the Sun's places decide.
std::optional<Eclipse> measured(Eclipse e)
{
    if (!isLunar(e.kind)) {
        if (e.magnitude < -0.03L)
            return std::nullopt;
        refineSolar(e);
        if (e.magnitude <= 0)
            return std::nullopt;
    } else {
        if (e.penumbralMagnitude < -0.05L)
            return std::nullopt;
        refineLunar(e);
        if (e.penumbralMagnitude <= 0)
            return std::nullopt;
    }
    e.minute = roundedMinute(e.jdUT);
    return e;
}

}  // namespace

std::optional<Eclipse> roughEclipse(std::int64_t lunation, PhaseKind kind)
{
    if (kind != NewMoon && kind != FullMoon)
        return std::nullopt;
    Geometry g = geometryOf(lunation, kind);
    std::optional<Eclipse> e = meeusFigures(g, lunation, kind);
    if (e) {
        e->jde = phaseJDEWithoutPlanetaryTerms(lunation, kind) + greatestLessPhase(g, kind);
        e->jdUT = jdUTFromJde(e->jde);
        e->minute = roundedMinute(e->jdUT);
    }
    return e;
}

std::optional<Eclipse> eclipseAt(std::int64_t lunation, PhaseKind kind)
{
    if (kind != NewMoon && kind != FullMoon)
        return std::nullopt;
    Geometry g = geometryOf(lunation, kind);
    std::optional<Eclipse> e = meeusFigures(g, lunation, kind);
    if (!e)
        return e;
    e->jde = firstGuess(g, lunation, kind);
    return measured(*e);
}

std::vector<Eclipse> eclipses(std::int64_t fromMinute, std::int64_t toMinute)
{
    std::vector<Eclipse> found;
    forEachEclipse(fromMinute, toMinute, [&](const Eclipse& e) { found.push_back(e); });
    return found;
}

LunarContacts lunarContacts(const Eclipse& e)
{
    const ext none = std::numeric_limits<ext>::quiet_NaN();
    const auto at = [&](ext half, int side) { return half > 0 ? e.jdUT + side * half : none; };
    return {at(e.penumbralHalf, -1), at(e.partialHalf, -1), at(e.totalHalf, -1),   e.jdUT,
            at(e.totalHalf, 1),      at(e.partialHalf, 1),  at(e.penumbralHalf, 1)};
}

}  // namespace ephemeris
