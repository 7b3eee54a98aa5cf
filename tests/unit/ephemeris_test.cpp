#include "ephemeris/ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ephemeris::getjulian;
using ephemeris::Lunar;
using ephemeris::PrincipalPhases;
using ephemeris::putin360;

struct JulianCase {
    int year, month;
    double day;
    double jd;
};

class Julian : public ::testing::TestWithParam<JulianCase> {};

TEST_P(Julian, NoonOfTheDay)
{
    const JulianCase& c = GetParam();
    EXPECT_EQ(
        getjulian(c.day, static_cast<std::uint16_t>(c.month), static_cast<std::uint16_t>(c.year)),
        c.jd)
        << c.year << '-' << c.month << '-' << c.day;
}

INSTANTIATE_TEST_SUITE_P(Calendars, Julian,
                         ::testing::Values(
                             // Julian reading up to 4 October 1582, Gregorian from the day after.
                             JulianCase{1, 1, 1, 1721424}, JulianCase{1500, 2, 28, 2268991},
                             JulianCase{1500, 3, 1, 2268993}, JulianCase{1582, 10, 4, 2299160},
                             JulianCase{1582, 10, 5, 2299151}, JulianCase{1582, 10, 10, 2299156},
                             JulianCase{1582, 10, 14, 2299160}, JulianCase{1582, 10, 15, 2299161},
                             JulianCase{1900, 2, 28, 2415079}, JulianCase{1900, 3, 1, 2415080},
                             JulianCase{2000, 1, 1, 2451545}, JulianCase{2000, 2, 29, 2451604},
                             JulianCase{9999, 12, 31, 5373484},
                             // Days outside the month count on linearly.
                             JulianCase{2000, 1, 0, 2451544}, JulianCase{2000, 1, 32, 2451576},
                             JulianCase{2000, 2, 1, 2451576}, JulianCase{1582, 9, 35, 2299151},
                             JulianCase{2000, 1, 1.5, 2451545.5}));

TEST(Julian, SuccessiveDaysDifferByOneOutsideTheReform)
{
    // Every month of the range: consecutive days are one apart, and each
    // month starts the day after the previous one ended, except across the
    // ten days dropped in October 1582 (read as Gregorian, so 9 back).
    double previous = getjulian(0, 1, 1);
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int length = m == 2 ? (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0) ? 29 : 28)
                                      : (m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31);
            for (int d = 1; d <= length; ++d) {
                const double jd =
                    getjulian(d, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(y));
                const bool julianLeapDay =
                    y <= 1582 && m == 3 && d == 1 && y % 4 == 0 && y % 100 == 0 && y % 400 != 0;
                const double expected = y == 1582 && m == 10 && d == 5 ? -9 : julianLeapDay ? 2 : 1;
                ASSERT_EQ(jd - previous, expected) << y << '-' << m << '-' << d;
                previous = jd;
            }
        }
}

TEST(Putin360, ReducesByWholeTurns)
{
    const struct {
        long double in, out;
    } cases[] = {{0, 0},
                 {180, 180},
                 {540, 180},
                 {900, 180},
                 {-180, 180},
                 {-360, 0},
                 {360, 0},
                 {1080, 0},
                 {725.5L, 5.5L},
                 {-725.5L, 354.5L},
                 {10000000.25L, 280.25L}};
    for (const auto& c : cases)
        EXPECT_EQ(putin360(c.in), c.out) << static_cast<double>(c.in);
}

TEST(Putin360, TinyNegativeBecomesExactly360AndNegativeZeroStays)
{
    EXPECT_EQ(putin360(-1e-18L), 360.0L);
    EXPECT_LT(putin360(-1e-16L), 360.0L);
    const long double negativeZero = putin360(-0.0L);
    EXPECT_EQ(negativeZero, 0.0L);
    EXPECT_TRUE(std::signbit(negativeZero));
}

struct ModelCase {
    const char* what;
    double jd, v, f;
    int agePercent;
};

class PhaseModelValues : public ::testing::TestWithParam<ModelCase> {};

