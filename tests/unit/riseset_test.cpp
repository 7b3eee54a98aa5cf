// The rise, transit and set search: what every event must satisfy on the full
// theory, and the same events whichever way a range is cut.
#include "ephemeris/riseset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

using namespace ephemeris;

struct PlaceCase {
    const char* name;
    long double latitude, longitude;  // degrees
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

const PlaceCase places[] = {
    {"Quito", -0.1807L, -78.4678L},
    {"Sydney", -33.8688L, 151.2093L},
    {"Berlin", 52.5L, 13.3667L},
    {"Anchorage", 61.2181L, -149.9003L},
    {"Tromso", 69.6492L, 18.9553L},
    {"South65", -65.0L, -100.0L},
    {"North80", 80.0L, 15.0L},
    // Near the poles the altitude turns far from the meridian.
    {"North88", 88.0L, 0.0L},
    {"North89_9", 89.9L, 0.0L},
    {"South88", -88.0L, 0.0L},
};

Place placeOf(const PlaceCase& c) { return {c.latitude, c.longitude, 0}; }

constexpr long double firstDay = 2461041.5L;  // 2026 January 1, 0h UT
constexpr long double oneSecond = 1.0L / 86400.0L;

class MoonEvents : public ::testing::TestWithParam<PlaceCase> {};

// At a rise or set the top of the disc is on the -34' line, at a transit the
// hour angle is zero, on the full theory; rises and sets alternate.
TEST_P(MoonEvents, EachEventHoldsOnTheFullTheory)
{
    const Place place = placeOf(GetParam());
    const PlaceRadius radius = placeRadius(place);
    const std::vector<MoonEvent> events = moonEvents(place, firstDay, firstDay + 90);
    ASSERT_FALSE(events.empty());
    MoonEventKind lastHorizon = MoonEventKind::Transit;
    long double last = firstDay;
    for (const MoonEvent& e : events) {
        EXPECT_GE(e.jdUT, last);
        last = e.jdUT;
        long double sd = 0, H = 0;
        const long double h = moonAltitude(e.jdUT, place, radius, &sd, &H);
        if (e.kind == MoonEventKind::Transit) {
            const long double off = H > constants::pi ? H - 2 * constants::pi : H;
            EXPECT_NEAR(static_cast<double>(degreesFromRadians(off)) * 3600, 0, 2.0) << e.jdUT;
            continue;
        }
        // The search stops within a tenth of a second, in which the Moon
        // climbs at most 1.5"; a wrong place of the Moon would be minutes off.
        EXPECT_NEAR(static_cast<double>(degreesFromRadians(h + sd - moonHorizonAltitude)) * 3600, 0,
                    2.0)
            << e.jdUT;
        EXPECT_NE(e.kind, lastHorizon) << "two of a kind in a row at " << e.jdUT;
        lastHorizon = e.kind;
    }
}

// A year asked at once, or a day at a time: the same events, to a tenth of a second.
TEST_P(MoonEvents, DaysAddUpToTheYear)
{
    const Place place = placeOf(GetParam());
    const std::vector<MoonEvent> year = moonEvents(place, firstDay, firstDay + 120);
    std::vector<MoonEvent> days;
    for (int d = 0; d < 120; ++d)
        for (const MoonEvent& e : moonEvents(place, firstDay + d, firstDay + d + 1))
            days.push_back(e);
    ASSERT_EQ(days.size(), year.size());
    // Near the poles, where the altitude creeps, the search's steps of a
    // tenth of a second leave the crossing a little looser.
    const double slack = std::fabs(GetParam().latitude) > 85 ? 0.5 : 0.2;
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].kind, year[i].kind) << i;
        EXPECT_NEAR(static_cast<double>((days[i].jdUT - year[i].jdUT) / oneSecond), 0, slack) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, MoonEvents, ::testing::ValuesIn(places),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoonEventsRange, EmptyAndReversedRangesHaveNoEvents)
{
    const Place berlin = placeOf(places[2]);
    EXPECT_TRUE(moonEvents(berlin, firstDay, firstDay).empty());
    EXPECT_TRUE(moonEvents(berlin, firstDay + 1, firstDay).empty());
}

