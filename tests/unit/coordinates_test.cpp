// A place's latitude and longitude as the user types them.
#include "places/coordinates.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

using places::parseLatitude;
using places::parseLongitude;

TEST(Coordinates, TheFormsPeopleType)
{
    struct Case {
        const char* text;
        bool latitude;
        double degrees;
    };
    const Case cases[] = {
        {"52.5", true, 52.5},
        {"-33.8688", true, -33.8688},
        {"+13.37", false, 13.37},
        {"\u221233.87", true, -33.87},  // the minus sign
        {"33.87 S", true, -33.87},
        {"33.87s", true, -33.87},
        {"N52.5", true, 52.5},
        {"52\u00b030\u2032N", true, 52.5},
        {"52\u00b0 30' N", true, 52.5},
        {"52 30 N", true, 52.5},
        {"33 52 08 S", true, -(33 + 52 / 60.0 + 8 / 3600.0)},
        {"151\u00b012'36\"E", false, 151 + 12 / 60.0 + 36 / 3600.0},
        {"151 12 36.5 E", false, 151 + 12 / 60.0 + 36.5 / 3600.0},
        {"77\u00b003\u203256\u2033W", false, -(77 + 3 / 60.0 + 56 / 3600.0)},
        {"  18.95 e ", false, 18.95},
        {"90", true, 90},
        {"-180", false, -180},
        {"0", true, 0},
        // A decimal comma, as most of the program's languages write it;
        // elsewhere a comma separates as a space does.
        {"52,5", true, 52.5},
        {"33,87 S", true, -33.87},
        {"W 77,0656", false, -77.0656},
        {"52, 30 N", true, 52.5},
    };
    for (const Case& c : cases) {
        const auto r = c.latitude ? parseLatitude(c.text) : parseLongitude(c.text);
        ASSERT_TRUE(r.degrees) << c.text << ": " << r.error;
        EXPECT_NEAR(*r.degrees, c.degrees, 1e-9) << c.text;
    }
}

TEST(Coordinates, BadTextsSayWhatIsWrong)
{
    using P = places::AngleProblem;
    struct Case {
        const char* text;
        bool latitude;
        const char* says;
        P problem;  // what the window words in the user's language
    };
    const Case cases[] = {
        {"", true, "is empty", P::Empty},
        {"   ", false, "is empty", P::Empty},
        {"Berlin", true, "is not a latitude", P::NotAnAngle},
        {"52.5.1", true, "Only the last", P::DecimalNotLast},
        {"52.5 N 13", true, "is not a latitude", P::NotAnAngle},
        {"91", true, "between 90\u00b0S and 90\u00b0N", P::OutOfRange},
        {"-90.5", true, "between 90\u00b0S and 90\u00b0N", P::OutOfRange},
        {"180.1 E", false, "between 180\u00b0W and 180\u00b0E", P::OutOfRange},
        {"52.5 E", true, "E and W are for the longitude", P::OtherAxis},
        {"E 52.5", true, "E and W are for the longitude", P::OtherAxis},
        {"13 N", false, "N and S are for the latitude", P::OtherAxis},
        {"-33 S", true, "a sign or N or S, not both", P::SignAndLetter},
        {"52 60 N", true, "minutes of the latitude must be below 60", P::Minutes},
        {"52 30 60 N", true, "seconds of the latitude must be below 60", P::Seconds},
        {"52.5 30 N", true, "Only the last", P::DecimalNotLast},
        {"1e2", false, "is not a longitude", P::NotAnAngle},
        {"52,5,1", true, "Only the last", P::DecimalNotLast},
        {"52.5,1", true, "Only the last", P::DecimalNotLast},
    };
    for (const Case& c : cases) {
        const auto r = c.latitude ? parseLatitude(c.text) : parseLongitude(c.text);
        EXPECT_FALSE(r.degrees) << c.text;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.text << ": " << r.error;
        EXPECT_EQ(r.problem, c.problem) << c.text;
    }
    EXPECT_EQ(parseLatitude("52.5").problem, P::None);
}

#ifndef _WIN32
// The user's locale, which Qt makes the C library's, may write decimals with a
// comma: the texts read the same. The locale is made from glibc's data.
TEST(Coordinates, TheLocalesDecimalMarkChangesNothing)
{
    const std::string dir = testing::TempDir() + "selenarium-locale";
    const std::string make = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 2>/dev/null";
    ASSERT_EQ(std::system(("mkdir -p " + dir + " && " + make).c_str()), 0)
        << "no German locale data (Debian's locales package)";
    setenv("LOCPATH", dir.c_str(), 1);
    const char* const before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    const auto point = parseLatitude("52.5"), comma = parseLongitude("13,37 E");
    std::setlocale(LC_NUMERIC, saved.c_str());
    unsetenv("LOCPATH");
    ASSERT_TRUE(point.degrees && comma.degrees);
    EXPECT_EQ(*point.degrees, 52.5);
    EXPECT_EQ(*comma.degrees, 13.37);
}
#endif

TEST(Coordinates, TextsReadBack)
{
    EXPECT_EQ(places::latitudeText(52.5), "52\u00b030\u2032N");
    EXPECT_EQ(places::latitudeText(-33.8688), "33\u00b052\u203208\u2033S");
    EXPECT_EQ(places::longitudeText(13 + 22 / 60.0), "13\u00b022\u2032E");
    EXPECT_EQ(places::longitudeText(-149.9003), "149\u00b054\u203201\u2033W");
    for (double v : {52.5, -33.8688, 0.0, 89.99})
        EXPECT_NEAR(*parseLatitude(places::latitudeText(v)).degrees, v, 1.0 / 3600) << v;
}

}  // namespace