TEST_P(PhaseModelValues, AgeAndIlluminationToNineDecimals)
{
    const ModelCase& c = GetParam();
    Lunar lunar;
    lunar.JD = c.jd;
    lunar.CalculateV();
    EXPECT_NEAR(lunar.V, c.v, 5e-10) << c.what;
    EXPECT_NEAR(lunar.F, c.f, 5e-10) << c.what;
    EXPECT_EQ(static_cast<int>(std::trunc(static_cast<long double>(lunar.V) * 100.0L)),
              c.agePercent)
        << c.what;
    EXPECT_EQ(lunar.JD, c.jd) << "JD is an input only";
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PhaseModelValues,
    ::testing::Values(ModelCase{"epoch", 2444238.5, 0.419841199, 0.937912781, 41},
                      ModelCase{"1980-01-01", 2444240, 0.470814400, 0.991616611, 47},
                      ModelCase{"2000-01-01", 2451545, 0.840868174, 0.229787740, 84},
                      ModelCase{"2000-01-06", 2451550, 0.991791113, 0.000664924, 99},
                      ModelCase{"2000-01-21", 2451565, 0.511822015, 0.998621258, 51},
                      ModelCase{"0001-01-01", 1721424, 0.613421870, 0.878315723, 61},
                      ModelCase{"1582-10-04", 2299160, 0.603032194, 0.898836231, 60},
                      ModelCase{"1900-03-01", 2415080, 0.001159422, 0.000013267, 0},
                      ModelCase{"9999-12-31", 5373484, 0.021138017, 0.004403416, 2}));

TEST(PhaseModel, ExtendedEvaluationFarFromTheEpoch)
{
    // An evaluation in doubles gives ...454 and ...427 in the eleventh decimal.
    Lunar lunar;
    lunar.JD = 5373484;
    lunar.CalculateV();
    EXPECT_NEAR(lunar.V, 0.021138017433, 5e-13);
    EXPECT_NEAR(lunar.F, 0.004403416418, 5e-13);
}

TEST(PhaseModel, EveryQuantityOfFirstJanuary2000)
{
    const ephemeris::PhaseModel q = ephemeris::evaluatePhaseModel(2451545);
    const auto tenDigits = [](double expected) { return std::fabs(expected) * 1e-9 + 1e-300; };
    const struct {
        const char* name;
        double got, expected;
    } quantities[] = {
        {"D", q.D, 7306.5},           {"N", q.N, 1.632231982},      {"Ms", q.Ms, 357.8693690},
        {"Ec", q.Ec, -0.07122336101}, {"Ls", q.Ls, 280.3945486},    {"Lm", q.Lm, 218.3172219},
        {"Mm", q.Mm, 134.9601022},    {"Ev", q.Ev, 1.250979200},    {"Ae", q.Ae, -0.006907664320},
        {"A3", q.A3, -0.01375584391}, {"Mm1", q.Mm1, 136.2317450},  {"Ec1", q.Ec1, 4.350096121},
        {"A4", q.A4, -0.2138022242},  {"L1", q.L1, 223.7114027},    {"Var", q.Var, -0.6043115766},
        {"L2", q.L2, 223.1070911},    {"Age", q.Age, -57.28745754}, {"V", q.V, 0.8408681735},
        {"F", q.F, 0.2297877398},
    };
    for (const auto& x : quantities)
        EXPECT_NEAR(x.got, x.expected, tenDigits(x.expected)) << x.name;
}

TEST(PhaseModel, AtTheEpoch)
{
    const ephemeris::PhaseModel q = ephemeris::evaluatePhaseModel(2444238.5);
    EXPECT_EQ(q.D, 0);
    EXPECT_EQ(q.N, 0);
    EXPECT_NEAR(q.Ms, 356.237137, 5e-7);
    EXPECT_NEAR(q.Lm, 64.975464, 5e-7);
    EXPECT_NEAR(q.Mm, 75.592401, 5e-7);
}

TEST(Refine, ComparesWithThePreviousJulianDay)
{
    // New box of January 2000, step by step.
    Lunar lunar;
    lunar.JD = 2451550;  // 6 January
    lunar.CalculateV();
    EXPECT_EQ(lunar.refine(ephemeris::NewMoon, 6), 6);
    EXPECT_EQ(lunar.JD, 2451550);
    EXPECT_NEAR(lunar.F, 0.014526999, 5e-10) << "F of the day before";
    lunar.JD = 2451551;  // 7 January: day 6 is nearer
    lunar.CalculateV();
    EXPECT_NEAR(lunar.F, 0.004879751, 5e-10);
    EXPECT_EQ(lunar.refine(ephemeris::NewMoon, 7), 6);
    // First Quarter: 14 beats 13, 15 loses to 14.
    lunar.JD = 2451558;
    lunar.CalculateV();
    EXPECT_EQ(lunar.refine(ephemeris::FirstQuarter, 14), 14);
    lunar.JD = 2451559;
    lunar.CalculateV();
    EXPECT_EQ(lunar.refine(ephemeris::FirstQuarter, 15), 14);
    // An unknown kind answers the day and evaluates nothing.
    const Lunar before = lunar;
    EXPECT_EQ(lunar.refine(7, 15), 15);
    EXPECT_EQ(lunar.V, before.V);
    EXPECT_EQ(lunar.F, before.F);
}

constexpr int unchecked = -1;

