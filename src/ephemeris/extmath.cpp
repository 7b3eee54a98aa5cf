// Method. x = k*pi/2 + r with k the nearest whole number to x*2/pi and
// |r| <= pi/4 (a hair more when x*2/pi rounds across a half). pi/2 is held as
// P1 + P2 + P3 (to 2^-184); P1 and P2 carry 58 significant bits, so k*P1 and
// k*P2 are exact for |k| < 64, and x - k*P1 is exact (the operands lie within
// a factor of two, or the difference fits the grid of x). r is kept as hi + lo
// (an exact two-sum plus the P3 term): over |x| <= 32 no extended value comes
// closer to a multiple of pi/2 than 2^-66, so hi + lo carries r to about
// 2^-110 relative. Then on [-pi/4, pi/4]:
//   sin r = hi + (hi*z*S(z) + lo*(1 - z/2)),        z = hi*hi
//   cos r = w + ((1 - w) - z/2 + z*z*C(z) - lo*hi),  w = 1 - z/2
// with S and C near-minimax polynomials (Chebyshev fits of degree 7 and 6) and
// the leading term added last. For the cosine, z is formed exactly as zh + zl
// (Dekker's product) and the rounding error of w is recovered, since both
// would otherwise reach a quarter of a unit.
//
// Error budget, in units in the last place of the result: final addition 0.5;
// the sine's tail is at most 0.11 of the result and picks up about four
// roundings, at most 0.33 (the cosine's tail is at most 0.03 of it, under
// 0.1); polynomial error including rounded coefficients under 0.06; reduction
// under 2^-40. Worst case below 0.9, and the MPFR comparison in
// tests/extmath measures the real maximum.
//
// Only +, -, * on long double: no library call and no fused operation, so the
// bits are the same wherever the x87 format rounds to 64 bits.
#include "ephemeris/extmath.h"

#include <cmath>

namespace ephemeris {

namespace {

using ext = long double;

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

// Splits a 64-bit significand into two halves of 32 bits.
constexpr ext splitter = 0x1.00000001p+32L;

// sin r = r + r^3 * S(r^2)
constexpr ext S0 = -0x1.5555555555555556p-3L;
constexpr ext S1 = 0x1.111111111111110ep-7L;
constexpr ext S2 = -0x1.a01a01a01a018a4cp-13L;
constexpr ext S3 = 0x1.71de3a556c2c861cp-19L;
constexpr ext S4 = -0x1.ae64567e73218ef0p-26L;
constexpr ext S5 = 0x1.61245fb50768efc6p-33L;
constexpr ext S6 = -0x1.ae7c53ccfc390496p-41L;
constexpr ext S7 = 0x1.9242bc852cf00fdap-49L;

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
    const ext k = (x * twoOverPi + roundingShift) - roundingShift;
    const ext t = x - k * pio2_1;
    const ext b = k * pio2_2;
    const ext hi = t - b;
    const ext bv = hi - t;
    const ext err = (t - (hi - bv)) - (b + bv);
    const ext lo = err - k * pio2_3;
    return {hi, lo, static_cast<unsigned>(static_cast<int>(k)) & 3u};
}

ext sinKernel(ext hi, ext lo)
{
    const ext z = hi * hi;
    const ext s = S0 + z * (S1 + z * (S2 + z * (S3 + z * (S4 + z * (S5 + z * (S6 + z * S7))))));
    return hi + ((hi * z) * s + lo * (1.0L - 0.5L * z));
}

ext cosKernel(ext hi, ext lo)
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
ext fromQuadrant(const Reduced& r, unsigned quadrant)
{
    const ext v = (quadrant & 1u) ? cosKernel(r.hi, r.lo) : sinKernel(r.hi, r.lo);
    return (quadrant & 2u) ? -v : v;
}

bool inRange(ext x) { return x >= -extTrigLimit && x <= extTrigLimit; }

}  // namespace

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
