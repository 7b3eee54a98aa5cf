// Method. x = k*pi/2 + r, k the nearest whole number to x*2/pi, |r| <= pi/4
// (a hair more when x*2/pi rounds across a half). pi/2 is held as
// P1 + P2 + P3 (to 2^-184); P1 and P2 carry 58 significant bits, so k*P1 and
// k*P2 are exact for |k| < 64, and x - k*P1 is exact (it is a multiple of the
// ulp of x and below 1). r is kept as hi + lo (an exact two-sum, then the P3
// term). Over |x| <= 32 no extended value lies closer to a nonzero multiple of
// pi/2 than 2^-66, so hi + lo holds r to better than 2^-110 relative. Then:
//   sin r = (hi - hi^3/6) + (hi^5 * Q(hi^2) + lo * (1 - hi^2/2))
//   cos r = (1 - hi^2/2) + (hi^4 * C(hi^2) - lo * hi)
// Q and C are Chebyshev fits (degree 6) on [0, (pi/4)^2], evaluated by Horner
// (which spills fewer x87 registers than Estrin); the leading part is added
// last. The leading parts are carried exactly as two-term sums: for the sine,
// hi = h + l with h of 10 bits, so h^3 and h^3 times the 32-bit head of -1/6
// are exact and the rest of hi^3/6 is small; for the cosine, hi^2 comes from
// Dekker's exact product and 1 - hi^2/2 from an exact two-sum.
//
// Error budget, in units in the last place of the result: the final addition
// 0.5. Sine: what is added to the exact leading pair is below 0.004 of the
// result, so its roundings, the fit and lo*(1 - hi^2/2) standing for
// lo*cos(hi) stay below 0.04. Cosine: the tail is below 0.023 of the result
// and takes about five roundings, below 0.09; the fit adds 0.02 and lo*hi
// standing for lo*sin(hi) 0.04. Reduction below 2^-40. So below 0.54 for the
// sine kernel and 0.65 for the cosine kernel; tests/extmath measures the real
// maximum against MPFR.
//
// Within |x| <= extTrigLimit only +, -, * on long double and integer
// operations: no libm call and no fused operation, so the bits are the same
// wherever the x87 format rounds to its full 64-bit significand. Beyond it,
// and for NaN and infinities, the C library answers (the model never goes
// there).
#include "ephemeris/extmath.h"

#include "ephemeris/angles.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the constants and splits are for the 80-bit extended format");

