// sinExt and cosExt on every platform, without MPFR: the rounding they rely
// on, special arguments, exact symmetry and a table of hard arguments.
#include "ephemeris/extmath.h"
#include "extmath/reference_values.h"
#include "extmath/support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

namespace {

using ephemeris::cosExt;
using ephemeris::sinExt;
using extmath_test::ulpError;

// The reduction and the exact two-term sums need additions rounded to the
// full 64-bit significand; a runtime that sets the x87 to 53 bits breaks them.
TEST(ExtTrigPlatform, ArithmeticRoundsToTheFull64BitSignificand)
{
    static_assert(std::numeric_limits<long double>::digits == 64);
    volatile long double one = 1.0L;
    volatile long double lastBit = 0x1p-63L;
    EXPECT_NE(one + lastBit, one);
    volatile long double three = 3.0L;
    const long double third = 1.0L / three;
    EXPECT_NE(static_cast<long double>(static_cast<double>(third)), third);
}

TEST(ExtTrigSpecial, ZerosAndTinyArguments)
{
    EXPECT_EQ(sinExt(0.0L), 0.0L);
    EXPECT_FALSE(std::signbit(sinExt(0.0L)));
    EXPECT_EQ(sinExt(-0.0L), 0.0L);
    EXPECT_TRUE(std::signbit(sinExt(-0.0L)));
    EXPECT_EQ(cosExt(0.0L), 1.0L);
    EXPECT_EQ(cosExt(-0.0L), 1.0L);

    const long double denormMin = std::numeric_limits<long double>::denorm_min();
    const long double smallest = std::numeric_limits<long double>::min();
    for (long double x : {denormMin, smallest, 0x1p-40L, 0x1.fffffffffffffffep-34L}) {
        EXPECT_EQ(sinExt(x), x) << x;
        EXPECT_EQ(sinExt(-x), -x) << x;
        EXPECT_EQ(cosExt(x), 1.0L) << x;
    }
}

TEST(ExtTrigSpecial, NanAndInfinitiesGiveNan)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (long double x : {nan, inf, -inf}) {
        EXPECT_TRUE(std::isnan(sinExt(x))) << x;
        EXPECT_TRUE(std::isnan(cosExt(x))) << x;
    }
}

TEST(ExtTrigSymmetry, SineIsOddAndCosineEvenBitForBit)
{
    long double sinMismatch = 0, cosMismatch = 0;
    int sinCount = 0, cosCount = 0;
    for (long double x : extmath_test::sampleArguments()) {
        if (!(sinExt(-x) == -sinExt(x))) {
            ++sinCount;
            sinMismatch = x;
        }
        if (!(cosExt(-x) == cosExt(x))) {
            ++cosCount;
            cosMismatch = x;
        }
    }
    EXPECT_EQ(sinCount, 0) << "for instance x = " << std::setprecision(21) << sinMismatch;
    EXPECT_EQ(cosCount, 0) << "for instance x = " << std::setprecision(21) << cosMismatch;
}

// Multiples of pi/4 and their neighbours: the reduction's cancellation, the
// quadrant changes and the ends of the polynomials' interval.
TEST(ExtTrigReference, HardArgumentsWithinOneUlpAtBothSigns)
{
    for (const ReferenceValue& r : referenceValues) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(21) << "x = " << r.x);
        EXPECT_LE(ulpError(sinExt(r.x), r.sinHi, r.sinLo), 1.0);
        EXPECT_LE(ulpError(sinExt(-r.x), -r.sinHi, -r.sinLo), 1.0);
        EXPECT_LE(ulpError(cosExt(r.x), r.cosHi, r.cosLo), 1.0);
        EXPECT_LE(ulpError(cosExt(-r.x), r.cosHi, r.cosLo), 1.0);
    }
}

}  // namespace
