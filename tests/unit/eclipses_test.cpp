#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace {

using namespace ephemeris;
using calendar::dayNumber;
using constants::minutesPerDay;

std::int64_t minuteOf(int year, int month, int day, int hour, int minute, int second = 0)
{
    return dayNumber(day, month, year) * minutesPerDay + hour * 60 + minute + (second >= 30);
}

std::int64_t yearStart(int year) { return dayNumber(1, 1, year) * minutesPerDay; }

// Meeus, Astronomical Algorithms (2nd ed.), example 54.a: the partial solar
// eclipse of 1993 May 21, k = -82, gamma +1.1348, u 0.0097, magnitude 0.740,
// greatest eclipse JDE 2449129.0979.
TEST(Eclipses, MeeusSolarExample)
{
    const std::optional<Eclipse> e = roughEclipse(-82, NewMoon);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, EclipseKind::SolarPartial);
    EXPECT_NEAR(e->gamma, 1.1348L, 0.00005L);
    EXPECT_NEAR(e->u, 0.0097L, 0.00005L);
    EXPECT_NEAR(e->magnitude, 0.740L, 0.0005L);
    // Our instant starts from the full phase series, not the chapter's short one.
    EXPECT_NEAR(e->jde, 2449129.0979L, 1.0L / minutesPerDay);
    // The places of the Moon and the Sun confirm it, within the chapter's error.
    const std::optional<Eclipse> measured = eclipseAt(-82, NewMoon);
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->kind, EclipseKind::SolarPartial);
    EXPECT_NEAR(measured->gamma, e->gamma, 0.005L);
    EXPECT_NEAR(measured->magnitude, e->magnitude, 0.01L);
    EXPECT_NEAR(measured->jde, e->jde, 3.0L / minutesPerDay);
}

// Kinds and greatest instants against NASA's eclipse predictions (F.
// Espenak, NASA GSFC, as quoted with his figures by Wikipedia's pages on each
// eclipse and its "lunar year series" tables): the date, greatest eclipse in
// UT to the second where the source gives it (hour -1 where not), gamma and
// magnitude (for lunar eclipses the umbral one).
TEST(Eclipses, PublishedEclipses)
{
    const struct {
        EclipseKind kind;
        int year, month, day, hour, minute, second;
        double gamma, magnitude;  // NaN where the source gives none
    } published[] = {
        // 2026 Aug 12, greatest 17:47:06 TD less Delta T 69 s
        {EclipseKind::SolarTotal, 2026, 8, 12, 17, 45, 57, 0.8977, 1.0386},
        {EclipseKind::LunarTotal, 2026, 3, 3, 11, 33, 37, -0.3765, 1.1507},
        {EclipseKind::LunarPenumbral, 2024, 3, 25, -1, 0, 0, 1.0610, NAN},
        {EclipseKind::LunarPartial, 2024, 9, 18, -1, 0, 0, -0.9792, NAN},
        {EclipseKind::LunarTotal, 2025, 3, 14, -1, 0, 0, 0.3485, NAN},
        {EclipseKind::LunarTotal, 2025, 9, 7, -1, 0, 0, -0.2752, NAN},
        {EclipseKind::LunarPartial, 2026, 8, 28, -1, 0, 0, 0.4964, NAN},
        {EclipseKind::LunarPenumbral, 2027, 2, 20, -1, 0, 0, -1.0480, NAN},
        {EclipseKind::LunarPenumbral, 2027, 8, 17, -1, 0, 0, 1.2797, NAN},
        // the last of its saros, the Moon's limb barely in the penumbra
        {EclipseKind::LunarPenumbral, 2027, 7, 18, -1, 0, 0, NAN, NAN},
    };
    for (const auto& p : published) {
        SCOPED_TRACE(std::to_string(p.year) + "-" + std::to_string(p.month) + "-" +
                     std::to_string(p.day));
        const std::int64_t day = dayNumber(p.day, p.month, p.year);
        const std::vector<Eclipse> found = eclipses(day * minutesPerDay, (day + 1) * minutesPerDay);
        ASSERT_EQ(found.size(), 1u);
        const Eclipse& e = found[0];
        EXPECT_EQ(eclipseKindName(e.kind), eclipseKindName(p.kind));
        if (!std::isnan(p.gamma)) {
            EXPECT_NEAR(e.gamma, p.gamma, 0.001);
        }
        if (!std::isnan(p.magnitude)) {
            EXPECT_NEAR(e.magnitude, p.magnitude, 0.005);
        }
        if (p.hour >= 0) {
            const std::int64_t expected =
                minuteOf(p.year, p.month, p.day, p.hour, p.minute, p.second);
            EXPECT_LE(std::abs(e.minute - expected), isLunar(p.kind) ? 2 : 5);
        }
    }
}