// The README's Berlin (52.5 N, 13.3667 E) on 21 December 2026, whose rise
// the almanac prints as 12:08Z: the day's set, rise and transit against
// PyEphem's (pressure 0, horizon -0:34), which are within 0.4 s. Every 4' of
// refraction more or less moves this rise and set by some 35 s.
TEST(MoonEventsRange, TheReadmesBerlinDayAgainstPyEphem)
{
    struct Expected {
        MoonEventKind kind;
        int hour, minute;
        double second;
    };
    const Expected expected[] = {
        {MoonEventKind::Set, 4, 15, 4.74},
        {MoonEventKind::Rise, 12, 8, 6.43},
        {MoonEventKind::Transit, 20, 46, 53.95},
    };
    const long double day = 2461395.5L;  // 2026 December 21, 0h UT
    const std::vector<MoonEvent> events = moonEvents(placeOf(places[2]), day, day + 1);
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(events[i].kind, e.kind) << i;
        const double seconds = static_cast<double>((events[i].jdUT - day) / oneSecond);
        EXPECT_NEAR(seconds, e.hour * 3600 + e.minute * 60 + e.second, 2.0) << i;
    }
}

// Far north the Moon stays up or down for days at a time: whole days with no
// rise or no set, never an error, and every transit still there.
TEST(MoonEventsRange, FarNorthHasDaysWithoutRiseOrSet)
{
    const Place north = placeOf(places[6]);
    int withoutRise = 0, transits = 0;
    for (int d = 0; d < 30; ++d) {
        bool rise = false;
        for (const MoonEvent& e : moonEvents(north, firstDay + d, firstDay + d + 1)) {
            rise |= e.kind == MoonEventKind::Rise;
            transits += e.kind == MoonEventKind::Transit;
        }
        withoutRise += !rise;
    }
    EXPECT_GE(withoutRise, 10);
    EXPECT_GE(transits, 28);
    EXPECT_LE(transits, 30);
}

// At 88 degrees north the Moon dips below the horizon, or comes up, for an
// hour or three between two meridian crossings, where the search once cut
// the day at the meridians alone and missed both crossings. PyEphem's
// altitude, scanned by the minute, has these (UT, to the minute).
TEST(MoonEventsRange, DipsAndAppearancesNearThePole)
{
    const Place north{88.0L, 0, 0};
    constexpr long double jan2026 = 2461041.5L, jan2027 = 2461406.5L;
    const struct {
        MoonEventKind kind;
        long double day;  // from the year's first, 0h UT
        int hour, minute;
    } expected[] = {
        {MoonEventKind::Set, jan2026 + 89, 12, 14}, {MoonEventKind::Rise, jan2026 + 89, 13, 39},
        {MoonEventKind::Set, jan2027 + 24, 16, 28}, {MoonEventKind::Rise, jan2027 + 24, 17, 51},
        {MoonEventKind::Rise, jan2027 + 66, 13, 1}, {MoonEventKind::Set, jan2027 + 66, 15, 22},
        {MoonEventKind::Set, jan2027 + 161, 6, 34}, {MoonEventKind::Rise, jan2027 + 161, 9, 33},
    };
    for (const auto& x : expected) {
        const long double at = x.day + (x.hour * 60 + x.minute) / 1440.0L;
        SCOPED_TRACE(static_cast<double>(at));
        int found = 0;
        for (const MoonEvent& e : moonEvents(north, at - 0.05L, at + 0.05L))
            if (e.kind == x.kind) {
                ++found;
                EXPECT_NEAR(static_cast<double>((e.jdUT - at) * 1440), 0, 1.5);
            }
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