namespace ephemeris {

namespace {

constexpr ext pio2_1 = 0x1.921fb54442d18480p+0L;
constexpr ext pio2_2 = -0x1.676733ae8fe47c80p-60L;
constexpr ext pio2_3 = 0x1.a252049c1114cf98p-120L;
constexpr ext twoOverPi = 0x1.45f306dc9c882a54p-1L;

// Adding and subtracting 1.5 * 2^63 rounds an extended value to a whole
// number, ties to even, without a library call.
constexpr ext roundingShift = 0x1.8p+63L;

// Below this magnitude sin x = x and cos x = 1 to within half a unit, which
// also keeps the sign of zero and keeps subnormals out of the polynomials.
constexpr ext tiny = 0x1p-33L;

// Multiplying by 2^k + 1 and cancelling keeps the top 64 - k bits.
constexpr ext splitter = 0x1p32L + 1.0L;      // 32 + 32 bits
constexpr ext cubeSplitter = 0x1p54L + 1.0L;  // 10 + 54 bits

// -1/6 = S0hi + S0lo to 2^-100; S0hi has 32 significant bits.
constexpr ext S0hi = -0x1.55555556p-3L;
constexpr ext S0lo = 0x1.5555555555555556p-36L;
constexpr ext S0 = -0x1.5555555555555556p-3L;

// sin r = r - r^3 / 6 + r^5 * Q(r^2)
constexpr ext Q0 = 0x1.1111111111111110p-7L;
constexpr ext Q1 = -0x1.a01a01a01a019cecp-13L;
constexpr ext Q2 = 0x1.71de3a556c5e96c0p-19L;
constexpr ext Q3 = -0x1.ae64567eeff097c4p-26L;
constexpr ext Q4 = 0x1.6124605206928196p-33L;
constexpr ext Q5 = -0x1.ae7d155eac421892p-41L;
constexpr ext Q6 = 0x1.929fb686eebeacb4p-49L;

// cos r = 1 - r^2 / 2 + r^4 * C(r^2)
constexpr ext C0 = 0x1.5555555555555554p-5L;
constexpr ext C1 = -0x1.6c16c16c16c1648ap-10L;
constexpr ext C2 = 0x1.a01a01a019d0a578p-16L;
constexpr ext C3 = -0x1.27e4fb7712d65064p-22L;
constexpr ext C4 = 0x1.1eed8deb97a95df2p-29L;
constexpr ext C5 = -0x1.9394ba0cd6c46578p-37L;
constexpr ext C6 = 0x1.ab785b009c42a1f6p-45L;

struct Reduced {
    ext hi;
    ext lo;
    unsigned quadrant;  // k mod 4
};

Reduced reduce(ext x)
{
    // The shifted sum is a whole number in [2^63, 2^64): its significand word
    // holds it, and 1.5 * 2^63 is a multiple of 4, so the low bits give k mod 4.
    const ext shifted = x * twoOverPi + roundingShift;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    const ext k = shifted - roundingShift;
    const ext t = x - k * pio2_1;
    const ext b = k * pio2_2;
    const ext hi = t - b;
    const ext bv = hi - t;
    const ext err = (t - (hi - bv)) - (b + bv);
    const ext lo = err - k * pio2_3;
    return {hi, lo, static_cast<unsigned>(significand & 3u)};
}

[[gnu::always_inline]] inline ext sinKernel(ext hi, ext lo)
{
    // hi = h + l with h of 10 bits: h^3 and S0hi * h^3 are exact.
    const ext c = hi * cubeSplitter;
    const ext h = c - (c - hi);
    const ext l = hi - h;
    const ext h2 = h * h;
    const ext h3 = h2 * h;
    const ext cubeHi = (S0hi * h) * h2;
    const ext rest = l * ((h2 + h2 + h2) + l * ((h + h + h) + l));  // hi^3 - h^3
    const ext cubeLo = S0lo * h3 + S0 * rest;
    // hi - hi^3 / 6 = sum + sumErr exactly
    const ext sum = hi + cubeHi;
    const ext sumErr = (hi - sum) + cubeHi;
    const ext z = hi * hi;
    const ext q = Q0 + z * (Q1 + z * (Q2 + z * (Q3 + z * (Q4 + z * (Q5 + z * Q6)))));
    return sum + (sumErr + (cubeLo + ((hi * z) * (z * q) + lo * (1.0L - 0.5L * z))));
}

[[gnu::always_inline]] inline ext cosKernel(ext hi, ext lo)
{
    const ext c = hi * splitter;
    const ext h = c - (c - hi);
    const ext l = hi - h;
    const ext zh = hi * hi;
    const ext zl = ((h * h - zh) + (h + h) * l) + l * l;
    const ext half = 0.5L * zh;
    const ext w = 1.0L - half;
    const ext wErr = (1.0L - w) - half;
    const ext poly = C0 + zh * (C1 + zh * (C2 + zh * (C3 + zh * (C4 + zh * (C5 + zh * C6)))));
    return w + (wErr + ((zh * zh) * poly - (0.5L * zl + hi * lo)));
}

// sin(x) for quadrant 0..3 of the reduced argument; cos(x) is quadrant + 1.
inline ext fromQuadrant(const Reduced& r, unsigned quadrant)
{
    const ext v = (quadrant & 1u) ? cosKernel(r.hi, r.lo) : sinKernel(r.hi, r.lo);
    return (quadrant & 2u) ? -v : v;
}

bool inRange(ext x) { return x >= -extTrigLimit && x <= extTrigLimit; }

// atan(k / 8) for k = 0 .. 8 as hi + lo.
constexpr ext atanTable[9][2] = {
    {0.0L, 0.0L},
    {0xf.eadd4d5617b6e33p-7L, -0xd.da19d8305ddc422p-73L},
    {0xf.adbafc96406eb15p-6L, 0xd.b8f3debef442fcbp-71L},
    {0xb.7b0ca0f26f78474p-5L, -0xe.ab9bdba460376fap-70L},
    {0xe.d63382b0dda7b45p-5L, 0xd.fc88bd978751a07p-70L},
    {0x8.f005d5ef7f59f9bp-4L, 0xb.906bc2ccb886e8fp-69L},
    {0xa.4bc7d1934f70924p-4L, 0xc.d43f9522bed64f7p-71L},
    {0xb.8053e2bc2319e74p-4L, -0xd.3496ab7bd6eef0bp-70L},
    {0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc8f8cbbp-70L},
};
constexpr ext halfPiHi = 0xc.90fdaa22168c235p-3L;
constexpr ext halfPiLo = -0xe.ce675d1fc8f8cbbp-69L;
constexpr ext piHi = 0xc.90fdaa22168c235p-2L;
constexpr ext piLo = -0xe.ce675d1fc8f8cbbp-68L;

// atan t - t for |t| <= 1/16: t^3 times the Taylor series in t^2, whose
// terms beyond t^19 stay below 2^-70 of t.
inline ext atanTail(ext t)
{
    const ext z = t * t;
    const ext p = -1.0L / 3 +
                  z * (1.0L / 5 +
                       z * (-1.0L / 7 +
                            z * (1.0L / 9 +
                                 z * (-1.0L / 11 +
                                      z * (1.0L / 13 + z * (-1.0L / 15 +
                                                            z * (1.0L / 17 - z * (1.0L / 19))))))));
    return (t * z) * p;
}

// atan a for 0 <= a <= 1 as hi + lo (lo not yet added): the nearest k / 8
// = c, then atan a = atan c + atan t, t = (a - c) / (1 + a c), |t| <= 1/16.
// a - c is exact (a lies within [c/2, 2c] for k >= 1). The rounding of the
// denominator is taken out to first order through its exact error.
struct Split {
    ext hi, lo;
};
inline Split atanUnit(ext a)
{
    const ext shifted = a * 8.0L + roundingShift;
    const ext kk = shifted - roundingShift;
    const int k = static_cast<int>(kk);
    const ext c = kk * 0.125L;
    const ext n = a - c;
    const ext d = 1.0L + a * c;
    // a * c exactly as p + pe (c has at most 4 significant bits, so a * c
    // needs at most 68: split a into two halves that each multiply exactly).
    const ext as = a * splitter;
    const ext ah = as - (as - a);
    const ext al = a - ah;
    const ext p = a * c;
    const ext pe = (ah * c - p) + al * c;
    const ext de = ((1.0L - d) + p) + pe;  // 1 + a c = d + de
    ext t = n / d;
    const ext te = -t * (de / d);  // n / (d + de) = t + te to first order
    const ext tail = atanTail(t) + te;
    return {atanTable[k][0], atanTable[k][1] + (t + tail)};
}

}  // namespace

long double atanExt(long double x)
{
    if (x != x)
        return x;
    if (std::isinf(x))
        return std::atan(x);
    const bool negative = x < 0;
    const ext a = negative ? -x : x;
    if (a < tiny)
        return x;
    ext r;
    if (a <= 1.0L) {
        const Split s = atanUnit(a);
        r = s.hi + s.lo;
    } else {
        const Split s = atanUnit(1.0L / a);
        r = (halfPiHi - s.hi) + (halfPiLo - s.lo);
    }
    return negative ? -r : r;
}

long double atan2Ext(long double y, long double x)
{
    if (x != x || y != y)
        return x + y;
    if (std::isinf(x) || std::isinf(y))
        return std::atan2(y, x);
    const bool yNegative = std::signbit(y);
    const ext ay = yNegative ? -y : y;
    const ext ax = x < 0 ? -x : x;
    ext r;
    if (ay == 0) {
        r = std::signbit(x) ? piHi : 0.0L;
    } else if (ay <= ax) {
        // |y / x| <= 1; below 2^-33 its arc tangent is itself.
        const ext q = ay / ax;
        Split s = q < tiny ? Split{q, 0.0L} : atanUnit(q);
        if (x < 0)
            r = (piHi - s.hi) + (piLo - s.lo);
        else
            r = s.hi + s.lo;
    } else {
        const ext q = ax / ay;
        const Split s = q < tiny ? Split{q, 0.0L} : atanUnit(q);
        if (x < 0)
            r = (halfPiHi + s.hi) + (halfPiLo + s.lo);
        else
            r = (halfPiHi - s.hi) + (halfPiLo - s.lo);
    }
    return yNegative ? -r : r;
}

long double asinExt(long double x)
{
    if (!(x >= -1.0L && x <= 1.0L))
        return (x - x) / (x - x);  // NaN, also for a NaN argument
    // (1 - x)(1 + x) keeps 1 - x^2 exact to a rounding near |x| = 1.
    return atan2Ext(x, std::sqrt((1.0L - x) * (1.0L + x)));
}

long double acosExt(long double x)
{
    if (!(x >= -1.0L && x <= 1.0L))
        return (x - x) / (x - x);
    return atan2Ext(std::sqrt((1.0L - x) * (1.0L + x)), x);
}

long double sinExt(long double x)
{
    if (!inRange(x))
        return std::sin(x);
    if (x > -tiny && x < tiny)
        return x;
    const Reduced r = reduce(x);
    return fromQuadrant(r, r.quadrant);
}

long double cosExt(long double x)
{
    if (!inRange(x))
        return std::cos(x);
    if (x > -tiny && x < tiny)
        return 1.0L;
    const Reduced r = reduce(x);
    return fromQuadrant(r, (r.quadrant + 1u) & 3u);
}

}  // namespace ephemeris