struct SearchCase {
    int year, month, days;
    PrincipalPhases expected;  // new, first quarter, full, last quarter; 0 = None
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, FillsTheFourBoxes)
{
    const SearchCase& c = GetParam();
    Lunar lunar;
    const PrincipalPhases got = ephemeris::searchPrincipalPhases(
        lunar, c.days, static_cast<std::uint16_t>(c.month), static_cast<std::uint16_t>(c.year));
    const auto check = [](int got, int expected, const char* box) {
        if (expected != unchecked) {
            EXPECT_EQ(got, expected) << box;
        }
    };
    check(got.newMoon, c.expected.newMoon, "New");
    check(got.firstQuarter, c.expected.firstQuarter, "First Quarter");
    check(got.fullMoon, c.expected.fullMoon, "Full");
    check(got.lastQuarter, c.expected.lastQuarter, "Last Quarter");
}

INSTANTIATE_TEST_SUITE_P(
    Months, Search,
    ::testing::Values(
        SearchCase{2000, 1, 31, {6, 14, 21, 28}}, SearchCase{2000, 2, 29, {5, 12, 19, 27}},
        SearchCase{1900, 2, 28, {0, 6, 14, 22}},
        SearchCase{2012, 8, 31, {17, 24, 31, 9}},  // two Full Moons: the later stays
        SearchCase{1999, 2, 28, {16, 23, 0, 8}},   // day 1 answers 0 and is dropped
        SearchCase{1999, 4, 30, {16, 22, 30, 9}}, SearchCase{1997, 2, 28, {7, 14, 22, 0}},
        SearchCase{1582, 10, 31, {26, 5, 11, 18}},
        // The New Moon nearest 1 March 2014 belongs to March, not to 28 February.
        SearchCase{2014, 2, 28, {0, 6, 15, 22}},
        SearchCase{
            2014, 3, 31, {30, unchecked, unchecked, unchecked}},  // 1 and 30: the later stays
        SearchCase{2022, 1, 31, {2, unchecked, unchecked, unchecked}},
        SearchCase{2022, 2, 28, {1, unchecked, unchecked, unchecked}},
        // The count runs past the grid's month when told to search more days.
        SearchCase{2018, 2, 31, {unchecked, unchecked, 30, unchecked}},
        SearchCase{2018, 2, 28, {unchecked, unchecked, 0, unchecked}}));

TEST(Search, LeavesTheLastDaySearchedInJD)
{
    // The last day is in the New window here and the following day is looked at.
    Lunar lunar;
    ephemeris::searchPrincipalPhases(lunar, 28, 2, 2014);
    EXPECT_EQ(lunar.JD, getjulian(28, 2, 2014));
    Lunar dayBefore;
    dayBefore.JD = getjulian(27, 2, 2014);
    dayBefore.CalculateV();
    EXPECT_EQ(lunar.V, dayBefore.V) << "refine on the last day leaves the day before";
    EXPECT_EQ(lunar.F, dayBefore.F);

    ephemeris::searchPrincipalPhases(lunar, 31, 1, 2000);
    Lunar last;
    last.JD = getjulian(31, 1, 2000);
    last.CalculateV();
    EXPECT_EQ(lunar.JD, last.JD);
    EXPECT_EQ(lunar.V, last.V);
    EXPECT_EQ(lunar.F, last.F);
}

TEST(Search, NoPhaseIsReportedInTwoMonths)
{
    // A phase on the last day of a month must not come back as day 1 of the next.
    Lunar lunar;
    PrincipalPhases previous;
    int previousDays = 0;
    int onLastDays = 0;  // the months that put the question at all
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int days = m == 2 ? (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0) ? 29 : 28)
                                    : (m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31);
            const PrincipalPhases p = ephemeris::searchPrincipalPhases(
                lunar, days, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(y));
            if (previousDays != 0) {
                const auto both = [&](std::int32_t PrincipalPhases::*box) {
                    return previous.*box == previousDays && p.*box == 1;
                };
                ASSERT_FALSE(both(&PrincipalPhases::newMoon)) << y << '-' << m;
                ASSERT_FALSE(both(&PrincipalPhases::firstQuarter)) << y << '-' << m;
                ASSERT_FALSE(both(&PrincipalPhases::fullMoon)) << y << '-' << m;
                ASSERT_FALSE(both(&PrincipalPhases::lastQuarter)) << y << '-' << m;
                for (const std::int32_t box : {previous.newMoon, previous.firstQuarter,
                                               previous.fullMoon, previous.lastQuarter})
                    onLastDays += box == previousDays;
            }
            previous = p;
            previousDays = days;
        }
    // A phase falls on a month's last day thousands of times over the range.
    EXPECT_GT(onLastDays, 1000);
}

}  // namespace
