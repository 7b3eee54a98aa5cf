#include "almanac/almanac.h"
#include "almanac/arguments.h"
#include "almanac/output.h"
#include "ephemeris/ephemeris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// A file of its own in the temporary directory: tmpfile() is unreliable on
// Windows, where it writes to the root of the drive. Named by the process as
// well: ctest runs the cases side by side, and under wine their stacks, and so
// their addresses, are alike.
class Capture {
public:
    Capture()
    {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("selenarium-almanac-test-" + std::to_string(processId()) + "-" +
                 std::to_string(++serial) + "-" +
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
    static long processId()
    {
#ifdef _WIN32
        return _getpid();
#else
        return getpid();
#endif
    }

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
    const char* const bad[][2] = {
        {"0", nullptr},     {"10000", nullptr}, {"2024-13", nullptr},   {"2024-0", nullptr},
        {"abc", nullptr},   {"2024-", nullptr}, {"-2024", nullptr},     {"2024-03-01", nullptr},
        {"12345", nullptr}, {"2024", "2023"},   {"2024-05", "2024-04"}, {"--frobnicate", nullptr},
        {"", nullptr}};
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

TEST(Almanac, DoubleDashEndsTheOptions)
{
    EXPECT_EQ(run({"--", "2000-01", "2000-02"}).out, run({"2000-01", "2000-02"}).out);
    EXPECT_EQ(run({"--days", "--", "2000-01"}).out, run({"--days", "2000-01"}).out);
    // After it, what looks like an option is FROM or TO, and wrong as such.
    for (const char* arg : {"--days", "--help", "-h", "--", "--frobnicate"}) {
        const Result r = run({"--", arg});
        EXPECT_EQ(r.status, 2) << arg;
        EXPECT_NE(r.err.find(almanac::quoted(arg) + " is not a year"), std::string::npos) << r.err;
    }
    EXPECT_EQ(run({"2000", "--"}).status, 0);
    EXPECT_EQ(run({"--"}).status, 2);
}

TEST(Almanac, QuotedArguments)
{
    const std::string longArg(131071, 'x');
    // GCC 12 at -O3 sees a self-overlapping copy in the table's operator+ of
    // a literal and a temporary std::string (its bug 105329): a false -Wrestrict.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    const struct {
        std::string arg;
        std::string shown;
    } cases[] = {
        {"2024-13", "'2024-13'"},
        {"", "''"},
        {"a\nb", "'a\\nb'"},
        {std::string("a\nb\r\tc"), "'a\\nb\\r\\tc'"},
        {"\x1b[31mred\x1b[0m", "'\\x1b[31mred\\x1b[0m'"},
        {std::string("nul\0!", 5), "'nul\\x00!'"},
        {"\x7f", "'\\x7f'"},
        {"it's", "'it\\'s'"},
        {"back\\slash", "'back\\\\slash'"},
        // UTF-8 as it is; invalid bytes, C1 controls and direction overrides escaped.
        {"2024\u2013\u00e9\u65e5", "'2024\u2013\u00e9\u65e5'"},
        {"\xff\xc3(\xe2\x82", "'\\xff\\xc3(\\xe2\\x82'"},
        {"\xc0\xaf", "'\\xc0\\xaf'"},           // overlong
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
        {"\u009b2J", "'\\u009b2J'"},
        {"abc\u202edef", "'abc\\u202edef'"},
        {longArg, "'" + std::string(40, 'x') + "'... (131071 bytes)"},
        {std::string(40, 'y'), "'" + std::string(40, 'y') + "'"},
        {std::string(39, 'y') + "\u00e9\u00e9",
         "'" + std::string(39, 'y') + "\u00e9'... (43 bytes)"},
    };
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    for (const auto& c : cases)
        EXPECT_EQ(almanac::quoted(c.arg), c.shown);
}

TEST(Almanac, EveryErrorIsOneShortLine)
{
    const std::string nasty[] = {std::string(131071, '9'), "20\n24",
                                 "\x1b]0;title\x07",       "-\x1b[2J",
                                 std::string(5000, '-'),   "2024-\r13"};
    for (const std::string& arg : nasty) {
        for (const auto& args :
             {std::vector<std::string>{arg}, std::vector<std::string>{"2024", arg},
              std::vector<std::string>{arg, "2024"}}) {
            const Result r = run(args);
            EXPECT_EQ(r.status, 2);
            ASSERT_FALSE(r.err.empty());
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
            EXPECT_LT(r.err.size(), 200u) << r.err;
            for (char c : r.err.substr(0, r.err.size() - 1))
                EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << r.err;
        }
    }
}

// The eclipse and apsis forms: their headers and the rows of a known stretch,
// which the reference test measures against an independent ephemeris.
TEST(Almanac, EclipseAndApsisRows)
{
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> rows;  // each a row's start
    } cases[] = {
        {{"--eclipses", "2026"},
         {"eclipse\tpeak_ut\tmagnitude\tpenumbral_magnitude\tgamma\tp1_ut\tu1_ut\tu2_ut\tu3_ut"
          "\tu4_ut\tp4_ut\tlatitude\tlongitude",
          "solar_annular\t2026-02-17T12:1", "lunar_total\t2026-03-03T11:3",
          "solar_total\t2026-08-12T17:4", "lunar_partial\t2026-08-28T04:1"}},
        {{"--apsides", "2026-08"},
         {"apsis\tinstant_ut\tdistance_km", "perigee\t2026-08-10T11:", "apogee\t2026-08-22T08:"}},
        // Berlin: the total eclipse is partial there, the Sun setting during it;
        // the lunar eclipse of 28 August sets with the Moon.
        {{"--eclipses-at", "52.52", "13.405", "2026-08"},
         {"eclipse\tpeak_ut\tseen\tfirst_contact_ut\tgreatest_ut\tlast_contact_ut\tmagnitude"
          "\tobscuration\taltitude\trises_ut\tsets_ut\tsecond_contact_ut\tthird_contact_ut"
          "\tcentral_duration_s\n",
          "solar_total\t2026-08-12T17:46Z\tpartial\t2026-08-12T17:1",
          "lunar_partial\t2026-08-28T04:1"}},
        // Sydney sees the lunar eclipse of 3 March whole and neither solar one.
        {{"--", "--eclipses-at", "-33.87", "151.21", "2026"}, {}},
        {{"--eclipses-at", "-33.87", "151.21", "2026-03"},
         {"eclipse\tpeak_ut", "lunar_total\t2026-03-03T11:3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = run(c.args);
        if (c.rows.empty()) {
            EXPECT_EQ(r.status, 2);
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(r.out.substr(start, end - start));
        ASSERT_EQ(lines.size(), c.rows.size()) << r.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A row ending in a newline is the whole line.
            const std::string& want = c.rows[i];
            if (!want.empty() && want.back() == '\n')
                EXPECT_EQ(lines[i] + '\n', want);
            else
                EXPECT_EQ(lines[i].rfind(want, 0), 0u) << lines[i];
        }
    }
    const Result sydney = run({"--eclipses-at", "-33.87", "151.21", "2026-03"});
    EXPECT_NE(sydney.out.find("\tfully\t"), std::string::npos) << sydney.out;
    for (const auto& bad : {std::vector<std::string>{"--eclipses-at", "91", "0", "2026"},
                            std::vector<std::string>{"--eclipses-at", "0", "-180.5", "2026"},
                            std::vector<std::string>{"--eclipses-at", "52,5", "13", "2026"},
                            std::vector<std::string>{"--eclipses-at", "52"}}) {
        const Result r = run(bad);
        EXPECT_EQ(r.status, 2) << bad[1];
        EXPECT_EQ(r.out, "");
    }
}

namespace {

std::vector<std::vector<std::string>> rowsOf(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> fields;
        const std::string line = text.substr(start, end - start);
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            fields.push_back(line.substr(from, tab - from));
        fields.push_back(line.substr(from));
        rows.push_back(fields);
    }
    return rows;
}

// Seconds of the day of 2024-04-08T19:10:42Z.
int secondsOfDay(const std::string& stamp)
{
    const std::size_t t = stamp.find('T');
    return std::stoi(stamp.substr(t + 1, 2)) * 3600 + std::stoi(stamp.substr(t + 4, 2)) * 60 +
           std::stoi(stamp.substr(t + 7, 2));
}

}  // namespace

// Totality in northern Ohio on 8 April 2024: EclipseWise's local
// circumstances for the mean limb (F. Espenak, eclipsewise.com,
// SE2024Apr08Tgmapx) put C2 at 19:10:42 and C3 at 19:14:27 UT at 41.0341 N,
// 83.6523 W. A partial eclipse and a lunar one have no central phase.
TEST(Almanac, CentralPhases)
{
    const auto rows = rowsOf(run({"--eclipses-at", "41.0341", "-83.6523", "2024-04"}).out);
    ASSERT_EQ(rows.size(), 2u);
    const auto& total = rows[1];
    ASSERT_EQ(total.size(), 14u);
    EXPECT_EQ(total[2], "total");
    EXPECT_NEAR(secondsOfDay(total[11]), 19 * 3600 + 10 * 60 + 42, 10);
    EXPECT_NEAR(secondsOfDay(total[12]), 19 * 3600 + 14 * 60 + 27, 10);
    EXPECT_EQ(std::stoi(total[13]), secondsOfDay(total[12]) - secondsOfDay(total[11]));
    EXPECT_NEAR(std::stoi(total[13]), 225, 5);

    for (const auto& args :
         {std::vector<std::string>{"--eclipses-at", "52.52", "13.405", "2026-08"},
          std::vector<std::string>{"--eclipses-at", "-33.87", "151.21", "2026-03"}})
        for (const auto& row : rowsOf(run(args).out)) {
            ASSERT_EQ(row.size(), 14u);
            if (row[0] != "eclipse") {
                EXPECT_EQ(row[11] + row[12] + row[13], "---") << row[0];
            }
        }
    // An annular eclipse's central phase: Patagonia, 2 October 2024.
    const auto annular = rowsOf(run({"--eclipses-at", "-48.2051", "-70.6549", "2024-10"}).out);
    ASSERT_EQ(annular.size(), 2u);
    EXPECT_EQ(annular[1][2], "annular");
    EXPECT_NEAR(std::stoi(annular[1][13]), 379, 10);
}

// The path of 12 August 2026, one row a minute; at greatest eclipse
// (17:46 UT) NASA gives a central duration of 2 min 18 s and a path 294 km
// wide. Annular and hybrid eclipses and the ends of the years have paths;
// a day without a central eclipse is an error.
TEST(Almanac, EclipsePath)
{
    const Result r = run({"--eclipse-path", "2026-08-12"});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto rows = rowsOf(r.out);
    ASSERT_GT(rows.size(), 60u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"instant_ut", "latitude", "longitude", "north_latitude",
                                        "north_longitude", "south_latitude", "south_longitude",
                                        "width_km", "duration_s"}));
    for (std::size_t i = 2; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 9u);
        EXPECT_EQ(secondsOfDay(rows[i][0].substr(0, 16) + ":00Z") -
                      secondsOfDay(rows[i - 1][0].substr(0, 16) + ":00Z"),
                  60);
    }
    bool greatest = false;
    for (const auto& row : rows)
        if (row[0] == "2026-08-12T17:46Z") {
            greatest = true;
            EXPECT_NEAR(std::stod(row[8]), 138, 3);
            EXPECT_NEAR(std::stod(row[7]), 294, 5);
            // The line between its limits.
            EXPECT_GT(std::stod(row[3]), std::stod(row[1]));
            EXPECT_LT(std::stod(row[5]), std::stod(row[1]));
        }
    EXPECT_TRUE(greatest);

    for (const char* date : {"2024-10-02", "2023-04-20", "0001-06-10", "9999-05-07"}) {
        SCOPED_TRACE(date);
        const Result path = run({"--eclipse-path", date});
        EXPECT_EQ(path.status, 0) << path.err;
        EXPECT_GT(rowsOf(path.out).size(), 10u);
    }
    const Result none = run({"--eclipse-path", "2026-08-13"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "selenarium-almanac: no total, annular or hybrid eclipse of the Sun is "
                        "greatest on 2026-08-13 (UT)\n");
    for (const auto& bad : {std::vector<std::string>{"--eclipse-path", "2026-02-30"},
                            std::vector<std::string>{"--eclipse-path", "2026-08"},
                            std::vector<std::string>{"--eclipse-path", "10000-01-01"},
                            std::vector<std::string>{"--eclipse-path", "1582-10-10"},
                            std::vector<std::string>{"--eclipse-path"},
                            std::vector<std::string>{"--eclipse-path", "2026-08-12", "2027"}}) {
        const Result b = run(bad);
        EXPECT_EQ(b.status, 2) << bad.back();
        EXPECT_EQ(b.out, "");
    }
}

