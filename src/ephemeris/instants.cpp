#include "ephemeris/instants.h"

#include "ephemeris/angles.h"
#include "ephemeris/extmath.h"
#include "ephemeris/timescale.h"
#include "ephemeris/turns.h"

#include <cmath>

namespace ephemeris {

namespace {

constexpr ext synodicMonth = 29.530588861L;
constexpr ext firstNewMoonJDE = 2451550.09766L;  // lunation 0

ext quarterOf(PhaseKind kind) { return static_cast<ext>(kind - NewMoon) * 0.25L; }

// One periodic term: c * E^e * sin(m M + mp M' + f F + om Omega).
struct Term {
    ext c;
    int e, m, mp, f, om;
};

constexpr Term newMoonTerms[] = {
    {-0.40720L, 0, 0, 1, 0, 0}, {0.17241L, 1, 1, 0, 0, 0},    {0.01608L, 0, 0, 2, 0, 0},
    {0.01039L, 0, 0, 0, 2, 0},  {0.00739L, 1, -1, 1, 0, 0},   {-0.00514L, 1, 1, 1, 0, 0},
    {0.00208L, 2, 2, 0, 0, 0},  {-0.00111L, 0, 0, 1, -2, 0},  {-0.00057L, 0, 0, 1, 2, 0},
    {0.00056L, 1, 1, 2, 0, 0},  {-0.00042L, 0, 0, 3, 0, 0},   {0.00042L, 1, 1, 0, 2, 0},
    {0.00038L, 1, 1, 0, -2, 0}, {-0.00024L, 1, -1, 2, 0, 0},  {-0.00017L, 0, 0, 0, 0, 1},
    {-0.00007L, 0, 2, 1, 0, 0}, {0.00004L, 0, 0, 2, -2, 0},   {0.00004L, 0, 3, 0, 0, 0},
    {0.00003L, 0, 1, 1, -2, 0}, {0.00003L, 0, 0, 2, 2, 0},    {-0.00003L, 0, 1, 1, 2, 0},
    {0.00003L, 0, -1, 1, 2, 0}, {-0.00002L, 0, -1, 1, -2, 0}, {-0.00002L, 0, 1, 3, 0, 0},
    {0.00002L, 0, 0, 4, 0, 0},
};

constexpr Term fullMoonTerms[] = {
    {-0.40614L, 0, 0, 1, 0, 0}, {0.17302L, 1, 1, 0, 0, 0},    {0.01614L, 0, 0, 2, 0, 0},
    {0.01043L, 0, 0, 0, 2, 0},  {0.00734L, 1, -1, 1, 0, 0},   {-0.00515L, 1, 1, 1, 0, 0},
    {0.00209L, 2, 2, 0, 0, 0},  {-0.00111L, 0, 0, 1, -2, 0},  {-0.00057L, 0, 0, 1, 2, 0},
    {0.00056L, 1, 1, 2, 0, 0},  {-0.00042L, 0, 0, 3, 0, 0},   {0.00042L, 1, 1, 0, 2, 0},
    {0.00038L, 1, 1, 0, -2, 0}, {-0.00024L, 1, -1, 2, 0, 0},  {-0.00017L, 0, 0, 0, 0, 1},
    {-0.00007L, 0, 2, 1, 0, 0}, {0.00004L, 0, 0, 2, -2, 0},   {0.00004L, 0, 3, 0, 0, 0},
    {0.00003L, 0, 1, 1, -2, 0}, {0.00003L, 0, 0, 2, 2, 0},    {-0.00003L, 0, 1, 1, 2, 0},
    {0.00003L, 0, -1, 1, 2, 0}, {-0.00002L, 0, -1, 1, -2, 0}, {-0.00002L, 0, 1, 3, 0, 0},
    {0.00002L, 0, 0, 4, 0, 0},
};

constexpr Term quarterTerms[] = {
    {-0.62801L, 0, 0, 1, 0, 0}, {0.17172L, 1, 1, 0, 0, 0},    {-0.01183L, 1, 1, 1, 0, 0},
    {0.00862L, 0, 0, 2, 0, 0},  {0.00804L, 0, 0, 0, 2, 0},    {0.00454L, 1, -1, 1, 0, 0},
    {0.00204L, 2, 2, 0, 0, 0},  {-0.00180L, 0, 0, 1, -2, 0},  {-0.00070L, 0, 0, 1, 2, 0},
    {-0.00040L, 0, 0, 3, 0, 0}, {-0.00034L, 1, -1, 2, 0, 0},  {0.00032L, 1, 1, 0, 2, 0},
    {0.00032L, 1, 1, 0, -2, 0}, {-0.00028L, 2, 2, 1, 0, 0},   {0.00027L, 1, 1, 2, 0, 0},
    {-0.00017L, 0, 0, 0, 0, 1}, {-0.00005L, 0, -1, 1, -2, 0}, {0.00004L, 0, 0, 2, 2, 0},
    {-0.00004L, 0, 1, 1, 2, 0}, {0.00004L, 0, -2, 1, 0, 0},   {0.00003L, 0, 1, 1, -2, 0},
    {0.00003L, 0, 3, 0, 0, 0},  {0.00002L, 0, 0, 2, -2, 0},   {0.00002L, 0, -1, 1, 2, 0},
    {-0.00002L, 0, 1, 3, 0, 0},
};

// The planetary arguments: A_i = a + b k (A1 also has a T^2 term), amplitude c.
struct Planetary {
    ext a, b, c;
};
constexpr Planetary planetaryTerms[] = {
    {299.77L, 0.107408L, 0.000325L},  {251.88L, 0.016321L, 0.000165L},
    {251.83L, 26.651886L, 0.000164L}, {349.42L, 36.412478L, 0.000126L},
    {84.66L, 18.206239L, 0.000110L},  {141.74L, 53.303771L, 0.000062L},
    {207.14L, 2.453732L, 0.000060L},  {154.84L, 7.306860L, 0.000056L},
    {34.52L, 27.261239L, 0.000047L},  {207.19L, 0.121824L, 0.000042L},
    {291.34L, 1.844379L, 0.000040L},  {161.72L, 24.198154L, 0.000037L},
    {239.56L, 25.513099L, 0.000035L}, {331.55L, 3.592518L, 0.000023L},
};

Turn turnOf(ext degrees)
{
    const ext r = reducedRadians(degrees);
    return {cosExt(r), sinExt(r)};
}

// The four arguments' multiples, shared by every periodic term of a phase:
// eight sines and cosines instead of one for each of some thirty terms.
struct Arguments {
    Multiples<4> M, Mp, F, Om;
    Turn of(int m, int mp, int f, int om) const { return M[m] * Mp[mp] * F[f] * Om[om]; }
};

template <std::size_t N>
ext periodic(const Term (&terms)[N], ext E, const Arguments& a)
{
    ext sum = 0;
    for (const Term& t : terms) {
        ext term = t.c * a.of(t.m, t.mp, t.f, t.om).s;
        for (int i = 0; i < t.e; ++i)
            term *= E;
        sum += term;
    }
    return sum;
}

}  // namespace

long double deltaT(long double y)
{
    // Espenak and Meeus, "Five Millennium Canon of Solar Eclipses" (NASA, 2006).
    const auto longTerm = [](ext year) {
        const ext u = (year - 1820.0L) / 100.0L;
        return -20.0L + 32.0L * u * u;
    };
    if (y < -500.0L)
        return longTerm(y);
    if (y < 500.0L)
        return polynomial(y / 100.0L, {10583.6L, -1014.41L, 33.78311L, -5.952053L, -0.1798452L,
                                       0.022174192L, 0.0090316521L});
    if (y < 1600.0L)
        return polynomial((y - 1000.0L) / 100.0L, {1574.2L, -556.01L, 71.23472L, 0.319781L,
                                                   -0.8503463L, -0.005050998L, 0.0083572073L});
    if (y < 1700.0L)
        return polynomial(y - 1600.0L, {120.0L, -0.9808L, -0.01532L, 1.0L / 7129.0L});
    if (y < 1800.0L)
        return polynomial(y - 1700.0L,
                          {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1.0L / 1174000.0L});
    if (y < 1860.0L)
        return polynomial(y - 1800.0L, {13.72L, -0.332447L, 0.0068612L, 0.0041116L, -0.00037436L,
                                        0.0000121272L, -0.0000001699L, 0.000000000875L});
    if (y < 1900.0L)
        return polynomial(y - 1860.0L, {7.62L, 0.5737L, -0.251754L, 0.01680668L, -0.0004473624L,
                                        1.0L / 233174.0L});
    if (y < 1920.0L)
        return polynomial(y - 1900.0L, {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L});
    if (y < 1941.0L)
        return polynomial(y - 1920.0L, {21.20L, 0.84493L, -0.076100L, 0.0020936L});
    if (y < 1961.0L)
        return polynomial(y - 1950.0L, {29.07L, 0.407L, -1.0L / 233.0L, 1.0L / 2547.0L});
    if (y < 1986.0L)
        return polynomial(y - 1975.0L, {45.45L, 1.067L, -1.0L / 260.0L, -1.0L / 718.0L});
    if (y < 2005.0L)
        return polynomial(y - 2000.0L,
                          {63.86L, 0.3345L, -0.060374L, 0.0017275L, 0.000651814L, 0.00002373599L});
    if (y < 2050.0L)
        return polynomial(y - 2000.0L, {62.92L, 0.32217L, 0.005589L});
    if (y < 2150.0L)
        return longTerm(y) - 0.5628L * (2150.0L - y);
    return longTerm(y);
}

long double meanPhaseJDE(std::int64_t lunation, PhaseKind kind)
{
    const ext k = static_cast<ext>(lunation) + quarterOf(kind);
    const ext T = k / 1236.85L;
    const ext T2 = T * T;
    const ext T3 = T2 * T;
    const ext T4 = T3 * T;
    return firstNewMoonJDE + synodicMonth * k + 0.00015437L * T2 - 0.000000150L * T3 +
           0.00000000073L * T4;
}

namespace {

// The mean phase and its periodic terms, without the planetary ones.
struct PhaseParts {
    ext k, T2, mean, correction;
};
PhaseParts phaseParts(std::int64_t lunation, PhaseKind kind)
{
    const ext k = static_cast<ext>(lunation) + quarterOf(kind);
    const ext T = k / 1236.85L;
    const ext T2 = T * T;
    const ext T3 = T2 * T;
    const ext T4 = T3 * T;
    const ext mean = meanPhaseJDE(lunation, kind);
    const ext E = 1.0L - 0.002516L * T - 0.0000074L * T2;
    const Arguments a{
        Multiples<4>(turnOf(2.5534L + 29.10535670L * k - 0.0000014L * T2 - 0.00000011L * T3)),  // M
        Multiples<4>(turnOf(201.5643L + 385.81693528L * k + 0.0107582L * T2 + 0.00001238L * T3 -
                            0.000000058L * T4)),  // M'
        Multiples<4>(turnOf(160.7108L + 390.67050284L * k - 0.0016118L * T2 - 0.00000227L * T3 +
                            0.000000011L * T4)),  // F
        Multiples<4>(
            turnOf(124.7746L - 1.56375588L * k + 0.0020672L * T2 + 0.00000215L * T3)),  // Omega
    };

    ext correction = 0;
    switch (kind) {
    case NewMoon:
        correction = periodic(newMoonTerms, E, a);
        break;
    case FullMoon:
        correction = periodic(fullMoonTerms, E, a);
        break;
    case FirstQuarter:
    case LastQuarter: {
        correction = periodic(quarterTerms, E, a);
        const ext W = 0.00306L - 0.00038L * E * a.of(1, 0, 0, 0).c + 0.00026L * a.of(0, 1, 0, 0).c -
                      0.00002L * a.of(-1, 1, 0, 0).c + 0.00002L * a.of(1, 1, 0, 0).c +
                      0.00002L * a.of(0, 0, 2, 0).c;
        correction += kind == FirstQuarter ? W : -W;
        break;
    }
    }

    return {k, T2, mean, correction};
}

}  // namespace

long double phaseJDEWithoutPlanetaryTerms(std::int64_t lunation, PhaseKind kind)
{
    const PhaseParts p = phaseParts(lunation, kind);
    return p.mean + p.correction;
}

long double phaseJDE(std::int64_t lunation, PhaseKind kind)
{
    const PhaseParts parts = phaseParts(lunation, kind);
    ext planetary = 0;
    for (const Planetary& p : planetaryTerms) {
        ext arg = p.a + p.b * parts.k;
        if (&p == &planetaryTerms[0])
            arg -= 0.009173L * parts.T2;
        planetary += p.c * sinDegrees(arg);
    }
    return parts.mean + parts.correction + planetary;
}

PhaseInstant phaseInstant(std::int64_t lunation, PhaseKind kind)
{
    PhaseInstant p;
    p.kind = kind;
    p.lunation = lunation;
    p.jde = phaseJDE(lunation, kind);
    // Delta T changes by well under a second a day, so the year of the TT
    // instant serves for the UT one.
    p.jdUT = p.jde - deltaT(deltaTYear(p.jde)) / 86400.0L;
    p.minute = roundedMinute(p.jdUT);
    return p;
}

CycleRange cyclesAround(std::int64_t fromMinute, std::int64_t toMinute, long double epoch,
                        long double period)
{
    const auto numberAt = [&](std::int64_t minute) {
        return static_cast<std::int64_t>(std::floor((jdOfMinute(minute) - epoch) / period));
    };
    return {numberAt(fromMinute) - 1, numberAt(toMinute) + 1};
}

LunationRange lunationsAround(std::int64_t fromMinute, std::int64_t toMinute)
{
    return cyclesAround(fromMinute, toMinute, firstNewMoonJDE, synodicMonth);
}

std::vector<PhaseInstant> phaseInstants(std::int64_t fromMinute, std::int64_t toMinute)
{
    std::vector<PhaseInstant> found;
    forEachPhaseInstant(fromMinute, toMinute, [&](const PhaseInstant& p) { found.push_back(p); });
    return found;
}

PhaseInstant nearestPhase(PhaseKind kind, std::int64_t minute)
{
    const auto k = static_cast<std::int64_t>(
        std::floor((jdOfMinute(minute) - firstNewMoonJDE) / synodicMonth - quarterOf(kind) + 0.5L));
    PhaseInstant best = phaseInstant(k, kind);
    for (const std::int64_t other : {k - 1, k + 1}) {
        const PhaseInstant p = phaseInstant(other, kind);
        if (std::abs(p.minute - minute) < std::abs(best.minute - minute))
            best = p;
    }
    return best;
}

}  // namespace ephemeris
