#include "ephemeris/apsides.h"

#include "ephemeris/angles.h"
#include "ephemeris/extmath.h"
#include "ephemeris/sky.h"
#include "ephemeris/timescale.h"
#include "ephemeris/turns.h"

#include <cmath>
#include <iterator>

namespace ephemeris {

namespace {

constexpr ext anomalisticMonth = 27.55454989L;
constexpr ext firstPerigeeJDE = 2451534.6698L;  // apsis number 0

// c + ct T times sin (for the instant) or cos (for the parallax) of
// d D + m M + f F.
struct Term {
    ext c, ct;
    int d, m, f;
};

// Meeus's table 50.A, the instant in days.
constexpr Term perigeeTime[] = {
    {-1.6769L, 0, 2, 0, 0},   {0.4589L, 0, 4, 0, 0},          {-0.1856L, 0, 6, 0, 0},
    {0.0883L, 0, 8, 0, 0},    {-0.0773L, 0.00019L, 2, -1, 0}, {0.0502L, -0.00013L, 0, 1, 0},
    {-0.0460L, 0, 10, 0, 0},  {0.0422L, -0.00011L, 4, -1, 0}, {-0.0256L, 0, 6, -1, 0},
    {0.0253L, 0, 12, 0, 0},   {0.0237L, 0, 1, 0, 0},          {0.0162L, 0, 8, -1, 0},
    {-0.0145L, 0, 14, 0, 0},  {0.0129L, 0, 0, 0, 2},          {-0.0112L, 0, 3, 0, 0},
    {-0.0104L, 0, 10, -1, 0}, {0.0086L, 0, 16, 0, 0},         {0.0069L, 0, 12, -1, 0},
    {0.0066L, 0, 5, 0, 0},    {-0.0053L, 0, 2, 0, 2},         {-0.0052L, 0, 18, 0, 0},
    {-0.0046L, 0, 14, -1, 0}, {-0.0041L, 0, 7, 0, 0},         {0.0040L, 0, 2, 1, 0},
    {0.0032L, 0, 20, 0, 0},   {-0.0032L, 0, 1, 1, 0},         {0.0031L, 0, 16, -1, 0},
    {-0.0029L, 0, 4, 1, 0},   {0.0027L, 0, 9, 0, 0},          {0.0027L, 0, 4, 0, 2},
    {-0.0027L, 0, 2, -2, 0},  {0.0024L, 0, 4, -2, 0},         {-0.0021L, 0, 6, -2, 0},
    {-0.0021L, 0, 22, 0, 0},  {-0.0021L, 0, 18, -1, 0},       {0.0019L, 0, 6, 1, 0},
    {-0.0018L, 0, 11, 0, 0},  {-0.0014L, 0, 8, 1, 0},         {-0.0014L, 0, 4, 0, -2},
    {-0.0014L, 0, 6, 0, 2},   {0.0014L, 0, 3, 1, 0},          {-0.0014L, 0, 5, 1, 0},
    {0.0013L, 0, 13, 0, 0},   {0.0013L, 0, 20, -1, 0},        {0.0011L, 0, 3, 2, 0},
    {-0.0011L, 0, 4, -2, 2},  {-0.0010L, 0, 1, 2, 0},         {-0.0009L, 0, 22, -1, 0},
    {-0.0008L, 0, 0, 0, 4},   {0.0008L, 0, 6, 0, -2},         {0.0008L, 0, 2, 1, -2},
    {0.0007L, 0, 0, 2, 0},    {0.0007L, 0, 0, -1, 2},         {0.0007L, 0, 2, 0, 4},
    {-0.0006L, 0, 0, -2, 2},  {-0.0006L, 0, 2, 2, -2},        {0.0006L, 0, 24, 0, 0},
    {0.0005L, 0, 4, 0, -4},   {0.0005L, 0, 2, 2, 0},          {-0.0004L, 0, 1, -1, 0},
};

constexpr Term apogeeTime[] = {
    {0.4392L, 0, 2, 0, 0},          {0.0684L, 0, 4, 0, 0},   {0.0456L, -0.00011L, 0, 1, 0},
    {0.0426L, -0.00011L, 2, -1, 0}, {0.0212L, 0, 0, 0, 2},   {-0.0189L, 0, 1, 0, 0},
    {0.0144L, 0, 6, 0, 0},          {0.0113L, 0, 4, -1, 0},  {0.0047L, 0, 2, 0, 2},
    {0.0036L, 0, 1, 1, 0},          {0.0035L, 0, 8, 0, 0},   {0.0034L, 0, 6, -1, 0},
    {-0.0034L, 0, 2, 0, -2},        {0.0022L, 0, 2, -2, 0},  {-0.0017L, 0, 3, 0, 0},
    {0.0013L, 0, 4, 0, 2},          {0.0011L, 0, 8, -1, 0},  {0.0010L, 0, 4, -2, 0},
    {0.0009L, 0, 10, 0, 0},         {0.0007L, 0, 3, 1, 0},   {0.0006L, 0, 0, 2, 0},
    {0.0005L, 0, 2, 1, 0},          {0.0005L, 0, 2, 2, 0},   {0.0004L, 0, 6, 0, 2},
    {0.0004L, 0, 6, -2, 0},         {0.0004L, 0, 10, -1, 0}, {-0.0004L, 0, 5, 0, 0},
    {-0.0004L, 0, 4, 0, -2},        {0.0003L, 0, 0, 1, 2},   {0.0003L, 0, 12, 0, 0},
    {0.0003L, 0, 2, -1, 2},         {-0.0003L, 0, 1, -1, 0},
};

// Meeus's table 50.B, the parallax in arc seconds, after its constant term.
constexpr ext perigeeParallaxBase = 3629.215L;
constexpr Term perigeeParallax[] = {
    {63.224L, 0, 2, 0, 0},       {-6.990L, 0, 4, 0, 0},   {2.834L, -0.0071L, 2, -1, 0},
    {1.927L, 0, 6, 0, 0},        {-1.263L, 0, 1, 0, 0},   {-0.702L, 0, 8, 0, 0},
    {0.696L, -0.0017L, 0, 1, 0}, {-0.690L, 0, 0, 0, 2},   {-0.629L, 0.0016L, 4, -1, 0},
    {-0.392L, 0, 2, 0, -2},      {0.297L, 0, 10, 0, 0},   {0.260L, 0, 6, -1, 0},
    {0.201L, 0, 3, 0, 0},        {-0.161L, 0, 2, 1, 0},   {0.157L, 0, 1, 1, 0},
    {-0.138L, 0, 12, 0, 0},      {-0.127L, 0, 8, -1, 0},  {0.104L, 0, 2, 0, 2},
    {0.104L, 0, 2, -2, 0},       {-0.079L, 0, 5, 0, 0},   {0.068L, 0, 14, 0, 0},
    {0.067L, 0, 10, -1, 0},      {0.054L, 0, 4, 1, 0},    {-0.038L, 0, 12, -1, 0},
    {-0.038L, 0, 4, -2, 0},      {0.037L, 0, 7, 0, 0},    {-0.037L, 0, 4, 0, 2},
    {-0.035L, 0, 16, 0, 0},      {-0.030L, 0, 3, 1, 0},   {0.029L, 0, 1, -1, 0},
    {-0.025L, 0, 6, 1, 0},       {0.023L, 0, 0, 2, 0},    {0.023L, 0, 14, -1, 0},
    {-0.023L, 0, 2, 2, 0},       {0.022L, 0, 6, -2, 0},   {-0.021L, 0, 2, -1, -2},
    {-0.020L, 0, 9, 0, 0},       {0.019L, 0, 18, 0, 0},   {0.017L, 0, 6, 0, 2},
    {0.014L, 0, 0, -1, 2},       {-0.014L, 0, 16, -1, 0}, {0.013L, 0, 4, 0, -2},
    {0.012L, 0, 8, 1, 0},        {0.011L, 0, 11, 0, 0},   {0.010L, 0, 5, 1, 0},
    {-0.010L, 0, 20, 0, 0},
};

constexpr ext apogeeParallaxBase = 3245.251L;
constexpr Term apogeeParallax[] = {
    {-9.147L, 0, 2, 0, 0},       {-0.841L, 0, 1, 0, 0}, {0.697L, 0, 0, 0, 2},
    {-0.656L, 0.0016L, 0, 1, 0}, {0.355L, 0, 4, 0, 0},  {0.159L, 0, 2, -1, 0},
    {0.127L, 0, 1, 1, 0},        {0.065L, 0, 4, -1, 0}, {0.052L, 0, 6, 0, 0},
    {0.043L, 0, 2, 1, 0},        {0.031L, 0, 2, 0, 2},  {-0.023L, 0, 2, 0, -2},
    {0.022L, 0, 2, -2, 0},       {0.019L, 0, 2, 2, 0},  {-0.016L, 0, 0, 2, 0},
    {0.014L, 0, 6, -1, 0},       {0.010L, 0, 8, 0, 0},
};

// Meeus's D, M and F as the multiples his terms take of them.
struct RoughTurns {
    Multiples<24> d;
    Multiples<2> m;
    Multiples<4> f;
};

template <std::size_t N>
ext sum(const Term (&terms)[N], ext T, const RoughTurns& a, bool cosine)
{
    ext total = 0;
    for (const Term& t : terms) {
        const Turn x = a.d[t.d] * a.m[t.m] * a.f[t.f];
        total += (t.c + t.ct * T) * (cosine ? x.c : x.s);
    }
    return total;
}

// The distance terms of the lunar theory's main problem that table 47.A leaves
// out or sets to zero, from ELP 2000-82B (Chapront-Touzé & Chapront 1983),
// series ELP3: multiples of D, M, M', F and the amplitude of the cosine in km,
// every one of 0.1 km or more. Each is small, but near a shallow perigee,
// where the distance hardly changes for hours, their slope together moves the
// least distance by minutes.
struct DistanceTerm {
    int d, m, mp, f;
    ext km;
};
constexpr DistanceTerm missingDistanceTerms[] = {
    {0, 1, -3, 0, -0.42242L},  {0, 1, -1, 2, 0.33465L},   {0, 1, 0, -2, -0.18568L},
    {0, 1, 0, 2, -0.15803L},   {0, 1, 1, -2, -0.24811L},  {0, 1, 3, 0, 0.35509L},
    {0, 2, -2, 0, -0.13618L},  {0, 2, 0, 0, 1.06575L},    {1, -1, -1, 0, 0.11411L},
    {1, -1, 0, 0, 0.49757L},   {1, -1, 1, 0, 0.10998L},   {1, 0, 0, -2, -0.79564L},
    {1, 0, 2, 0, 0.37852L},    {1, 1, -2, 0, 0.33226L},   {1, 1, -1, 0, 0.85127L},
    {1, 1, 1, 0, -0.93335L},   {2, -3, -1, 0, -0.14808L}, {2, -3, 0, 0, -0.41076L},
    {2, -2, -2, 0, 0.34304L},  {2, -2, 1, 0, -0.65758L},  {2, -1, -3, 0, 0.49506L},
    {2, -1, -1, -2, 0.32336L}, {2, -1, 0, -2, 0.65710L},  {2, -1, 1, -2, 0.20942L},
    {2, -1, 2, 0, -0.84883L},  {2, 0, -4, 0, 0.77854L},   {2, 0, -2, -2, 0.47263L},
    {2, 0, -2, 2, 0.77405L},   {2, 0, -1, 2, 0.59633L},   {2, 0, 2, -2, 0.28399L},
    {2, 0, 3, 0, -0.66968L},   {2, 1, -3, 0, 0.16858L},   {2, 1, -2, 0, 0.14368L},
    {2, 1, 0, -2, -0.13572L},  {2, 1, 2, 0, 0.21252L},    {2, 2, -2, 0, -0.10888L},
    {2, 2, 0, 0, 0.14764L},    {3, -1, -1, 0, 0.25561L},  {3, -1, 0, 0, -0.15708L},
    {3, 0, -2, 0, 0.86243L},   {3, 0, 0, -2, 0.20099L},   {3, 0, 0, 0, -1.41893L},
    {3, 1, -1, 0, -0.21259L},  {3, 1, 0, 0, -0.10766L},   {4, -2, -2, 0, -0.10834L},
    {4, -2, -1, 0, -0.27906L}, {4, -2, 0, 0, -0.12806L},  {4, -1, 1, 0, -0.20286L},
    {4, 0, -3, 0, -0.51423L},  {4, 0, -1, -2, -0.32176L}, {4, 0, 0, -2, -0.50793L},
    {4, 0, 2, 0, -0.13922L},   {4, 1, -2, 0, 0.23696L},   {4, 1, -1, 0, 0.57881L},
    {4, 1, 0, 0, 0.24453L},    {6, 0, -3, 0, -0.18316L},  {6, 0, -2, 0, -0.42250L},
    {6, 0, -1, 0, -0.28663L},
};

// The (D, M) and (M', F) pairs of those terms, each made once.
struct DistancePairs {
    int dmCount = 0, pfCount = 0;
    int dm[std::size(missingDistanceTerms)][2] = {}, pf[std::size(missingDistanceTerms)][2] = {};
    int index[std::size(missingDistanceTerms)][2] = {};
};
constexpr DistancePairs distancePairs = [] {
    DistancePairs p;
    for (std::size_t i = 0; i < std::size(missingDistanceTerms); ++i) {
        const DistanceTerm& t = missingDistanceTerms[i];
        p.index[i][0] = pairIndex<int>(p.dm, p.dmCount, t.d, t.m);
        p.index[i][1] = pairIndex<int>(p.pf, p.pfCount, t.mp, t.f);
    }
    return p;
}();

// Their arguments as ch. 47 has them, to T squared, which is plenty for terms
// of a km: D, M, M' and F in degrees, unreduced.
struct AddedArguments {
    ext D, M, Mp, F;
};
AddedArguments addedArguments(ext jde)
{
    const ext T = (jde - j2000) / 36525.0L;
    const ext T2 = T * T;
    return {297.8501921L + 445267.1114034L * T - 0.0018819L * T2,
            357.5291092L + 35999.0502909L * T - 0.0001536L * T2,
            134.9633964L + 477198.8675055L * T + 0.0087414L * T2,
            93.2720950L + 483202.0175233L * T - 0.0036539L * T2};
}
struct AddedTurns {
    Turn D, M, Mp, F;
};
AddedTurns addedTurns(const AddedArguments& a)
{
    return {termTurn(reducedRadians(a.D)), termTurn(reducedRadians(a.M)),
            termTurn(reducedRadians(a.Mp)), termTurn(reducedRadians(a.F))};
}

// The sum of those terms, each term's cosine from the four angles' multiples.
ext addedKm(const AddedTurns& turns)
{
    const Multiples<6> d(turns.D);
    const Multiples<3> m(turns.M);
    const Multiples<4> mp(turns.Mp);
    const Multiples<2> f(turns.F);
    Turn dm[std::size(missingDistanceTerms)], pf[std::size(missingDistanceTerms)];
    for (int i = 0; i < distancePairs.dmCount; ++i)
        dm[i] = d[distancePairs.dm[i][0]] * m[distancePairs.dm[i][1]];
    for (int i = 0; i < distancePairs.pfCount; ++i)
        pf[i] = mp[distancePairs.pf[i][0]] * f[distancePairs.pf[i][1]];
    ext extra = 0;
    for (std::size_t i = 0; i < std::size(missingDistanceTerms); ++i) {
        const Turn& a = dm[distancePairs.index[i][0]];
        const Turn& b = pf[distancePairs.index[i][1]];
        extra += missingDistanceTerms[i].km * (a.c * b.c - a.s * b.s);
    }
    return extra;
}

// The Moon's distance with those terms added: what the apsides are the
// extrema of, and the phases' distance too, so that the supermoon rule
// measures a Full Moon and its apsides alike. The distance alone: the
// nutation and the equatorial place would go unused.
ext apsisDistanceKm(ext jde)
{
    return moonDistanceKm(jde) + addedKm(addedTurns(addedArguments(jde)));
}

// The same at jde and halfWidth days either side, as moonDistancesAround
// has the Moon's.
DistancesAround apsisDistancesAround(ext jde, ext halfWidth)
{
    DistancesAround around = moonDistancesAround(jde, halfWidth);
    const AddedArguments middle = addedArguments(jde);
    const AddedTurns at = addedTurns(middle);
    around.at += addedKm(at);
    for (const bool later : {false, true}) {
        const AddedArguments here = addedArguments(later ? jde + halfWidth : jde - halfWidth);
        (later ? around.after : around.before) +=
            addedKm({turnedTo(here.D, at.D, middle.D), turnedTo(here.M, at.M, middle.M),
                     turnedTo(here.Mp, at.Mp, middle.Mp), turnedTo(here.F, at.F, middle.F)});
    }
    return around;
}

// The extremum of the Moon's distance near `guess` (TT): a parabola through
// three distances, twice, the second time closer in. Meeus's terms put the
// guess within about half an hour; the parabolas then land within half a
// second of the extremum, 0.2 s in the median. Every printed apsis rests on
// these two steps as they are: a search that converged further would move
// some nine hundred of the 265,079 minutes of years 1 to 9999.
struct Extremum {
    ext jde, km;
};
Extremum distanceExtremum(ext guess)
{
    Extremum x{guess, 0};
    for (const ext h : {0.05L, 0.0125L}) {
        const DistancesAround d = apsisDistancesAround(x.jde, h);
        const ext a = d.before, b = d.at, c = d.after;
        const ext curvature = a - 2 * b + c;
        const ext shift = curvature != 0 ? 0.5L * h * (a - c) / curvature : 0.0L;
        x.jde += shift;
        x.km = b - 0.25L * (a - c) * shift / h;
    }
    return x;
}

// Meeus's k, T and arguments for an apsis.
struct RoughArguments {
    ext k, T;
    RoughTurns turns;
};
RoughArguments roughArguments(std::int64_t number, ApsisKind kind)
{
    const ext k = static_cast<ext>(number) + (kind == ApsisKind::Apogee ? 0.5L : 0.0L);
    const ext T = k / 1325.55L;
    const ext T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const ext D =
        171.9179L + 335.9106046L * k - 0.0100383L * T2 - 0.00001156L * T3 + 0.000000055L * T4;
    const ext M = 347.3477L + 27.1577721L * k - 0.000813L * T2 - 0.000001L * T3;
    const ext F = 316.6109L + 364.5287911L * k - 0.0125053L * T2 - 0.0000148L * T3;
    return {k,
            T,
            {Multiples<24>(termTurn(reducedRadians(D))), Multiples<2>(termTurn(reducedRadians(M))),
             Multiples<4>(termTurn(reducedRadians(F)))}};
}

// Meeus's instant alone: the search needs no parallax.
Apsis roughInstant(std::int64_t number, ApsisKind kind, const RoughArguments& r)
{
    const ext T = r.T, T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const ext mean = firstPerigeeJDE + anomalisticMonth * r.k - 0.0006691L * T2 -
                     0.000001098L * T3 + 0.0000000052L * T4;
    Apsis a;
    a.kind = kind;
    a.number = number;
    a.jde = mean + (kind == ApsisKind::Perigee ? sum(perigeeTime, T, r.turns, false)
                                               : sum(apogeeTime, T, r.turns, false));
    a.jdUT = jdUTFromJde(a.jde);
    a.minute = roundedMinute(a.jdUT);
    return a;
}

}  // namespace

Apsis roughApsis(std::int64_t number, ApsisKind kind)
{
    const RoughArguments r = roughArguments(number, kind);
    Apsis a = roughInstant(number, kind, r);
    a.parallax = kind == ApsisKind::Perigee
                     ? perigeeParallaxBase + sum(perigeeParallax, r.T, r.turns, true)
                     : apogeeParallaxBase + sum(apogeeParallax, r.T, r.turns, true);
    a.distanceKm = kmPerEarthRadius / sinExt(pi * a.parallax / (180.0L * 3600.0L));
    return a;
}

Apsis roughApsisInstant(std::int64_t number, ApsisKind kind)
{
    return roughInstant(number, kind, roughArguments(number, kind));
}

Apsis measuredApsis(const Apsis& rough)
{
    Apsis a = rough;
    const Extremum x = distanceExtremum(a.jde);
    a.jde = x.jde;
    a.distanceKm = x.km;
    a.parallax = asinExt(kmPerEarthRadius / x.km) * (180.0L * 3600.0L / pi);
    a.jdUT = jdUTFromJde(a.jde);
    a.minute = roundedMinute(a.jdUT);
    return a;
}

Apsis apsisOf(std::int64_t number, ApsisKind kind)
{
    return measuredApsis(roughApsisInstant(number, kind));
}

long double phaseDistanceKm(const PhaseInstant& phase) { return apsisDistanceKm(phase.jde); }

FullMoonSize fullMoonSize(const PhaseInstant& full)
{
    FullMoonSize size;
    size.distanceKm = phaseDistanceKm(full);
    // The perigee and the apogee nearest the Full Moon: the apsis numbers
    // around its instant.
    const auto n = static_cast<std::int64_t>(
        std::floor((full.jde - firstPerigeeJDE) / anomalisticMonth + 0.5L));
    const auto nearest = [&](ApsisKind kind) {
        Apsis best = apsisOf(kind == ApsisKind::Perigee ? n : n - 1, kind);
        for (const std::int64_t m : {n - 1, n, n + 1}) {
            const Apsis a = roughApsisInstant(m, kind);
            if (std::fabs(a.jde - full.jde) < std::fabs(best.jde - full.jde) - 0.5L)
                best = apsisOf(m, kind);
        }
        return best;
    };
    const Apsis perigee = nearest(ApsisKind::Perigee);
    const Apsis apogee = nearest(ApsisKind::Apogee);
    size.perigeeKm = perigee.distanceKm;
    size.apogeeKm = apogee.distanceKm;
    const ext span = apogee.distanceKm - perigee.distanceKm;
    if (size.distanceKm <= perigee.distanceKm + 0.1L * span)
        size.size = MoonSize::Supermoon;
    else if (size.distanceKm >= apogee.distanceKm - 0.1L * span)
        size.size = MoonSize::Micromoon;
    return size;
}

ApsisRange apsesAround(std::int64_t fromMinute, std::int64_t toMinute)
{
    return cyclesAround(fromMinute, toMinute, firstPerigeeJDE, anomalisticMonth);
}

std::vector<Apsis> apsides(std::int64_t fromMinute, std::int64_t toMinute)
{
    std::vector<Apsis> found;
    forEachApsis(fromMinute, toMinute, [&](const Apsis& a) { found.push_back(a); });
    return found;
}

}  // namespace ephemeris