// The map of an eclipse: an SVG document on standard output, the place of
// --at (given before or after the date) named in its legend.
TEST(Almanac, EclipseMap)
{
    const Result r = run({"--eclipse-map", "2026-08-12", "--at", "40.42", "-3.70"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(r.out.substr(r.out.size() - 7), "</svg>\n");
    for (const char* text :
         {"<title>Total solar eclipse of Wednesday, 12 August 2026</title>",
          ">Greatest at 17:46 UT at 65.1\u00b0 N, 25.9\u00b0 W, magnitude 1.0387, gamma 0.8978.<",
          ">The place given, 40.4\u00b0 N, 3.7\u00b0 W<", ">Path of totality<"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    EXPECT_EQ(run({"--at", "40.42", "-3.70", "--eclipse-map", "2026-08-12"}).out, r.out);
    const Result lunar = run({"--eclipse-map", "2025-09-07"});
    EXPECT_EQ(lunar.status, 0) << lunar.err;
    EXPECT_NE(lunar.out.find(">Contacts (UT): P1 15:28, U1 16:27, U2 17:31, U3 18:53, U4 19:56, "
                             "P4 20:55.<"),
              std::string::npos);
    EXPECT_EQ(lunar.out.find("The place given"), std::string::npos);

    const Result none = run({"--eclipse-map", "2026-08-13"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "selenarium-almanac: no eclipse is greatest on 2026-08-13 (UT)\n");
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--eclipse-map"}, "--eclipse-map needs DATE, the eclipse's date in UT (2026-08-12)"},
        {{"--eclipse-map", "2026-08-12", "2027"},
         "too many arguments: --eclipse-map takes one DATE"},
        {{"--eclipse-map", "2026-08-12", "--at", "40"},
         "missing LAT and LON for --at: signed decimal degrees, north and east positive, such "
         "as 52.52 13.405"},
        {{"--eclipse-map", "2026-08-12", "--at", "91", "0"},
         "'91' is not a latitude: signed decimal degrees from -90 to 90, north positive, such "
         "as 52.52"},
        {{"--eclipse-map", "2026-08-12", "--at", "1", "2", "--at", "1", "2"},
         "--at is given twice"},
        {{"--days", "2026", "--at", "1", "2"}, "--at LAT LON is for --eclipse-map only"},
    };
    for (const auto& b : bad) {
        const Result out = run(b.args);
        EXPECT_EQ(out.status, 2) << b.error;
        EXPECT_EQ(out.out, "");
        EXPECT_EQ(out.err, std::string("selenarium-almanac: ") + b.error + " (see --help)\n");
    }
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

TEST(Almanac, InstantRows)
{
    const Result r = run({"--instants", "2026-12"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "phase\tinstant_ut\n"
                     "last_quarter\t2026-12-01T06:09Z\n"
                     "new\t2026-12-09T00:52Z\n"
                     "first_quarter\t2026-12-17T05:43Z\n"
                     "full\t2026-12-24T01:28Z\n"
                     "last_quarter\t2026-12-30T18:59Z\n");
    // Julian-calendar dates up to 4 October 1582, the grid's own reading.
    EXPECT_EQ(run({"--instants", "1582-10"}).out, "phase\tinstant_ut\n"
                                                  "full\t1582-10-01T20:59Z\n"
                                                  "last_quarter\t1582-10-18T14:05Z\n"
                                                  "new\t1582-10-26T15:15Z\n");
    const auto first = lines(run({"--instants", "1"}).out);
    EXPECT_EQ(first[1], "last_quarter\t0001-01-05T08:12Z");
    const auto last = lines(run({"--instants", "9999-12"}).out);
    EXPECT_EQ(last.back(), "new\t9999-12-29T17:59Z");
    // Ranges laid end to end give the rows of the whole.
    const auto whole = lines(run({"--instants", "2023-11", "2024-02"}).out);
    auto parts = lines(run({"--instants", "2023-11", "2023-12"}).out);
    const auto rest = lines(run({"--instants", "2024-01", "2024-02"}).out);
    parts.insert(parts.end(), rest.begin() + 1, rest.end());
    EXPECT_EQ(whole, parts);
    EXPECT_EQ(run({"2024", "--instants"}).out, run({"--instants", "2024"}).out);
}

std::vector<std::string> crlfLines(const std::string& text)
{
    std::vector<std::string> result;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return result;
}

TEST(Almanac, CalendarFile)
{
    const Result r = run({"--ics", "1582-10"});
    ASSERT_EQ(r.status, 0) << r.err;
    // CRLF line ends only, no line over 75 octets, folds never inside a character.
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
    const auto rows = crlfLines(r.out);
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find('\n'), std::string::npos);
        EXPECT_EQ(row.find('\r'), std::string::npos);
        EXPECT_LE(row.size(), 75u) << row;
        ASSERT_FALSE(row.empty());
        EXPECT_NE(static_cast<unsigned char>(row[0]) & 0xC0, 0x80) << row;
    }
    std::vector<std::string> unfolded;
    for (const std::string& row : rows)
        if (row[0] == ' ')
            unfolded.back() += row.substr(1);
        else
            unfolded.push_back(row);
    EXPECT_LT(unfolded.size(), rows.size());
    EXPECT_EQ(unfolded[0], "BEGIN:VCALENDAR");
    EXPECT_EQ(unfolded[1], "VERSION:2.0");
    EXPECT_EQ(unfolded[2], "PRODID:-//Selenarium//selenarium-almanac " SELENARIUM_VERSION "//EN");
    EXPECT_EQ(unfolded.back(), "END:VCALENDAR");
    const std::vector<std::string> event(
        std::find(unfolded.begin(), unfolded.end(), "BEGIN:VEVENT"), unfolded.end());
    ASSERT_GE(event.size(), 10u);
    EXPECT_EQ(event[1], "UID:lunation-5161-full-moon@selenarium");
    // The Julian 1 October 1582 is the Gregorian 11th, the date every reader takes.
    EXPECT_EQ(event[3], "DTSTART:15821011T205900Z");
    EXPECT_EQ(event[4], "DURATION:PT0S");
    EXPECT_EQ(event[5], "SUMMARY:Full Moon");
    EXPECT_EQ(event[6], "DESCRIPTION:Full Moon at 20:59 UT\\, to the nearest minute (Meeus's "
                        "phase algorithm\\, \u0394T 129 s\\, Espenak and Meeus). A supermoon: "
                        "356\\,822 km from the Earth\\, within 10 % of the way from its perigee "
                        "distance (356\\,746 km) to its apogee distance. Julian calendar: "
                        "Monday\\, 1 October 1582.");
    EXPECT_EQ(event[7], "TRANSP:TRANSPARENT");
    EXPECT_EQ(event[8], "END:VEVENT");
    // After the reform the two readings are one, and the text names none.
    const auto next = std::find(event.begin() + 1, event.end(), "BEGIN:VEVENT");
    ASSERT_GE(event.end() - next, 7);
    EXPECT_EQ(next[3], "DTSTART:15821018T140500Z");
    EXPECT_EQ(next[6].find("Julian"), std::string::npos) << next[6];
    // The same phase keeps its UID from run to run and in any range.
    EXPECT_NE(run({"--ics", "1582"}).out.find("UID:lunation-5161-full-moon@selenarium\r\n"),
              std::string::npos);
}

TEST(Almanac, CalendarStamp)
{
    const struct {
        const char* text;
        long long stamp;  // -1: refused
    } cases[] = {
        {nullptr, 1766275200},
        {"0", 0},
        {"1766275200", 1766275200},
        {"253402300799", 253402300799},
        {"253402300800", -1},
        {"", -1},
        {"-1", -1},
        {"1.5", -1},
        {" 5", -1},
        {"5 ", -1},
        {"0x10", -1},
        {"99999999999999999999", -1},
    };
    for (const auto& c : cases) {
        std::string error, notice;
        const auto stamp = almanac::calendarStamp(c.text, 1766275200, error, notice);
        EXPECT_EQ(notice, "") << c.text;
        if (c.stamp < 0) {
            EXPECT_FALSE(stamp) << c.text;
            EXPECT_NE(error.find("SOURCE_DATE_EPOCH"), std::string::npos) << c.text;
        } else {
            ASSERT_TRUE(stamp) << (c.text ? c.text : "unset");
            EXPECT_EQ(*stamp, c.stamp);
        }
    }
    // A clock DTSTAMP cannot hold gives the nearest time it can, and says so;
    // SOURCE_DATE_EPOCH, where set, is all that counts.
    const struct {
        long long now, stamp;
        const char* said;
    } clocks[] = {
        {0, 0, ""},
        {253402300799, 253402300799, ""},
        {-1, 0, "before 1970; DTSTAMP is 19700101T000000Z"},
        {-62135596800, 0, "before 1970; DTSTAMP is 19700101T000000Z"},
        {253402300800, 253402300799, "after 9999; DTSTAMP is 99991231T235959Z"},
    };
    for (const auto& c : clocks) {
        std::string error, notice;
        EXPECT_EQ(almanac::calendarStamp(nullptr, c.now, error, notice), c.stamp) << c.now;
        EXPECT_EQ(error, "");
        if (*c.said) {
            EXPECT_NE(notice.find(c.said), std::string::npos) << notice;
        } else {
            EXPECT_EQ(notice, "") << c.now;
        }
        std::string fixedNotice;
        EXPECT_EQ(almanac::calendarStamp("5", c.now, error, fixedNotice), 5);
        EXPECT_EQ(fixedNotice, "");
    }
    std::string error, notice;
    const auto stamp = almanac::calendarStamp(nullptr, 1766275200, error, notice);
    Capture out;
    {
        almanac::Output w(out.file());
        almanac::writeCalendar(w, {2026, 12}, {2026, 12}, *stamp + 59);
        w.flush();
    }
    EXPECT_NE(out.text().find("\r\nDTSTAMP:20251221T000059Z\r\n"), std::string::npos);
    {
        Capture far;
        almanac::Output w(far.file());
        almanac::writeCalendar(w, {2026, 12}, {2026, 12}, 253402300799);
        w.flush();
        EXPECT_NE(far.text().find("\r\nDTSTAMP:99991231T235959Z\r\n"), std::string::npos);
    }
}

TEST(Almanac, OneModeAtATime)
{
    for (const auto& args :
         {std::vector<std::string>{"--days", "--ics", "2000"},
          std::vector<std::string>{"--instants", "2000", "--days"},
          std::vector<std::string>{"--ics", "--instants", "2000"},
          std::vector<std::string>{"--eclipses", "--apsides", "2000"},
          std::vector<std::string>{"--eclipses-at", "52", "13", "--eclipses", "2000"},
          std::vector<std::string>{"--apsides", "--eclipses-at", "52", "13", "2000"},
          std::vector<std::string>{"--eclipse-path", "2026-08-12", "--eclipses"},
          std::vector<std::string>{"--eclipse-map", "2026-08-12", "--eclipse-path",
                                   "2026-08-12"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "selenarium-almanac: choose one of --days, --instants, --ics, --rise-set, "
                         "--eclipses, --eclipses-at, --eclipse-path, --eclipse-map and --apsides "
                         "(see --help)\n");
    }
    EXPECT_EQ(run({"--ics", "--ics", "2000-01"}).status, 0);
    EXPECT_EQ(run({"--instants", "0"}).status, 2);
    EXPECT_EQ(run({"--ics", "2024", "2023"}).status, 2);
}

#ifndef _WIN32
// Every mode stops at the first failed write with one line naming the cause.
TEST(Almanac, AFullDeviceIsReported)
{
    const std::vector<std::string> commands[] = {{"--days", "1", "9999"},
                                                 {"1", "9999"},
                                                 {"--instants", "1", "9999"},
                                                 {"--ics", "1", "9999"},
                                                 {"--help"},
                                                 {"--version"},
                                                 {"--eclipses", "1", "9999"},
                                                 {"--apsides", "1", "9999"},
                                                 {"--eclipses-at", "52.52", "13.405", "1", "9999"}};
    for (const auto& args : commands) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const Capture err;
        const int status = almanac::run(args, full, err.file());
        std::fclose(full);
        EXPECT_EQ(status, 1) << args[0];
        EXPECT_EQ(err.text(), "selenarium-almanac: write error: No space left on device\n");
    }
}
#endif

}  // namespace