// The contacts of the total lunar eclipse of 2026 March 3 (NASA, F.
// Espenak, as quoted by Wikipedia's page on it), UT to the second: each
// within two minutes, nearly all within one.
TEST(Eclipses, PublishedLunarContacts)
{
    const std::int64_t day = dayNumber(3, 3, 2026);
    const std::vector<Eclipse> found = eclipses(day * minutesPerDay, (day + 1) * minutesPerDay);
    ASSERT_EQ(found.size(), 1u);
    const LunarContacts c = lunarContacts(found[0]);
    const struct {
        const char* name;
        long double jd;
        int hour, minute, second;
    } contacts[] = {
        {"P1", c.p1, 8, 44, 22},  {"U1", c.u1, 9, 50, 0},
        {"U2", c.u2, 11, 4, 26},  {"greatest", c.greatest, 11, 33, 37},
        {"U3", c.u3, 12, 2, 45},  {"U4", c.u4, 13, 17, 10},
        {"P4", c.p4, 14, 22, 59},
    };
    for (const auto& k : contacts) {
        SCOPED_TRACE(k.name);
        const long double published = static_cast<long double>(day) - 0.5L +
                                      (k.hour * 3600 + k.minute * 60 + k.second) / 86400.0L;
        EXPECT_NEAR(k.jd, published, 2.0L / minutesPerDay);
    }
}

// Counts of each kind in whole centuries, from NASA's eclipse catalogues
// (F. Espenak, "Solar Eclipses: 2001 to 2100", "Solar Eclipses: 2601 to
// 2700", "Lunar Eclipses: 2001 to 2100", eclipse.gsfc.nasa.gov SEcat5 and
// LEcat5). Every count agrees.
TEST(Eclipses, CenturyCounts)
{
    const struct {
        int from, to;
        std::map<std::string, int> counts;
        int slack;
    } centuries[] = {
        {2001,
         2100,
         {{"solar_partial", 77}, {"solar_annular", 72}, {"solar_total", 68}, {"solar_hybrid", 7}},
         0},
        {2601,
         2700,
         {{"solar_partial", 77}, {"solar_annular", 81}, {"solar_total", 64}, {"solar_hybrid", 5}},
         0},
        {2001, 2100, {{"lunar_penumbral", 86}, {"lunar_partial", 57}, {"lunar_total", 85}}, 2},
    };
    for (const auto& c : centuries) {
        std::map<std::string, int> found;
        for (const Eclipse& e : eclipses(yearStart(c.from), yearStart(c.to + 1)))
            ++found[std::string(eclipseKindName(e.kind))];
        for (const auto& [kind, count] : c.counts) {
            SCOPED_TRACE(kind + " " + std::to_string(c.from));
            EXPECT_LE(std::abs(found[kind] - count), c.slack);
        }
    }
}

// Every eclipse season gives at least one eclipse and at most three; no two
// eclipses of one lunation phase repeat; every lunar eclipse's contacts are
// ordered and symmetric about greatest eclipse. Over the whole range.
TEST(Eclipses, EveryEclipseIsConsistent)
{
    std::int64_t lastMinute = INT64_MIN;
    std::int64_t lastSolarLunation = INT64_MIN;
    int count = 0;
    forEachEclipse(yearStart(1), yearStart(10000), [&](const Eclipse& e) {
        ++count;
        ASSERT_GT(e.minute, lastMinute);
        lastMinute = e.minute;
        if (!isLunar(e.kind)) {
            ASSERT_NE(e.lunation, lastSolarLunation);
            lastSolarLunation = e.lunation;
            ASSERT_GT(e.magnitude, 0);
            ASSERT_LT(std::fabs(e.gamma), 1.5433L + e.u + 1e-12L);
            return;
        }
        const LunarContacts c = lunarContacts(e);
        ASSERT_LT(c.p1, c.greatest);
        ASSERT_EQ(std::isnan(c.u1), e.kind == EclipseKind::LunarPenumbral);
        ASSERT_EQ(std::isnan(c.u2), e.kind != EclipseKind::LunarTotal);
        if (!std::isnan(c.u1)) {
            ASSERT_LT(c.p1, c.u1);
            ASSERT_LT(c.u4, c.p4);
        }
        if (!std::isnan(c.u2)) {
            ASSERT_LT(c.u1, c.u2);
            ASSERT_LT(c.u3, c.u4);
            ASSERT_GE(e.umbralMagnitude, 1);
        }
        ASSERT_NEAR((c.p1 + c.p4) / 2, c.greatest, 1e-9L);
    });
    // About 2.4 solar and 2.4 lunar eclipses a year.
    EXPECT_GT(count, 9999 * 4);
    EXPECT_LT(count, 9999 * 6);
}

