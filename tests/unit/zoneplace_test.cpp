// The default place from the time zone tables.
#include "places/zoneplace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using places::findZonePlace;
using places::parseIso6709;

TEST(ZonePlace, Iso6709Positions)
{
    struct Case {
        const char* text;
        bool ok;
        double latitude, longitude;
    };
    const Case cases[] = {
        {"+5230+01322", true, 52.5, 13 + 22 / 60.0},
        {"-3352+15113", true, -(33 + 52 / 60.0), 151 + 13 / 60.0},
        {"-3436-05827", true, -(34 + 36 / 60.0), -(58 + 27 / 60.0)},
        {"+611305-1495401", true, 61 + 13 / 60.0 + 5 / 3600.0, -(149 + 54 / 60.0 + 1 / 3600.0)},
        {"-0013-07830", true, -(13 / 60.0), -(78 + 30 / 60.0)},
        {"+5230+0132", false, 0, 0},     // a digit short
        {"+5230+01322x", false, 0, 0},   // trailing text
        {"5230+01322", false, 0, 0},     // no sign
        {"+5260+01322", false, 0, 0},    // 60 minutes
        {"+9130+01322", false, 0, 0},    // beyond the pole
        {"+5230+18100", false, 0, 0},    // beyond the date line
        {"+5230", false, 0, 0},          // no longitude
        {"+523000+01322", false, 0, 0},  // seconds on one half only
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto p = parseIso6709(c.text);
        ASSERT_EQ(p.has_value(), c.ok) << c.text;
        if (!p)
            continue;
        EXPECT_NEAR(p->latitude, c.latitude, 1e-12) << c.text;
        EXPECT_NEAR(p->longitude, c.longitude, 1e-12) << c.text;
    }
}

TEST(ZonePlace, NamesFromTheZoneId)
{
    EXPECT_EQ(places::placeNameOf("Europe/Berlin"), "Berlin");
    EXPECT_EQ(places::placeNameOf("America/Argentina/Buenos_Aires"), "Buenos Aires");
    EXPECT_EQ(places::placeNameOf("America/Port_of_Spain"), "Port of Spain");
    EXPECT_EQ(places::placeNameOf("UTC"), "UTC");
}

TEST(ZonePlace, LookupInATable)
{
    const std::string table = "# tzdb zone descriptions\n"
                              "#codes\tcoordinates\tTZ\tcomments\n"
                              "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
                              "DE,DK,NO\t+5230+01322\tEurope/Berlin\tmost of Germany\r\n"
                              "NO\t+5955+01045\tEurope/Oslo\n"
                              "XX\tbroken\tEtc/Broken\n";
    const auto berlin = findZonePlace(table, "Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->name, "Berlin");
    EXPECT_DOUBLE_EQ(berlin->latitude, 52.5);
    const auto oslo = findZonePlace(table, "Europe/Oslo");  // a line without a comment
    ASSERT_TRUE(oslo);
    EXPECT_NEAR(oslo->longitude, 10.75, 1e-12);
    EXPECT_FALSE(findZonePlace(table, "Europe/Ber"));  // whole ids only
    EXPECT_FALSE(findZonePlace(table, "Australia"));
    EXPECT_FALSE(findZonePlace(table, "Etc/Broken"));
    EXPECT_FALSE(findZonePlace(table, ""));
    EXPECT_FALSE(findZonePlace("", "Europe/Berlin"));
}

// Debian's own tables, where they are installed.
TEST(ZonePlace, TheSystemTables)
{
    if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab"))
        GTEST_SKIP() << "no tzdata";
    const auto berlin = places::defaultPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(*berlin, (places::ZonePlace{"Europe/Berlin", "Berlin", 52.5, 13 + 22 / 60.0}));
    // Oslo is folded into Berlin in zone1970.tab; zone.tab still has it.
    const auto oslo = places::defaultPlace("Europe/Oslo");
    ASSERT_TRUE(oslo);
    EXPECT_EQ(oslo->name, "Oslo");
    EXPECT_NEAR(oslo->latitude, 59 + 55 / 60.0, 1e-12);
    EXPECT_FALSE(places::defaultPlace("Etc/UTC"));
}

#ifndef _WIN32
class ScopedTz {
public:
    explicit ScopedTz(const char* value)
    {
        if (const char* old = std::getenv("TZ"))
            saved_ = old;
        had_ = std::getenv("TZ") != nullptr;
        ::setenv("TZ", value, 1);
    }
    ~ScopedTz()
    {
        if (had_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
    }

private:
    bool had_ = false;
    std::string saved_;
};

TEST(ZonePlace, TheZoneFromTz)
{
    struct Case {
        const char* tz;
        const char* zone;
    };
    const Case cases[] = {
        {"Australia/Sydney", "Australia/Sydney"},
        {":Europe/Berlin", "Europe/Berlin"},
        {"/usr/share/zoneinfo/America/Anchorage", "America/Anchorage"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ""},
    };
    for (const Case& c : cases) {
        const ScopedTz tz(c.tz);
        EXPECT_EQ(places::systemZoneId(), c.zone) << c.tz;
    }
}
#endif

}  // namespace
