// The almanac's --rise-set: its arguments, its rows and their range.
#include "almanac/almanac.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {

struct Result {
    int status;
    std::vector<std::string> out;
    std::string err;
};

std::string slurp(std::FILE* f)
{
    std::rewind(f);
    std::string s;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        s.append(buf, n);
    return s;
}

Result run(const std::vector<std::string>& args)
{
    // Each test runs in a process of its own, several at once: the process id
    // keeps their files apart.
    const std::string base = (std::filesystem::temp_directory_path() /
                              ("selenarium-riseset-test-" + std::to_string(getpid())))
                                 .string();
    std::FILE* out = std::fopen((base + ".out").c_str(), "w+b");
    std::FILE* err = std::fopen((base + ".err").c_str(), "w+b");
    if (!out || !err)
        throw std::runtime_error("cannot create a capture file");
    const int status = almanac::run(args, out, err);
    Result r{status, {}, slurp(err)};
    std::istringstream in(slurp(out));
    for (std::string line; std::getline(in, line);)
        r.out.push_back(line);
    std::fclose(out);
    std::fclose(err);
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    return r;
}

TEST(AlmanacRiseSet, RowsInTimeOrderOfTheThreeKinds)
{
    const Result r = run({"--rise-set", "-33.8688", "151.2093", "2026-12"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GT(r.out.size(), 80u);
    EXPECT_EQ(r.out[0], "event\tinstant_ut");
    std::string last;
    for (std::size_t i = 1; i < r.out.size(); ++i) {
        const std::string& row = r.out[i];
        const std::size_t tab = row.find('\t');
        ASSERT_NE(tab, std::string::npos) << row;
        const std::string kind = row.substr(0, tab), when = row.substr(tab + 1);
        EXPECT_TRUE(kind == "rise" || kind == "transit" || kind == "set") << row;
        ASSERT_EQ(when.size(), 17u) << row;  // 2026-12-21T13:05Z
        EXPECT_EQ(when.substr(0, 8), "2026-12-") << row;
        EXPECT_EQ(when.back(), 'Z') << row;
        EXPECT_GE(when, last) << row;
        last = when;
    }
}

// Months laid end to end give the rows of the whole range, none twice.
TEST(AlmanacRiseSet, RangesLaidEndToEnd)
{
    const auto whole = run({"--rise-set", "52.5", "13.3667", "2026-11", "2027-02"}).out;
    auto parts = run({"--rise-set", "52.5", "13.3667", "2026-11", "2026-12"}).out;
    const auto rest = run({"--rise-set", "52.5", "13.3667", "2027-01", "2027-02"}).out;
    parts.insert(parts.end(), rest.begin() + 1, rest.end());
    EXPECT_EQ(whole, parts);
}

// Every option that takes a place reads it alike: negative numbers are LAT
// and LON, not options; "--" works as elsewhere; the same forms are taken.
TEST(AlmanacRiseSet, SignedDecimalPlaces)
{
    for (const char* option : {"--rise-set", "--eclipses-at"}) {
        SCOPED_TRACE(option);
        const auto a = run({option, "-33.8688", "-70.5", "2026"});
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_GT(a.out.size(), 1u);
        EXPECT_EQ(run({option, "--", "-33.8688", "-70.5", "2026"}).out, a.out);
        // LAT and LON follow the option, or, with fewer after it, come first.
        EXPECT_EQ(run({"-33.8688", "-70.5", "2026", option}).out, a.out);
        EXPECT_EQ(run({"-33.8688", "-70.5", option, "2026"}).out, a.out);
        EXPECT_EQ(run({"2026", option, "-33.8688", "-70.5"}).out, a.out);
        EXPECT_EQ(run({option, "-33.86880", "-070.50", "2026"}).out, a.out);
        for (const char* lat : {"90", "-90", "+0", "0.", "52.", ".5", "89.999999999999999"})
            EXPECT_EQ(run({option, lat, "0", "2026-01"}).status, 0) << lat;
        EXPECT_EQ(run({option, "0", "-180", "2026-01"}).status, 0);
        EXPECT_EQ(run({option, "0", "180", "2026-01"}).status, 0);
    }
}

TEST(AlmanacRiseSet, BadPlacesAreUsageErrors)
{
    struct Case {
        std::vector<std::string> args;  // after the option
        std::string says;
    };
    const std::string latitude = " is not a latitude: signed decimal degrees from -90 to 90, "
                                 "north positive, such as 52.52";
    const std::string longitude = " is not a longitude: signed decimal degrees from -180 to 180, "
                                  "east positive, such as 13.405";
    const Case cases[] = {
        {{"90.5", "0", "2026"}, "'90.5'" + latitude},
        {{"-91", "0", "2026"}, "'-91'" + latitude},
        {{"0", "180.01", "2026"}, "'180.01'" + longitude},
        {{"N52", "13", "2026"}, "'N52'" + latitude},
        {{"52", "1e1", "2026"}, "'1e1'" + longitude},
        {{"52", "-1e308", "2026-12"}, "'-1e308'" + longitude},
        {{"52", "13,4", "2026"}, "'13,4'" + longitude},
        {{"52,5", "13", "2026"}, "'52,5'" + latitude},
        {{"52", "", "2026"}, "''" + longitude},
        {{".", "13", "2026"}, "'.'" + latitude},
        {{"1.2.3", "13", "2026"}, "'1.2.3'" + latitude},
        {{"0.1234567890123456789", "13", "2026"}, latitude},
        {{"52"}, "missing LAT and LON for "},
        {{"52", "13"}, "missing FROM"},
        {{"52", "13", "2026", "2027", "2028"}, "too many arguments"},
        {{"52", "13", "10000"}, "1 to 9999"},
        {{"-x", "13", "2026"}, "unknown option '-x'"},
        {{"--ics", "52", "13", "2026"}, "choose one of"},
    };
    for (const char* option : {"--rise-set", "--eclipses-at"}) {
        for (const Case& c : cases) {
            std::vector<std::string> args{option};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const Result r = run(args);
            EXPECT_EQ(r.status, 2) << option << " " << c.says;
            EXPECT_TRUE(r.out.empty()) << c.says;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        }
    }
}

// The examples the messages give are input the almanac takes, Berlin in the east.
TEST(AlmanacRiseSet, TheMessagesExamplesAreValidInput)
{
    const auto example = [](const std::string& err) {
        const std::size_t at = err.find("such as ");
        return at == std::string::npos ? std::string()
                                       : err.substr(at + 8, err.find(" (see") - at - 8);
    };
    for (const char* option : {"--rise-set", "--eclipses-at"}) {
        SCOPED_TRACE(option);
        const std::string place = example(run({option, "52"}).err);  // LAT LON
        const std::string latitude = example(run({option, "x", "13", "2026"}).err);
        const std::string longitude = example(run({option, "52", "x", "2026"}).err);
        ASSERT_EQ(place, latitude + " " + longitude);
        EXPECT_EQ(run({option, latitude, longitude, "2026-12"}).status, 0) << place;
        EXPECT_GT(std::stold(longitude), 0) << "Berlin is east of Greenwich";
    }
}

TEST(AlmanacRiseSet, DegreesReadTheSameEverywhere)
{
    EXPECT_EQ(almanac::parseDegrees("52.5", 90), 52.5L);
    EXPECT_EQ(almanac::parseDegrees("-0.25", 90), -0.25L);
    EXPECT_EQ(almanac::parseDegrees("13.3667", 180), 133667.0L / 10000.0L);
    EXPECT_EQ(almanac::parseDegrees("000013.3667000", 180), 133667.0L / 10000.0L);
    EXPECT_FALSE(almanac::parseDegrees("+", 90));
    EXPECT_FALSE(almanac::parseDegrees("-", 90));
    EXPECT_FALSE(almanac::parseDegrees("nan", 90));
    EXPECT_FALSE(almanac::parseDegrees("inf", 90));
    EXPECT_EQ(almanac::parseDegrees(".5", 90), 0.5L);
    EXPECT_EQ(almanac::parseDegrees("52.", 90), 52.0L);
    EXPECT_FALSE(almanac::parseDegrees(".", 90));
    EXPECT_FALSE(almanac::parseDegrees("90.0000000001", 90));
}

}  // namespace
