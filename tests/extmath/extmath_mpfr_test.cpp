// The extended functions against MPFR at 160 bits over their domains.
#include "ephemeris/extmath.h"
#include "extmath/support.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

using extmath_test::ulpError;

class MpfrNumber {
public:
    explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~MpfrNumber() { mpfr_clear(value_); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

using ExtFunction = long double (*)(long double);
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
    const char* name;
    ExtFunction ext;
    MpfrFunction mpfr;
};

void PrintTo(const Function& f, std::ostream* os) { *os << f.name; }

// The true value, rounded to a 64-bit significand plus the rounded remainder.
class Truth {
public:
    void evaluate(MpfrFunction f, long double x, long double& hi, long double& lo)
    {
        mpfr_set_ld(arg_.get(), x, MPFR_RNDN);
        f(value_.get(), arg_.get(), MPFR_RNDN);
        hi = mpfr_get_ld(value_.get(), MPFR_RNDN);
        mpfr_set_ld(arg_.get(), hi, MPFR_RNDN);
        mpfr_sub(value_.get(), value_.get(), arg_.get(), MPFR_RNDN);
        lo = mpfr_get_ld(value_.get(), MPFR_RNDN);
    }

private:
    MpfrNumber arg_{160};
    MpfrNumber value_{160};
};

class ExtTrigAgainstMpfr : public ::testing::TestWithParam<Function> {};

TEST_P(ExtTrigAgainstMpfr, WithinOneUlpOverTheFastRange)
{
    const Function& f = GetParam();
    Truth truth;
    double worst = 0;
    long double worstAt = 0;
    long over = 0, count = 0;
    for (long double x : extmath_test::sampleArguments()) {
        long double hi = 0, lo = 0;
        truth.evaluate(f.mpfr, x, hi, lo);
        const double error = ulpError(f.ext(x), hi, lo);
        ++count;
        if (error > 1.0)
            ++over;
        if (error > worst) {
            worst = error;
            worstAt = x;
        }
    }
    std::printf("%s: %ld arguments, largest error %.4f ulp at x = %.21Lg\n", f.name, count, worst,
                worstAt);
    RecordProperty("max_ulp", std::to_string(worst));
    EXPECT_EQ(over, 0) << "arguments beyond one ulp; largest " << worst << " at "
                       << std::setprecision(21) << worstAt;
    // The budget worked out in extmath.cpp (its cosine kernel serves both).
    EXPECT_LE(worst, 0.65) << "beyond the error budget at " << std::setprecision(21) << worstAt;
}

// Past the fast range the C library answers: still accurate, as it claims.
TEST_P(ExtTrigAgainstMpfr, BeyondTheFastRangeTheLibraryAnswers)
{
    const Function& f = GetParam();
    Truth truth;
    const long double limit = ephemeris::extTrigLimit;
    for (long double x : {std::nextafter(limit, 100.0L), 33.0L, 100.5L, 12345.678L, 1e15L}) {
        for (long double signedX : {x, -x}) {
            long double hi = 0, lo = 0;
            truth.evaluate(f.mpfr, signedX, hi, lo);
            EXPECT_LE(ulpError(f.ext(signedX), hi, lo), 2.0)
                << f.name << ' ' << std::setprecision(21) << signedX;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SineAndCosine, ExtTrigAgainstMpfr,
                         ::testing::Values(Function{"sinExt", ephemeris::sinExt, mpfr_sin},
                                           Function{"cosExt", ephemeris::cosExt, mpfr_cos}),
                         [](const auto& info) { return std::string(info.param.name); });

// The inverse functions over their whole domains: a grid, random points and
// random magnitudes, the table's joins (k / 16) and the ends of the domain.
struct InverseCase {
    const char* name;
    long double (*ext)(long double);
    MpfrFunction mpfr;
    bool unitDomain;  // asin and acos take |x| <= 1
};

void PrintTo(const InverseCase& c, std::ostream* os) { *os << c.name; }

std::vector<long double> inverseArguments(bool unitDomain)
{
    std::vector<long double> xs;
    std::mt19937_64 random(20261221);
    const int grid = 100001;
    for (int i = 0; i < grid; ++i) {
        const long double u = -1.0L + 2.0L * i / (grid - 1) * (1 - 0x1p-40L);
        xs.push_back(unitDomain ? u : u * 4.0L);
    }
    for (int i = 0; i < 100000; ++i) {
        const int exponent = static_cast<int>(random() % (unitDomain ? 70 : 140)) -
                             (unitDomain ? 70 : 70);  // 2^-70 .. 2^0 or 2^70
        const long double x =
            std::ldexp(static_cast<long double>(random() | (1ULL << 63)), exponent - 64);
        xs.push_back((random() & 1) ? -x : x);
    }
    for (int k = 1; k <= 16; ++k) {
        long double below = k / 16.0L, above = below;
        for (int step = 0; step < 64; ++step) {
            xs.push_back(below);
            xs.push_back(-above);
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, 2.0L);
        }
    }
    if (unitDomain)
        for (long double x = 1.0L, step = 0; step < 4096; ++step) {
            x = std::nextafter(x, 0.0L);
            xs.push_back(x);
            xs.push_back(-x);
        }
    std::erase_if(xs, [&](long double x) { return unitDomain && (x > 1.0L || x < -1.0L); });
    return xs;
}

class ExtInverseAgainstMpfr : public ::testing::TestWithParam<InverseCase> {};

TEST_P(ExtInverseAgainstMpfr, WithinTwoAndAHalfUlpOverTheDomain)
{
    const InverseCase& c = GetParam();
    Truth truth;
    double worst = 0;
    long double worstAt = 0;
    for (long double x : inverseArguments(c.unitDomain)) {
        long double hi = 0, lo = 0;
        truth.evaluate(c.mpfr, x, hi, lo);
        const double error =
            hi == 0 ? std::fabs(static_cast<double>(c.ext(x))) : ulpError(c.ext(x), hi, lo);
        if (error > worst) {
            worst = error;
            worstAt = x;
        }
    }
    std::printf("%s: largest error %.4f ulp at x = %.21Lg\n", c.name, worst, worstAt);
    RecordProperty("max_ulp", std::to_string(worst));
    EXPECT_LE(worst, 2.5) << std::setprecision(21) << worstAt;
}

INSTANTIATE_TEST_SUITE_P(
    Inverse, ExtInverseAgainstMpfr,
    ::testing::Values(InverseCase{"atanExt", ephemeris::atanExt, mpfr_atan, false},
                      InverseCase{"asinExt", ephemeris::asinExt, mpfr_asin, true},
                      InverseCase{"acosExt", ephemeris::acosExt, mpfr_acos, true}),
    [](const auto& info) { return std::string(info.param.name); });

// atan2 in every quadrant, on the axes and along the diagonals where it
// changes from y / x to x / y.
TEST(ExtAtan2AgainstMpfr, WithinTwoAndAHalfUlpInEveryQuadrant)
{
    MpfrNumber y(160), x(160), v(160), h(160);
    std::mt19937_64 random(20261222);
    double worst = 0;
    long double worstY = 0, worstX = 0;
    const auto check = [&](long double yy, long double xx) {
        mpfr_set_ld(y.get(), yy, MPFR_RNDN);
        mpfr_set_ld(x.get(), xx, MPFR_RNDN);
        mpfr_atan2(v.get(), y.get(), x.get(), MPFR_RNDN);
        const long double hi = mpfr_get_ld(v.get(), MPFR_RNDN);
        mpfr_set_ld(h.get(), hi, MPFR_RNDN);
        mpfr_sub(v.get(), v.get(), h.get(), MPFR_RNDN);
        const long double lo = mpfr_get_ld(v.get(), MPFR_RNDN);
        const long double got = ephemeris::atan2Ext(yy, xx);
        const double error = hi == 0 ? (got == 0 && std::signbit(got) == std::signbit(hi) ? 0 : 99)
                                     : ulpError(got, hi, lo);
        if (error > worst) {
            worst = error;
            worstY = yy;
            worstX = xx;
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const auto draw = [&] {
            const int exponent = static_cast<int>(random() % 40) - 20;
            const long double m =
                std::ldexp(static_cast<long double>(random() | (1ULL << 63)), exponent - 64);
            return (random() & 1) ? -m : m;
        };
        const long double a = draw(), b = draw();
        check(a, b);
        check(a, std::copysign(std::fabs(a) * (1 + 0x1p-30L * (random() % 3)), b));  // diagonal
    }
    for (long double zero : {0.0L, -0.0L})
        for (long double other : {1.0L, -1.0L, 0.0L, -0.0L, 1e-30L, -7.5L}) {
            check(zero, other);
            check(other, zero);
        }
    std::printf("atan2Ext: largest error %.4f ulp at (%.21Lg, %.21Lg)\n", worst, worstY, worstX);
    EXPECT_LE(worst, 2.5) << std::setprecision(21) << worstY << ", " << worstX;
}

// The series' sines and cosines are held to an absolute bound, which is what
// a sum of terms feels: over their whole domain, and near each multiple of
// pi / 2, where a slip in the reduction or the quadrant would show first.
struct TermFunction {
    const char* name;
    long double (*ext)(long double);
    MpfrFunction mpfr;
};
void PrintTo(const TermFunction& f, std::ostream* os) { *os << f.name; }
class ExtTermAgainstMpfr : public ::testing::TestWithParam<TermFunction> {};

TEST_P(ExtTermAgainstMpfr, WithinTwoToTheMinus61OverTheDomain)
{
    const TermFunction& f = GetParam();
    MpfrNumber arg(160), value(160);
    std::mt19937_64 random(20261221);
    double worst = 0;
    long double worstAt = 0;
    const auto check = [&](long double x) {
        mpfr_set_ld(arg.get(), x, MPFR_RNDN);
        f.mpfr(value.get(), arg.get(), MPFR_RNDN);
        mpfr_set_ld(arg.get(), f.ext(x), MPFR_RNDN);
        mpfr_sub(value.get(), value.get(), arg.get(), MPFR_RNDN);
        const double error = std::fabs(static_cast<double>(mpfr_get_ld(value.get(), MPFR_RNDN)));
        if (error > worst) {
            worst = error;
            worstAt = x;
        }
    };
    const long double limit = 0x1p24L;
    for (int i = 0; i < 200000; ++i) {
        // uniform over the domain, then random magnitudes from 2^-40 up
        check(std::ldexp(static_cast<long double>(random() >> 1), -62) * limit - limit);
        const int exponent = static_cast<int>(random() % 65) - 40;
        const long double m =
            std::ldexp(static_cast<long double>(random() | (1ULL << 63)), exponent - 64);
        check((random() & 1) ? -m : m);
    }
    // the extended values nearest k pi / 4, over the whole domain
    const long double quarterPi = 0x1.921fb54442d1846ap-1L;
    for (long double k = 1; k * quarterPi < limit; k = k * 1.37L + 1) {
        long double x = std::nearbyint(k) * quarterPi;
        for (int step = 0; step < 8; ++step) {
            check(x);
            check(-x);
            x = std::nextafter(x, limit);
        }
    }
    for (long double x : {0.0L, -0.0L, 1e-300L, 0.5L, 1.0L, limit, -limit})
        check(x);
    std::printf("%s: largest error %.3g at x = %.21Lg\n", f.name, worst, worstAt);
    EXPECT_LE(worst, 0x1p-61) << std::setprecision(21) << worstAt;
}

INSTANTIATE_TEST_SUITE_P(
    SeriesTerms, ExtTermAgainstMpfr,
    ::testing::Values(TermFunction{"cosTermExt", ephemeris::cosTermExt, mpfr_cos},
                      TermFunction{"sinCosTermExt_sin",
                                   [](long double x) { return ephemeris::sinCosTermExt(x).s; },
                                   mpfr_sin},
                      TermFunction{"sinCosTermExt_cos",
                                   [](long double x) { return ephemeris::sinCosTermExt(x).c; },
                                   mpfr_cos}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
