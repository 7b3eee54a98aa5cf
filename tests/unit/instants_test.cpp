#include "ephemeris/instants.h"

#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "ephemeris/timescale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace ephemeris;
using calendar::dayNumber;
using constants::minutesPerDay;

std::int64_t minuteOf(int year, int month, int day, int hour, int minute)
{
    return dayNumber(day, month, year) * minutesPerDay + hour * 60 + minute;
}

PhaseInstant findPhase(PhaseKind kind, std::int64_t minute) { return nearestPhase(kind, minute); }

// The minute count: a Julian date rounds to the minute whose half-minute
// either side it lies in, at both ends of the calendar and before day 0; a
// clock reading of 0 ms is 1970-01-01 00:00.
TEST(Instants, TheMinuteCount)
{
    for (const std::int64_t minute :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-1441}, 1721424 * minutesPerDay,
          5373484 * minutesPerDay + 1439, constants::unixEpochMinute}) {
        const long double start = jdOfMinute(minute);
        EXPECT_EQ(roundedMinute(start), minute);
        EXPECT_EQ(roundedMinute(start + 0.49L / minutesPerDay), minute);
        EXPECT_EQ(roundedMinute(start - 0.49L / minutesPerDay), minute);
        EXPECT_EQ(roundedMinute(start + 0.51L / minutesPerDay), minute + 1);
        EXPECT_EQ(roundedSecond(start), minute * 60);
        EXPECT_EQ(dayOfMinute(minute), runtime::floorDiv(minute, minutesPerDay));
    }
    EXPECT_EQ(dayOfMinute(-1), -1);
    EXPECT_EQ(jdOfUnixMilliseconds(0), 2440587.5L);
    EXPECT_EQ(jdOfUnixMilliseconds(86400000), 2440588.5L);
    EXPECT_EQ(roundedMinute(jdOfUnixMilliseconds(90 * 1000)),
              constants::unixEpochMinute + 2);  // 00:01:30 rounds up
}

// Published instants in UT to the minute (the US Naval Observatory's phase
// tables); each must come out to the very minute.
TEST(Instants, PublishedInstants)
{
    const struct {
        PhaseKind kind;
        int year, month, day, hour, minute;
    } published[] = {
        {NewMoon, 1999, 8, 11, 11, 8},  // the total solar eclipse
        {NewMoon, 2000, 1, 6, 18, 14},     {FirstQuarter, 2000, 1, 14, 13, 34},
        {FullMoon, 2000, 1, 21, 4, 40},  // the total lunar eclipse
        {LastQuarter, 2000, 1, 28, 7, 57}, {FullMoon, 2012, 8, 2, 3, 27},
        {FullMoon, 2012, 8, 31, 13, 58},   {NewMoon, 2017, 8, 21, 18, 30},
        {NewMoon, 2024, 4, 8, 18, 21},     {FullMoon, 2026, 12, 24, 1, 28},
    };
    for (const auto& p : published) {
        const std::int64_t expected = minuteOf(p.year, p.month, p.day, p.hour, p.minute);
        EXPECT_EQ(findPhase(p.kind, expected).minute, expected)
            << p.year << "-" << p.month << "-" << p.day << " kind " << p.kind;
    }
}

// Meeus's worked examples 49.a and 49.b, in TT.
TEST(Instants, TheWorkedExamples)
{
    EXPECT_NEAR(phaseJDE(-283, NewMoon), 2443192.65118L, 0.000005L);
    EXPECT_NEAR(phaseJDE(544, LastQuarter), 2467636.49186L, 0.000005L);
    // 49.a in UT: Delta T measured for 1977.0 and 1978.0 (47.52 s and 48.53 s,
    // the Astronomical Almanac's table) read at 18 February 1977, and
    // Meeus's 3h37m42s TD less that: 03:37 UT to the minute.
    const PhaseInstant p = phaseInstant(-283, NewMoon);
    EXPECT_NEAR(static_cast<double>(p.jde - p.jdUT) * 86400, 47.52 + 1.01 * 48.15 / 365, 0.5);
    EXPECT_EQ(p.minute, minuteOf(1977, 2, 18, 3, 37));
}

