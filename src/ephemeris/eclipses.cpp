#include "ephemeris/eclipses.h"

#include "ephemeris/extmath.h"
#include "ephemeris/instants.h"

#include <cmath>
#include <limits>

namespace ephemeris {

namespace {

using ext = long double;

constexpr ext pi = 3.14159265358979323846264338327950288L;

ext radians(ext degrees) { return pi * putin360(degrees) / 180.0L; }
ext sinDeg(ext degrees) { return sinExt(radians(degrees)); }
ext cosDeg(ext degrees) { return cosExt(radians(degrees)); }

// The half-width of the Moon's band of latitude, as sin F, beyond which no
// eclipse of either kind can happen.
constexpr ext eclipseLimit = 0.36L;

// Slopes of the penumbral and umbral cones (tan f1, tan f2).
constexpr ext penumbralSlope = 0.004664L;
constexpr ext umbralSlope = 0.004640L;
// The penumbra's radius in the fundamental plane exceeds the umbra's by this.
constexpr ext penumbraOverUmbra = 0.5461L;

struct Geometry {
    ext k, T, M, Mp, F, F1, Om, E;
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
    g.F1 = g.F - 0.02665L * sinDeg(g.Om);
    return g;
}

// Greatest eclipse less the instant of the phase. The phase is the
// conjunction or opposition in longitude; the shadow's axis passes nearest
// the Earth's centre a few minutes from it, by the terms in 2F, which for
// an eclipse take the form below in place of the phase series' own.
ext greatestLessPhase(const Geometry& g, PhaseKind kind)
{
    const ext E = g.E;
    const ext forEclipse = -0.0097L * sinDeg(2 * g.F1) - 0.0023L * sinDeg(g.Mp - 2 * g.F1) +
                           0.0012L * sinDeg(g.Mp + 2 * g.F1) -
                           0.0003L * E * sinDeg(g.M + 2 * g.F1) -
                           0.0002L * E * sinDeg(g.M - 2 * g.F1);
    const ext inPhase =
        (kind == FullMoon ? 0.01043L : 0.01039L) * sinDeg(2 * g.F) -
        0.00111L * sinDeg(g.Mp - 2 * g.F) - 0.00057L * sinDeg(g.Mp + 2 * g.F) +
        0.00042L * E * sinDeg(g.M + 2 * g.F) + 0.00038L * E * sinDeg(g.M - 2 * g.F) +
        0.00004L * sinDeg(2 * g.Mp - 2 * g.F) + 0.00003L * sinDeg(2 * g.Mp + 2 * g.F);
    return forEclipse - inPhase;
}

std::int64_t roundedMinute(ext jd)
{
    return static_cast<std::int64_t>(std::floor((jd + 0.5L) * minutesPerDay + 0.5L));
}

ext sqrtExt(ext x) { return std::sqrt(x); }

// Fraction of the Sun's diameter covered where the axis meets the Earth,
// from the two cones' radii there (Earth radii; ζ the height above the
// fundamental plane, 0 where the axis misses the Earth).
ext centralMagnitude(ext u, ext zeta)
{
    const ext L1 = u + penumbraOverUmbra - zeta * penumbralSlope;
    const ext L2 = u - zeta * umbralSlope;
    return (L1 - L2) / (L1 + L2);
}

}  // namespace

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

std::optional<Eclipse> eclipseAt(std::int64_t lunation, PhaseKind kind)
{
    if (kind != NewMoon && kind != FullMoon)
        return std::nullopt;
    const Geometry g = geometryOf(lunation, kind);
    if (std::fabs(sinDeg(g.F)) > eclipseLimit)
        return std::nullopt;

    const ext E = g.E;
    const ext P = 0.2070L * E * sinDeg(g.M) + 0.0024L * E * sinDeg(2 * g.M) -
                  0.0392L * sinDeg(g.Mp) + 0.0116L * sinDeg(2 * g.Mp) -
                  0.0073L * E * sinDeg(g.Mp + g.M) + 0.0067L * E * sinDeg(g.Mp - g.M) +
                  0.0118L * sinDeg(2 * g.F1);
    const ext Q = 5.2207L - 0.0048L * E * cosDeg(g.M) + 0.0020L * E * cosDeg(2 * g.M) -
                  0.3299L * cosDeg(g.Mp) - 0.0060L * E * cosDeg(g.Mp + g.M) +
                  0.0041L * E * cosDeg(g.Mp - g.M);
    const ext W = std::fabs(cosDeg(g.F1));
    Eclipse e;
    e.lunation = lunation;
    e.gamma = (P * cosDeg(g.F1) + Q * sinDeg(g.F1)) * (1.0L - 0.0048L * W);
    e.u = 0.0059L + 0.0046L * E * cosDeg(g.M) - 0.0182L * cosDeg(g.Mp) +
          0.0004L * cosDeg(2 * g.Mp) - 0.0005L * cosDeg(g.M + g.Mp);
    const ext gamma = std::fabs(e.gamma);
    const ext u = e.u;

    if (kind == NewMoon) {
        if (gamma > 1.5433L + u)
            return std::nullopt;
        if (gamma < 0.9972L) {
            if (u < 0)
                e.kind = EclipseKind::SolarTotal;
            else if (u > 0.0047L || u >= umbralSlope * sqrtExt(1.0L - gamma * gamma))
                e.kind = EclipseKind::SolarAnnular;
            else
                e.kind = EclipseKind::SolarHybrid;
            e.magnitude = centralMagnitude(u, sqrtExt(1.0L - gamma * gamma));
        } else if (gamma < 0.9972L + std::fabs(u)) {
            // The umbra touches the Earth near its limb, the axis misses it.
            e.kind = u < 0 ? EclipseKind::SolarTotal : EclipseKind::SolarAnnular;
            e.magnitude = centralMagnitude(u, 0);
        } else {
            e.kind = EclipseKind::SolarPartial;
            e.magnitude = (1.5433L + u - gamma) / (penumbraOverUmbra + 2 * u);
        }
    } else {
        e.penumbralMagnitude = (1.5573L + u - gamma) / 0.5450L;
        e.umbralMagnitude = (1.0128L - u - gamma) / 0.5450L;
        if (e.penumbralMagnitude <= 0)
            return std::nullopt;
        // The Moon's hourly motion against the shadow, in Earth radii.
        const ext n = 0.5458L + 0.0400L * cosDeg(g.Mp);
        const auto half = [&](ext radius) {
            return radius > gamma ? sqrtExt(radius * radius - gamma * gamma) / n / 24.0L : 0.0L;
        };
        e.penumbralHalf = half(1.5573L + u);
        e.partialHalf = half(1.0128L - u);
        e.totalHalf = half(0.4678L - u);
        if (e.umbralMagnitude <= 0) {
            e.kind = EclipseKind::LunarPenumbral;
            e.magnitude = e.penumbralMagnitude;
        } else {
            e.kind = e.totalHalf > 0 ? EclipseKind::LunarTotal : EclipseKind::LunarPartial;
            e.magnitude = e.umbralMagnitude;
        }
    }

    e.jde = phaseJDE(lunation, kind) + greatestLessPhase(g, kind);
    const ext year = 2000.0L + (e.jde - 2451544.5L) / 365.2425L;
    e.jdUT = e.jde - deltaT(year) / 86400.0L;
    e.minute = roundedMinute(e.jdUT);
    return e;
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
