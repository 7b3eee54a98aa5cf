#include "almanac/almanac.h"
#include "ephemeris/ephemeris.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// A file of its own in the temporary directory: tmpfile() is unreliable on
// Windows, where it writes to the root of the drive.
class Capture {
public:
    Capture()
    {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("selenarium-almanac-test-" + std::to_string(++serial) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        file_ = std::fopen(path_.string().c_str(), "w+b");
    }
    ~Capture()
    {
        if (file_)
            std::fclose(file_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::FILE* file() const { return file_; }
    std::string text() const
    {
        std::rewind(file_);
        std::string s;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0)
            s.append(buf, n);
        return s;
    }

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
};

Result run(std::vector<std::string> args)
{
    const Capture out, err;
    if (!out.file() || !err.file())
        throw std::runtime_error("cannot create a capture file");
    const int status = almanac::run(args, out.file(), err.file());
    return {status, out.text(), err.text()};
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(Almanac, MonthRows)
{
    const Result r = run({"2000-01", "2000-02"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "month\tnew\tfirst_quarter\tfull\tlast_quarter\n"
                     "2000-01\t6\t14\t21\t28\n"
                     "2000-02\t5\t12\t19\t27\n");
}

TEST(Almanac, AWholeYearAndTheMendedMonthEnd)
{
    const auto rows = lines(run({"2014"}).out);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[1].substr(0, 8), "2014-01\t");
    EXPECT_EQ(rows[2], "2014-02\tNone\t6\t15\t22");
    EXPECT_EQ(rows[3].substr(0, 11), "2014-03\t30\t");
    EXPECT_EQ(rows[12].substr(0, 8), "2014-12\t");
}

TEST(Almanac, DayRows)
{
    const auto rows = lines(run({"--days", "2000-01"}).out);
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[0], "date\tjd\tv\tf\tagepercent\tilluminated\tphase\tpicture");
    EXPECT_EQ(rows[1].substr(0, 27), "2000-01-01\t2451545\t0.840868");
    EXPECT_NE(rows[1].find("\t84\t23\tWaning\t25"), std::string::npos) << rows[1];
    EXPECT_NE(rows[6].find("\t99\t0\tNew\t1"), std::string::npos) << rows[6];
    EXPECT_NE(rows[21].find("\t51\t100\tFull\t16"), std::string::npos) << rows[21];
    // v and f read back to the very doubles.
    std::istringstream fields(rows[1]);
    std::string date, jd, v, f;
    std::getline(fields, date, '\t');
    std::getline(fields, jd, '\t');
    std::getline(fields, v, '\t');
    std::getline(fields, f, '\t');
    ephemeris::Lunar lunar;
    lunar.JD = 2451545;
    lunar.CalculateV();
    EXPECT_EQ(std::stod(v), lunar.V);
    EXPECT_EQ(std::stod(f), lunar.F);
}

TEST(Almanac, RangeForms)
{
    EXPECT_EQ(lines(run({"1"}).out).size(), 13u);
    EXPECT_EQ(run({"0001"}).out, run({"1"}).out);
    EXPECT_EQ(lines(run({"1-1"}).out)[1].substr(0, 8), "0001-01\t");
    EXPECT_EQ(lines(run({"9999-12"}).out).size(), 2u);
    EXPECT_EQ(lines(run({"2023-11", "2024"}).out).size(), 15u);
    EXPECT_EQ(lines(run({"--days", "2024-02"}).out).size(), 30u);
    EXPECT_EQ(lines(run({"2024-02", "--days"}).out).size(), 30u);
}

TEST(Almanac, BadArgumentsExitWithStatusTwo)
{
    const char* const bad[][2] = {{"0", nullptr},       {"10000", nullptr}, {"2024-13", nullptr},
                                  {"2024-0", nullptr},  {"abc", nullptr},   {"2024-", nullptr},
                                  {"-2024", nullptr},   {"2024-03-01", nullptr},
                                  {"12345", nullptr},   {"2024", "2023"},   {"2024-05", "2024-04"},
                                  {"--frobnicate", nullptr}, {"", nullptr}};
    for (const auto& args : bad) {
        std::vector<std::string> v{args[0]};
        if (args[1])
            v.emplace_back(args[1]);
        const Result r = run(v);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("selenarium-almanac: ", 0), 0u) << r.err;
    }
    EXPECT_EQ(run({}).status, 2);
    EXPECT_EQ(run({"1", "2", "3"}).status, 2);
    EXPECT_NE(run({"2024", "2023"}).err.find("before"), std::string::npos);
    EXPECT_NE(run({"2024-13"}).err.find("1 to 12"), std::string::npos);
    EXPECT_NE(run({"0"}).err.find("1 to 9999"), std::string::npos);
}

TEST(Almanac, HelpAndVersion)
{
    const Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: selenarium-almanac"), std::string::npos);
    const Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "selenarium-almanac " SELENARIUM_VERSION "\n");
}

}  // namespace