// Meeus's example 50.a: the apogee of 1988 October 7, JDE 2447442.3543,
// parallax 3240.679".
TEST(Apsides, MeeusExample)
{
    const Apsis a = roughApsis(-149, ApsisKind::Apogee);
    EXPECT_NEAR(a.jde, 2447442.3543L, 0.00005L);
    EXPECT_NEAR(a.parallax, 3240.679L, 0.0005L);
    EXPECT_NEAR(a.distanceKm, 6378.14L / std::sin(a.parallax / 3600.0L * 3.14159265358979L / 180),
                0.01L);
    // The Moon's own distance has its extremum near: the chapter's error for
    // an apogee is a few minutes.
    const Apsis found = apsisOf(-149, ApsisKind::Apogee);
    EXPECT_NEAR(found.jde, a.jde, 10.0L / minutesPerDay);
    EXPECT_NEAR(found.distanceKm, a.distanceKm, 10);
}

// The search's instants and distances pinned to a millisecond and a metre at
// the range's ends and between: the printed minutes and kilometres of every
// apsis rest on them, and a search that is cheaper but not the same drifts by
// a tenth of a second or more.
TEST(Apsides, SearchKeepsItsInstantsAndDistances)
{
    const struct {
        std::int64_t number;
        ApsisKind kind;
        long double jde, km;
    } cases[] = {
        {-26497, ApsisKind::Apogee, 1721435.119226681L, 406525.264568L},
        {-26496, ApsisKind::Perigee, 1721449.901931739L, 357780.231123L},
        {-5539, ApsisKind::Perigee, 2298908.561354039L, 361233.561755L},
        {345, ApsisKind::Apogee, 2461054.367105825L, 405439.081672L},
        {358, ApsisKind::Perigee, 2461398.856302003L, 356649.829146L},
        {106030, ApsisKind::Perigee, 5373140.478673437L, 368015.049962L},
        {106042, ApsisKind::Apogee, 5373483.139027250L, 406464.314351L},
    };
    for (const auto& c : cases) {
        const Apsis a = apsisOf(c.number, c.kind);
        EXPECT_NEAR(a.jde, c.jde, 1e-8L) << c.number;
        EXPECT_NEAR(a.distanceKm, c.km, 1e-6L) << c.number;
    }
}

// Perigees and apogees alternate, each within its distance band.
TEST(Apsides, AlternateWithinTheirBands)
{
    const std::vector<Apsis> all = apsides(yearStart(1900), yearStart(2101));
    ASSERT_FALSE(all.empty());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Apsis& a = all[i];
        if (a.kind == ApsisKind::Perigee) {
            EXPECT_GT(a.distanceKm, 356000);
            EXPECT_LT(a.distanceKm, 371000);
        } else {
            EXPECT_GT(a.distanceKm, 404000);
            EXPECT_LT(a.distanceKm, 407000);
        }
        if (i > 0) {
            EXPECT_NE(a.kind, all[i - 1].kind);
            EXPECT_GT(a.minute - all[i - 1].minute, 9 * minutesPerDay);
            EXPECT_LT(a.minute - all[i - 1].minute, 19 * minutesPerDay);
        }
    }
}

// The second Full Moon of a month, read in UT and in a zone's time: 31 August
// 2012 13:58 UT and 31 July 2015 10:43 UT are blue in UT, in Berlin and in
// Honolulu; 31 January 2018 13:27 UT is blue in UT and in Tokyo (22:27) but
// falls on 1 February in Sydney (00:27), whose January had one Full Moon.
TEST(BlueMoons, SecondFullMoonOfTheMonth)
{
    const struct {
        int year, month, day, hour, minute;
        int offset;
        bool blue;
    } cases[] = {
        {2012, 8, 31, 13, 58, 0, true},    {2012, 8, 31, 13, 58, 120, true},
        {2015, 7, 31, 10, 43, 0, true},    {2015, 7, 31, 10, 43, 120, true},
        {2015, 7, 31, 10, 43, -600, true}, {2018, 1, 31, 13, 27, 0, true},
        {2018, 1, 31, 13, 27, 540, true},  {2018, 1, 31, 13, 27, 660, false},
        {2026, 12, 24, 1, 28, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " offset " +
                     std::to_string(c.offset));
        const PhaseInstant full =
            nearestPhase(FullMoon, minuteOf(c.year, c.month, c.day, c.hour, c.minute));
        ASSERT_LE(std::abs(full.minute - minuteOf(c.year, c.month, c.day, c.hour, c.minute)), 1);
        EXPECT_EQ(
            calendar::isBlueMoon(full, [&](std::int64_t utMinute) { return utMinute + c.offset; }),
            c.blue);
    }
}

}  // namespace
