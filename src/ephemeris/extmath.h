// Sine and cosine of an extended argument in radians, as the phase model uses
// them, and the inverse functions the sky's coordinates need.
//
// Computed with extended additions, subtractions and multiplications only, so
// every platform whose long double is the x87 format rounding to its full
// 64-bit significand gives the same bits. Within |x| <= extTrigLimit the error
// is below one unit in the last place; the phase model stays below 20 radians.
#pragma once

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

}  // namespace ephemeris
