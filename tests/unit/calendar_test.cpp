#include "calendar/boxes.h"
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include "runtime/runtime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace calendar;
using namespace ephemeris;
using constants::minutesPerDay;

std::int64_t minuteOf(int year, int month, int day, int hour, int minute)
{
    return dayNumber(day, month, year) * minutesPerDay + hour * 60 + minute;
}

TEST(Calendar, CivilDates)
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

TEST(Calendar, DatesAsTheMonthNamesThem)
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

TEST(Calendar, MonthSpans)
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

TEST(Calendar, WhatEachBoxNames)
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
TEST(Calendar, EveryBoxAndItsTipAgree)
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

// Read in local time, each box shows the local date of its phase's exact
// instant, and a phase is in the box of the one month its local date falls
// in, never in two; only the earlier of a month's two phases of a kind is in
// no box (a box holds one day, the later as in UT; the tip names both). Zones from 14 hours east to 11 west,
// one of whole quarter hours, and one with summer time.
TEST(Calendar, BoxesInLocalTime)
{
    using constants::minutesPerDay;
    const auto summer = [](std::int64_t minute) {
        const calendar::CivilDate d = calendar::civilDate(minute / minutesPerDay);
        return d.month > 3 && d.month < 11 ? 120 : 60;
    };
    const struct {
        const char* zone;
        std::function<int(std::int64_t)> offset;
    } zones[] = {{"UTC", [](std::int64_t) { return 0; }},
                 {"+14:00", [](std::int64_t) { return 14 * 60; }},
                 {"-11:00", [](std::int64_t) { return -11 * 60; }},
                 {"+05:45", [](std::int64_t) { return 5 * 60 + 45; }},
                 {"summer time", summer}};
    const std::int64_t from = calendar::dayNumber(1, 1, 1900) * minutesPerDay;
    const std::int64_t to = calendar::dayNumber(1, 1, 2101) * minutesPerDay;
    const std::vector<ephemeris::PhaseInstant> all = ephemeris::phaseInstants(from, to);
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        // Each phase's local date; a month's last of a kind is the one its
        // box must show, and so no phase is in two months' boxes.
        for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds) {
            std::vector<int> expected(201 * 12, 0);
            for (const ephemeris::PhaseInstant& p : all) {
                if (p.kind != kind)
                    continue;
                const std::int64_t local = p.minute + z.offset(p.minute);
                const calendar::CivilDate d = calendar::civilDate(local / minutesPerDay);
                if (d.year < 1900 || d.year > 2100)
                    continue;
                expected[(d.year - 1900) * 12 + d.month - 1] = d.day;
            }
            for (int year = 1900; year <= 2100; ++year)
                for (int month = 1; month <= 12; ++month) {
                    const int day = calendar::localBoxDay(kind, year, month, z.offset);
                    ASSERT_EQ(day, expected[(year - 1900) * 12 + month - 1])
                        << ephemeris::phaseCodes(kind).code << ' ' << year << '-' << month;
                }
        }
    }
}
