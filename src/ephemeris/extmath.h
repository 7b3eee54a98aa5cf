// Sine and cosine of an extended argument in radians, as the phase model uses
// them, and the inverse functions the sky's coordinates need.
//
// Computed with extended additions, subtractions and multiplications only, so
// every platform whose long double is the x87 format rounding to its full
// 64-bit significand gives the same bits. Within |x| <= extTrigLimit the error
// is below one unit in the last place; the phase model stays below 20 radians.
#pragma once

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace ephemeris {

// Beyond this magnitude, and for NaN and infinities, both functions hand the
// argument to the C library, whose last bits differ between platforms.
inline constexpr long double extTrigLimit = 32.0L;

long double sinExt(long double x);
long double cosExt(long double x);

// Arc tangent in (-pi/2, pi/2); the angle of the point (x, y) in [-pi, pi],
// with the C library's conventions for zeros (atan2(+-0, -0) is +-pi). Arc
// sine in [-pi/2, pi/2] and arc cosine in [0, pi] for |x| <= 1, NaN beyond.
// Built from +, -, *, / and the square root, which IEEE arithmetic rounds
// correctly, so they too give the same bits on every platform; within 2.5
// units in the last place (tests/extmath measures them against MPFR).
// Infinite arguments go to the C library.
long double atanExt(long double x);
long double atan2Ext(long double y, long double x);
long double asinExt(long double x);
long double acosExt(long double x);

// c0 + c1 x + c2 x^2 + ..., by Horner's rule from the highest power.
inline long double polynomial(long double x, std::initializer_list<long double> coefficients)
{
    long double sum = 0;
    for (auto it = std::rbegin(coefficients); it != std::rend(coefficients); ++it)
        sum = sum * x + *it;
    return sum;
}

// The cosine for the terms of a long series (the Sun's hundreds of
// A cos(B + C t)), where a few units in the last place of 1 are far below the
// terms' own figures: within 2^-61 of the true value for |x| <= 2^24, inline
// and without branches or trips through memory, so that a loop over terms
// overlaps them. One reduction by 2 pi (x = k 2 pi + r, |r| <= pi, 2 pi in
// three parts, the first two of 40 bits so that k times each is exact), then
// cos x = sin(pi/2 - |r|) by Taylor's series to the 23rd power, whose
// remainder is below 5e-21 there; +, - and * only, so the same bits
// everywhere, as above. Beyond 2^24 the result is meaningless. Every constant
// but three is exact in double, which the x87 loads in one step where an
// extended constant costs several: from the 9th power on the series'
// coefficients are rounded to double, which moves the result by under 2e-20.
inline long double cosTermExt(long double x)
{
    constexpr long double twoPi1 = 0x6.487ed51108p+0L;
    constexpr long double twoPi2 = 0x3.4611a62634p-40L;
    constexpr long double twoPi3 = -0x1.d747f23e32ed7p-81L;
    constexpr long double invTwoPi = 0x1.45f306dc9c883p-3L;
    constexpr long double halfPi1 = 0x1.921fb54442d18p+0L;
    constexpr long double halfPi2 = 0x1.1a62633145c07p-54L;
    constexpr long double roundingShift = 0x1.8p+63L;  // adding and taking it off rounds
    const long double k = (x * invTwoPi + roundingShift) - roundingShift;
    const long double r = ((x - k * twoPi1) - k * twoPi2) - k * twoPi3;
    const long double s = (halfPi1 - std::fabs(r)) + halfPi2;
    const long double z = s * s;
    return s +
           (s * z) *
               (-1.0L / 6 +
                z * (1.0L / 120 +
                     z * (-1.0L / 5040 +
                          z * (0x1.71de3a556c734p-19L +
                               z * (-0x1.ae64567f544e4p-26L +
                                    z * (0x1.6124613a86d09p-33L +
                                         z * (-0x1.ae7f3e733b81fp-41L +
                                              z * (0x1.952c77030ad4ap-49L +
                                                   z * (-0x1.2f49b46814157p-57L +
                                                        z * (0x1.71b8ef6dcf572p-66L +
                                                             z * -0x1.761b41316381ap-75L))))))))));
}

// The sine and cosine together, to the same bound and for the same domain,
// for the arguments of series (whose multiples follow by products): one
// reduction by pi / 2 (x = k pi / 2 + r, |r| <= pi / 4), Taylor's series for
// both to r^18 (remainders below 9e-20), and the quadrant applied as
// sin x = a sin r + b cos r, cos x = a cos r - b sin r, with a and b
// (cos and sin of k pi / 2, each 0 or +-1) worked out exactly from
// k mod 4 in -2 .. 2.
struct SinCos {
    long double s = 0, c = 1;
};
inline SinCos sinCosTermExt(long double x)
{
    constexpr long double halfPi1 = 0x6.487ed51108p-2L;
    constexpr long double halfPi2 = 0x3.4611a62634p-42L;
    constexpr long double halfPi3 = -0x1.d747f23e32ed7p-83L;
    constexpr long double twoOverPi = 0x1.45f306dc9c883p-1L;
    constexpr long double roundingShift = 0x1.8p+63L;
    const long double k = (x * twoOverPi + roundingShift) - roundingShift;
    const long double r = ((x - k * halfPi1) - k * halfPi2) - k * halfPi3;
    const long double z = r * r;
    const long double sr =
        r + (r * z) * (-1.0L / 6 +
                       z * (1.0L / 120 + z * (-0x1.a01a01a01a01ap-13L +
                                              z * (0x1.71de3a556c734p-19L +
                                                   z * (-0x1.ae64567f544e4p-26L +
                                                        z * (0x1.6124613a86d09p-33L +
                                                             z * (-0x1.ae7f3e733b81fp-41L +
                                                                  z * 0x1.952c77030ad4ap-49L)))))));
    const long double cr =
        1.0L + z * (-0.5L + z * (1.0L / 24 +
                                 z * (-0x1.6c16c16c16c17p-10L +
                                      z * (0x1.a01a01a01a01ap-16L +
                                           z * (-0x1.27e4fb7789f5cp-22L +
                                                z * (0x1.1eed8eff8d898p-29L +
                                                     z * (-0x1.93974a8c07c9dp-37L +
                                                          z * (0x1.ae7f3e733b81fp-45L +
                                                               z * -0x1.6827863b97d97p-53L))))))));
    const long double q = k - 4.0L * ((0.25L * k + roundingShift) - roundingShift);
    const long double q2 = q * q;
    // The products are small whole numbers, and 3 and 6 times the rounded
    // thirds and sixths round back to whole numbers: a and b come out exact.
    const long double b = (q * (4.0L - q2)) * (1.0L / 3);
    const long double a = 1.0L - (q2 * (7.0L - q2)) * (1.0L / 6);
    return {a * sr + b * cr, a * cr - b * sr};
}

}  // namespace ephemeris
