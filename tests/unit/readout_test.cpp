/*
 * Checks the day's readout from its parts up to the finished line: month lengths, the picture for
 * an age, the two percentages, the phase name, and then computeReadout, which returns percentages,
 * name, picture and line for a date. No window is needed, since the texts of the New and Full
 * boxes are passed in as strings. The age in percent links the parts: it selects the picture and,
 * with the lit share and the boxes, the name.
 */
#include "calendar/readout.h"
#include "calendar/months.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using calendar::monthLength;

// 1900 and 2100 divide by 100 but not by 400 and stay common, while 1600 and 2000 are leap years.
TEST(MonthLengths, FebruaryFollowsTheGregorianRuleInEveryYear)
{
    const struct {
        int year, days;
    } cases[] = {{1, 28},
                 {4, 29},
                 {1500, 28},
                 {1600, 29},
                 {1900, 28},
                 {2000, 29},
                 {2023, 28},
                 {2024, 29},
                 {2100, 28},
                 {9996, 29},
                 {9999, 28},
                 // Below the spinner's range remainders keep the sign of the year.
                 {0, 29},
                 {-4, 29},
                 {-1, 29},
                 {-100, 28},
                 {-400, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(monthLength(2, static_cast<std::int16_t>(c.year)), c.days) << c.year;
}

TEST(MonthLengths, OtherMonths)
{
    for (int m : {4, 6, 9, 11})
        EXPECT_EQ(monthLength(static_cast<std::int16_t>(m), 2023), 30) << m;
    for (int m : {1, 3, 5, 7, 8, 10, 12})
        EXPECT_EQ(monthLength(static_cast<std::int16_t>(m), 2023), 31) << m;
}

// The last picture is carried in previous across ages 0 to 98; ages outside skip the update, so
// after the loop it still holds the picture of 98, which must be 28. The spot values show that
// pictures 8, 15 and 22 last a single age each: 25, 50 and 75.
TEST(Glyph, SelectionTableOverEveryInteger)
{
    // Outside 0 to 98 the New Moon picture; inside, the pictures in their
    // order, one step at a time, from the first to the 28th.
    int previous = 1;
    for (int age = -1000; age <= 1000; ++age) {
        const int picture = calendar::pictureForAge(age);
        if (age < 0 || age > 98) {
            ASSERT_EQ(picture, 1) << age;
            continue;
        }
        if (age > 0) {
            ASSERT_TRUE(picture == previous || picture == previous + 1) << age;
        }
        previous = picture;
    }
    EXPECT_EQ(previous, 28);
    EXPECT_EQ(calendar::pictureForAge(INT32_MIN), 1);
    EXPECT_EQ(calendar::pictureForAge(INT32_MAX), 1);
    const struct {
        int age, picture;
    } spot[] = {{0, 1},   {2, 1},   {3, 2},   {24, 7},  {25, 8},  {26, 9},  {49, 14},
                {50, 15}, {51, 16}, {56, 16}, {57, 17}, {74, 21}, {75, 22}, {76, 23},
                {98, 28}, {99, 1},  {100, 1}, {-5, 1},  {101, 1}};
    for (const auto& c : spot)
        EXPECT_EQ(calendar::pictureForAge(c.age), c.picture) << c.age;
}

TEST(Percentages, TakenFromExactProducts)
{
    // Rounding the product to double first would give 5.
    EXPECT_EQ(calendar::agePercent(std::nextafter(0.05, 0.0)), 4);
    // The age percent is cut off, not rounded: the largest double below 1 gives 99. The
    // illuminated percent is rounded, and 12.5 goes to 12 while 37.5 goes to 38, each to its even
    // neighbour.
    EXPECT_EQ(calendar::agePercent(0.05), 5);
    EXPECT_EQ(calendar::agePercent(0.0), 0);
    EXPECT_EQ(calendar::agePercent(1.0), 100);
    EXPECT_EQ(calendar::agePercent(std::nextafter(1.0, 0.0)), 99);
    EXPECT_EQ(calendar::illuminatedPercent(0.125), 12);  // ties to even
    EXPECT_EQ(calendar::illuminatedPercent(0.375), 38);
    EXPECT_EQ(calendar::illuminatedPercent(0.0), 0);
    EXPECT_EQ(calendar::illuminatedPercent(1.0), 100);
    EXPECT_EQ(calendar::illuminatedPercent(0.494273770), 49);
}

// The arguments are the age in percent, the lit share, the day and the texts of the New and Full
// boxes. The age gives Waxing below 50, Full at 50, then Waning, and New at 100; a box equal to
// the day replaces that name. A share such as 0.6 adds Gibbous, even to New, but not to Full.
TEST(PhaseName, RulesAndOverrides)
{
    using calendar::phaseName;
    EXPECT_EQ(phaseName(49, 0.4, 3, "6", "21"), "Waxing");
    EXPECT_EQ(phaseName(35, 0.8, 3, "6", "21"), "Waxing Gibbous");
    EXPECT_EQ(phaseName(50, 0.99, 3, "6", "21"), "Full") << "Full takes no suffix";
    EXPECT_EQ(phaseName(51, 0.99, 3, "6", "21"), "Waning Gibbous");
    EXPECT_EQ(phaseName(100, 0.0, 3, "6", "21"), "New") << "V rounded up to a whole cycle";
    EXPECT_EQ(phaseName(99, 0.0, 6, "6", "21"), "New");
    EXPECT_EQ(phaseName(10, 0.6, 21, "6", "21"), "Full");
    EXPECT_EQ(phaseName(10, 0.6, 21, "21", "21"), "Full") << "the Full box wins";
    EXPECT_EQ(phaseName(99, 0.6, 6, "6", "None"), "New Gibbous");
    EXPECT_EQ(phaseName(99, 0.0, 6, "06", ""), "Waning") << "texts compared exactly";
    EXPECT_EQ(phaseName(99, 0.0, 6, "None", ""), "Waning");
}

// A picture of 0 means that the case leaves the picture unchecked; real pictures count from 1.
struct ReadoutCase {
    int day, month, year;
    const char* newBox;
    const char* fullBox;
    int agepercent;
    int illuminated;
    const char* phase;
    const char* jd;
    int picture;
};

class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, LineOfTheDay)
{
    const ReadoutCase& c = GetParam();
    ephemeris::Lunar lunar;
    const calendar::Readout r = calendar::computeReadout(
        lunar, static_cast<std::uint16_t>(c.day), static_cast<std::uint16_t>(c.month),
        static_cast<std::uint16_t>(c.year), c.newBox, c.fullBox);
    EXPECT_EQ(r.agepercent, c.agepercent);
    EXPECT_EQ(r.illuminated, c.illuminated);
    EXPECT_EQ(r.phase, c.phase);
    EXPECT_EQ(r.line, "Moon Phase = " + std::to_string(c.illuminated) + "%  " + c.phase +
                          ".  Julian date = " + c.jd);
    if (c.picture != 0) {
        EXPECT_EQ(r.picture, c.picture);
    }
}

// 21 January 2000 has age 51 and would be Waning Gibbous, but the Full box names the 21st. 2 March
// 1999 is Full through its age of 50 although the box says 31. 6 January 2000 appears twice: New
// with "6" in the box, Waning with an empty one.
INSTANTIATE_TEST_SUITE_P(
    Days, Readout,
    ::testing::Values(ReadoutCase{1, 1, 2000, "6", "21", 84, 23, "Waning", "2451545", 25},
                      ReadoutCase{5, 1, 2000, "6", "21", 96, 1, "Waning", "2451549", 0},
                      ReadoutCase{6, 1, 2000, "6", "21", 99, 0, "New", "2451550", 1},
                      ReadoutCase{7, 1, 2000, "6", "21", 2, 0, "Waxing", "2451551", 0},
                      ReadoutCase{14, 1, 2000, "6", "21", 24, 49, "Waxing", "2451558", 0},
                      ReadoutCase{17, 1, 2000, "6", "21", 35, 81, "Waxing Gibbous", "2451561", 0},
                      ReadoutCase{21, 1, 2000, "6", "21", 51, 100, "Full", "2451565", 16},
                      ReadoutCase{24, 1, 2000, "6", "21", 62, 86, "Waning Gibbous", "2451568", 0},
                      ReadoutCase{28, 1, 2000, "6", "21", 75, 49, "Waning", "2451572", 22},
                      ReadoutCase{1, 3, 1999, "17", "31", 47, 99, "Waxing Gibbous", "2451239", 0},
                      ReadoutCase{2, 3, 1999, "17", "31", 50, 100, "Full", "2451240", 15},
                      ReadoutCase{3, 3, 1999, "17", "31", 53, 98, "Waning Gibbous", "2451241", 0},
                      ReadoutCase{31, 3, 1999, "17", "31", 48, 100, "Full", "2451269", 0},
                      ReadoutCase{1, 1, 1, "13", "28", 61, 88, "Waning Gibbous", "1721424", 0},
                      ReadoutCase{31, 12, 9999, "30", "16", 2, 0, "Waxing", "5373484", 0},
                      // Empty boxes (before the first search) never override.
                      ReadoutCase{6, 1, 2000, "", "", 99, 0, "Waning", "2451550", 1}));

}  // namespace
