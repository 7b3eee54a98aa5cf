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

TEST(AlmanacRiseSet, SignedDecimalPlaces)
{
    // Negative numbers are LAT and LON, not options; "--" works as elsewhere.
    const auto a = run({"--rise-set", "-33.8688", "-70.5", "2026-01"});
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(run({"--rise-set", "--", "-33.8688", "-70.5", "2026-01"}).out, a.out);
    EXPECT_EQ(run({"-33.8688", "-70.5", "2026-01", "--rise-set"}).out, a.out);
    EXPECT_EQ(run({"--rise-set", "-33.86880", "-070.50", "2026-01"}).out, a.out);
    for (const char* lat : {"90", "-90", "+0", "0.", ".5", "89.999999999999999"})
        EXPECT_EQ(run({"--rise-set", lat, "0", "2026-01"}).status, 0) << lat;
    EXPECT_EQ(run({"--rise-set", "0", "-180", "2026-01"}).status, 0);
    EXPECT_EQ(run({"--rise-set", "0", "180", "2026-01"}).status, 0);
}

TEST(AlmanacRiseSet, BadPlacesAreUsageErrors)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--rise-set", "90.5", "0", "2026"}, "'90.5' is not a latitude"},
        {{"--rise-set", "-91", "0", "2026"}, "'-91' is not a latitude"},
        {{"--rise-set", "0", "180.01", "2026"}, "'180.01' is not a longitude"},
        {{"--rise-set", "N52", "13", "2026"}, "'N52' is not a latitude"},
        {{"--rise-set", "52", "1e1", "2026"}, "'1e1' is not a longitude"},
        {{"--rise-set", "52", "13,4", "2026"}, "'13,4' is not a longitude"},
        {{"--rise-set", "52", "", "2026"}, "'' is not a longitude"},
        {{"--rise-set", ".", "13", "2026"}, "'.' is not a latitude"},
        {{"--rise-set", "1.2.3", "13", "2026"}, "'1.2.3' is not a latitude"},
        {{"--rise-set", "0.1234567890123456789", "13", "2026"}, "is not a latitude"},
        {{"--rise-set", "52"}, "missing LAT and LON"},
        {{"--rise-set", "52", "13"}, "missing FROM"},
        {{"--rise-set", "52", "13", "2026", "2027", "2028"}, "too many arguments"},
        {{"--rise-set", "52", "13", "10000"}, "1 to 9999"},
        {{"--rise-set", "--ics", "52", "13", "2026"}, "choose one of"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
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
    EXPECT_FALSE(almanac::parseDegrees("52.", 90, almanac::TrailingPoint::Refused));
    EXPECT_FALSE(almanac::parseDegrees(".", 90));
    EXPECT_FALSE(almanac::parseDegrees("90.0000000001", 90));
}

}  // namespace
