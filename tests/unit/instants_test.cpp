#include "ephemeris/instants.h"

#include <gtest/gtest.h>

#include "runtime/runtime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ephemeris;

std::int64_t minuteOf(int year, int month, int day, int hour, int minute)
{
    return dayNumber(day, month, year) * minutesPerDay + hour * 60 + minute;
}

PhaseInstant findPhase(PhaseKind kind, std::int64_t minute) { return nearestPhase(kind, minute); }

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

TEST(Instants, CivilDates)
{
    const struct {
        std::int64_t number;
        CivilDate date;
    } cases[] = {
        {1721424, {1, 1, 1, 6}},      {2268991, {1500, 2, 28, 5}},  {2268992, {1500, 2, 29, 6}},
        {2268993, {1500, 3, 1, 0}},   {2299160, {1582, 10, 4, 4}},  {2299161, {1582, 10, 15, 5}},
        {2415079, {1900, 2, 28, 3}},  {2451545, {2000, 1, 1, 6}},   {2451604, {2000, 2, 29, 2}},
        {2461399, {2026, 12, 24, 4}}, {5373484, {9999, 12, 31, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(civilDate(c.number), c.date) << c.number;
    // Each calendar alone, across the reform and back to the year 0 (1 BC).
    const struct {
        std::int64_t number;
        CivilDate gregorian, julian;
    } either[] = {
        {1721424, {0, 12, 30, 6}, {1, 1, 1, 6}},
        {1721426, {1, 1, 1, 1}, {1, 1, 3, 1}},
        {2299150, {1582, 10, 4, 1}, {1582, 9, 24, 1}},
        {2299160, {1582, 10, 14, 4}, {1582, 10, 4, 4}},
        {2299161, {1582, 10, 15, 5}, {1582, 10, 5, 5}},
        {2451545, {2000, 1, 1, 6}, {1999, 12, 19, 6}},
    };
    for (const auto& c : either) {
        EXPECT_EQ(gregorianDate(c.number), c.gregorian) << c.number;
        EXPECT_EQ(julianDate(c.number), c.julian) << c.number;
    }
    // Every day reads back to its number through getjulian (29 February of
    // a Julian leap year the grid lacks is day 29 counted on from the 28th).
    for (std::int64_t n = 1721424; n <= 5373484; ++n) {
        const CivilDate d = civilDate(n);
        ASSERT_EQ(dayNumber(d.day, d.month, d.year), n);
    }
}

TEST(Instants, DatesAsTheMonthNamesThem)
{
    const struct {
        std::int64_t number;
        int year, month;
        CivilDate date;
    } cases[] = {
        // The grid's 11 to 14 October 1582 are its 1 to 4 again; the later names win.
        {2299157, 1582, 10, {1582, 10, 11, 1}},
        {2299160, 1582, 10, {1582, 10, 14, 4}},
        {2299151, 1582, 10, {1582, 10, 5, 2}},
        {2299151, 1582, 9, {1582, 9, 25, 2}},
        {2299161, 1582, 10, {1582, 10, 15, 5}},
        // Outside the month, and in every other month, the usual reading.
        {2299150, 1582, 10, {1582, 9, 24, 1}},
        {2299178, 1582, 10, {1582, 11, 1, 1}},
        {2268992, 1500, 2, {1500, 2, 29, 6}},
        {2461399, 2026, 12, {2026, 12, 24, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(civilDateIn(c.number, c.year, c.month), c.date) << c.number;
}

TEST(Instants, MonthSpans)
{
    const struct {
        int year, month;
        std::int64_t first, end;
    } cases[] = {
        {2000, 1, 2451545, 2451576},
        {1582, 10, 2299151, 2299178},  // days 5 to 10 lie before the first
        {1582, 9, 2299127, 2299157},
        {1500, 2, 2268964, 2268993},  // with the Julian 29 February
        {1, 1, 1721424, 1721455},
        {9999, 12, 5373454, 5373485},
    };
    for (const auto& c : cases) {
        const DaySpan span = monthSpan(c.year, c.month);
        EXPECT_EQ(span.first, c.first) << c.year << "-" << c.month;
        EXPECT_EQ(span.end, c.end) << c.year << "-" << c.month;
    }
}

TEST(Instants, WhatEachBoxNames)
{
    const struct {
        PhaseKind kind;
        int year, month, boxDay;
        bool beforeAfter;
        std::vector<std::int64_t> minutes;
    } cases[] = {
        {NewMoon, 2000, 1, 6, false, {minuteOf(2000, 1, 6, 18, 14)}},
        // Two Full Moons: the box shows the later day, the tip both.
        {FullMoon,
         2012,
         8,
         31,
         false,
         {minuteOf(2012, 8, 2, 3, 27), minuteOf(2012, 8, 31, 13, 58)}},
        // "None": the Full Moons either side of February.
        {FullMoon, 1999, 2, 0, true, {minuteOf(1999, 1, 31, 16, 7), minuteOf(1999, 3, 2, 6, 58)}},
        // The grid's 5 October 1582 is the Julian 25 September.
        {FirstQuarter,
         1582,
         10,
         5,
         false,
         {nearestPhase(FirstQuarter, 2299151 * minutesPerDay).minute}},
    };
    for (const auto& c : cases) {
        const BoxInstants box = boxInstants(c.kind, c.year, c.month, c.boxDay);
        EXPECT_EQ(box.beforeAfter, c.beforeAfter) << c.year << "-" << c.month;
        ASSERT_EQ(box.instants.size(), c.minutes.size()) << c.year << "-" << c.month;
        for (std::size_t i = 0; i < c.minutes.size(); ++i) {
            // The published minute, or the next where it lies near a half minute.
            EXPECT_NEAR(box.instants[i].minute, c.minutes[i], 1) << c.year << "-" << c.month;
            EXPECT_EQ(box.instants[i].kind, c.kind);
        }
    }
    const BoxInstants october = boxInstants(FirstQuarter, 1582, 10, 5);
    EXPECT_EQ(civilDateIn(october.instants[0].minute / minutesPerDay, 1582, 10).day, 5);
}

// Wherever the window's own model puts a box on a day, the tip's instant is
// within a day and a half of that day's noon: the box and its tip name the
// same phase. Every tip lists phases of its own kind in time order, each in
// the month, or (a box reading None with no phase of its kind in the month)
// the last one before the month and the very next one after it. Every month
// of a sample of the range.
TEST(Instants, EveryBoxAndItsTipAgree)
{
    Lunar lunar;
    int noneWithPhase = 0, noneBetween = 0;
    for (int year = 1; year <= 9999; year += 29)
        for (int month = 1; month <= 12; ++month) {
            const PrincipalPhases p = searchPrincipalPhases(
                lunar, runtime::daysInMonth(year, month), static_cast<std::uint16_t>(month),
                static_cast<std::uint16_t>(year));
            const DaySpan span = monthSpan(year, month);
            const std::int64_t from = span.first * minutesPerDay, to = span.end * minutesPerDay;
            for (const auto& [kind, day] : {std::pair{NewMoon, p.newMoon},
                                            {FirstQuarter, p.firstQuarter},
                                            {FullMoon, p.fullMoon},
                                            {LastQuarter, p.lastQuarter}}) {
                const std::string where = std::to_string(year) + "-" + std::to_string(month) +
                                          " kind " + std::to_string(kind) + " day " +
                                          std::to_string(day);
                const BoxInstants box = boxInstants(kind, year, month, day);
                for (std::size_t i = 0; i < box.instants.size(); ++i) {
                    EXPECT_EQ(box.instants[i].kind, kind) << where;
                    if (i > 0) {
                        EXPECT_LT(box.instants[i - 1].minute, box.instants[i].minute) << where;
                    }
                }
                const auto inMonth = [&](const PhaseInstant& i) {
                    return i.minute >= from && i.minute < to;
                };
                if (box.beforeAfter) {
                    ++noneBetween;
                    EXPECT_EQ(day, 0) << where;
                    ASSERT_EQ(box.instants.size(), 2u) << where;
                    EXPECT_LT(box.instants[0].minute, from) << where;
                    EXPECT_GE(box.instants[1].minute, to) << where;
                    // Consecutive: nothing of the kind is left out between them.
                    EXPECT_EQ(box.instants[1].lunation, box.instants[0].lunation + 1) << where;
                    continue;
                }
                ASSERT_FALSE(box.instants.empty()) << where;
                if (day == 0) {
                    // None, yet a phase of the kind falls in the month: the tip names it.
                    ++noneWithPhase;
                    for (const PhaseInstant& i : box.instants)
                        EXPECT_TRUE(inMonth(i)) << where << " at minute " << i.minute;
                    continue;
                }
                const std::int64_t noon = dayNumber(day, month, year) * minutesPerDay + 720;
                std::int64_t nearest = INT64_MAX;
                int outside = 0;
                for (const PhaseInstant& i : box.instants) {
                    nearest = std::min(nearest, std::abs(i.minute - noon));
                    outside += !inMonth(i);
                }
                // Only the box's own phase may lie outside the month.
                EXPECT_LE(outside, 1) << where;
                // Delta T grows to days by year 9999; the box knows nothing of it.
                const double slack =
                    year < 3000 ? 1.5 : 1.5 + static_cast<double>(deltaT(year)) / 86400;
                EXPECT_LE(nearest, slack * minutesPerDay) << where;
            }
        }
    // The sample holds both kinds of None box.
    EXPECT_GT(noneWithPhase, 0);
    EXPECT_GT(noneBetween, 0);
}

}  // namespace