TEST(Instants, DeltaT)
{
    // The historical values the polynomials were fitted to (Espenak and
    // Meeus's table), within a tenth of their own uncertainty or a second.
    const struct {
        long double year, seconds, within;
    } table[] = {
        {1, 10580, 40}, {500, 5710, 20}, {1000, 1570, 10}, {1500, 200, 2}, {1600, 120, 1},
        {1700, 9, 1},   {1800, 14, 1},   {1850, 7, 1},     {1900, -3, 1},  {1950, 29, 1},
        {1980, 51, 1},  {2000, 64, 1},   {2005, 65, 1},
    };
    for (const auto& t : table)
        EXPECT_NEAR(deltaT(t.year), t.seconds, t.within) << static_cast<double>(t.year);
    // No piece is miscopied: each meets the next within a quarter second.
    for (const long double boundary :
         {-500.0L, 500.0L, 1600.0L, 1700.0L, 1800.0L, 1860.0L, 1900.0L, 1920.0L, 1941.0L, 1961.0L,
          1986.0L, 2005.0L, 2050.0L, 2150.0L})
        EXPECT_NEAR(deltaT(boundary - 1e-9L), deltaT(boundary), 0.26L)
            << static_cast<double>(boundary);
    EXPECT_NEAR(deltaT(9999), 214047, 1);
}

// Over the whole range the phases come in their order, a quarter of a
// lunation apart give or take what the Moon's uneven motion allows; a wrong
// sign or a miscopied term shows as an outlier somewhere in ten thousand years.
TEST(Instants, EveryPhaseInOrderOverTheWholeRange)
{
    const std::int64_t from = dayNumber(1, 1, 1) * minutesPerDay;
    const std::int64_t to = dayNumber(1, 1, 10000) * minutesPerDay;
    PhaseInstant previous;
    bool first = true;
    std::int64_t count = 0, shortest = to, longest = 0;
    forEachPhaseInstant(from, to, [&](const PhaseInstant& p) {
        ++count;
        if (!first) {
            EXPECT_EQ(p.kind, previous.kind % 4 + 1) << p.minute;
            EXPECT_EQ(p.lunation, previous.lunation + (p.kind == NewMoon)) << p.minute;
            shortest = std::min(shortest, p.minute - previous.minute);
            longest = std::max(longest, p.minute - previous.minute);
        }
        previous = p;
        first = false;
    });
    EXPECT_GT(count, 494000);
    EXPECT_LT(count, 495500);
    EXPECT_GT(shortest, static_cast<std::int64_t>(6.4 * minutesPerDay));
    EXPECT_LT(longest, static_cast<std::int64_t>(8.6 * minutesPerDay));
}

TEST(Instants, RangesAreHalfOpenAndComplete)
{
    const std::int64_t full = minuteOf(2026, 12, 24, 1, 28);
    EXPECT_EQ(phaseInstants(full, full + 1).size(), 1u);
    EXPECT_TRUE(phaseInstants(full + 1, full + 2).empty());
    EXPECT_TRUE(phaseInstants(full - 1, full).empty());
    EXPECT_TRUE(phaseInstants(full, full).empty());
    // Months laid end to end give every phase once.
    std::size_t months = 0;
    for (int m = 1; m <= 12; ++m)
        months += phaseInstants(dayNumber(1, m, 1582) * minutesPerDay,
                                dayNumber(1, m % 12 + 1, 1582 + m / 12) * minutesPerDay)
                      .size();
    EXPECT_EQ(months, phaseInstants(dayNumber(1, 1, 1582) * minutesPerDay,
                                    dayNumber(1, 1, 1583) * minutesPerDay)
                          .size());
}

}  // namespace
