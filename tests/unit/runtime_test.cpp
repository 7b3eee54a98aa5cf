#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class StrToInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToInt, AcceptsOnlyTheListedForms)
{
    const IntCase& c = GetParam();
    std::int32_t value = 12345;
    const bool ok = runtime::tryStrToInt(c.text, value);
    ASSERT_EQ(ok, c.value.has_value()) << '"' << c.text << '"';
    if (ok) {
        EXPECT_EQ(value, *c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StrToInt,
    ::testing::Values(
        IntCase{"2024", 2024}, IntCase{"00012", 12}, IntCase{"   2024", 2024}, IntCase{"+7", 7},
        IntCase{"-5", -5}, IntCase{"-0", 0}, IntCase{"0", 0}, IntCase{"2147483647", 2147483647},
        IntCase{"-2147483648", INT32_MIN}, IntCase{"2147483648", std::nullopt},
        IntCase{"-2147483649", std::nullopt}, IntCase{"99999999999", std::nullopt},
        IntCase{"000000000002147483647", 2147483647}, IntCase{"$7E8", 2024}, IntCase{"x7e8", 2024},
        IntCase{"X7E8", 2024}, IntCase{"0x7E8", 2024}, IntCase{"0X7e8", 2024}, IntCase{"  $10", 16},
        IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT32_MIN}, IntCase{"$000000001", 1},
        IntCase{"$100000000", std::nullopt}, IntCase{"", std::nullopt},
        IntCase{"   ", std::nullopt}, IntCase{"-", std::nullopt}, IntCase{"+", std::nullopt},
        IntCase{"$", std::nullopt}, IntCase{"0x", std::nullopt}, IntCase{"x", std::nullopt},
        IntCase{"2024 ", std::nullopt}, IntCase{"20 24", std::nullopt},
        IntCase{"2,024", std::nullopt}, IntCase{"12a3", std::nullopt}, IntCase{"- 5", std::nullopt},
        IntCase{"-$5", std::nullopt}, IntCase{"$G", std::nullopt}, IntCase{"\t5", std::nullopt},
        IntCase{"1e3", std::nullopt}, IntCase{"٣", std::nullopt}));

TEST(Low16, KeepsTheLowWordAsTwosComplement)
{
    EXPECT_EQ(runtime::low16(-60000), 5536);
    EXPECT_EQ(runtime::low16(65535), -1);
    EXPECT_EQ(runtime::low16(70000), 4464);
    EXPECT_EQ(runtime::low16(-5), -5);
    EXPECT_EQ(runtime::low16(INT32_MIN), 0);
}

TEST(FloatToStr, GeneralFormatWithFifteenDigits)
{
    EXPECT_EQ(runtime::floatToStr(2451545.0), "2451545");
    EXPECT_EQ(runtime::floatToStr(1721424.0), "1721424");
    EXPECT_EQ(runtime::floatToStr(5373484.0), "5373484");
    EXPECT_EQ(runtime::floatToStr(2451545.5), "2451545.5");
    EXPECT_EQ(runtime::floatToStr(0.1), "0.1");
    EXPECT_EQ(runtime::floatToStr(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(runtime::floatToStr(-2.5), "-2.5");
    EXPECT_EQ(runtime::floatToStr(0.0), "0");
    EXPECT_EQ(runtime::floatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(runtime::floatToStr(1e15), "1E+15");
    EXPECT_EQ(runtime::floatToStr(0.00001), "0.00001");
    EXPECT_EQ(runtime::floatToStr(0.000001), "1E-6");
    EXPECT_EQ(runtime::floatToStr(9.9999999999999995), "10");
}

TEST(Dates, GregorianLengthsAndEncoding)
{
    EXPECT_EQ(runtime::daysInMonth(1900, 2), 28);
    EXPECT_EQ(runtime::daysInMonth(2000, 2), 29);
    EXPECT_EQ(runtime::daysInMonth(1500, 2), 28);
    EXPECT_EQ(runtime::daysInMonth(2023, 4), 30);
    EXPECT_EQ(runtime::daysInMonth(2023, 12), 31);
    EXPECT_EQ(runtime::encodeDate(9999, 12, 31), (runtime::Date{9999, 12, 31}));
    EXPECT_THROW(runtime::encodeDate(10000, 1, 1), runtime::DateEncodeError);
    EXPECT_THROW(runtime::encodeDate(0, 1, 1), runtime::DateEncodeError);
    EXPECT_THROW(runtime::encodeDate(2023, 2, 29), runtime::DateEncodeError);
    EXPECT_THROW(runtime::encodeDate(2023, 4, 31), runtime::DateEncodeError);
    EXPECT_STREQ(runtime::DateEncodeError().what(), "Invalid argument to date encode");
}

// Days and minutes before an instant count down, whatever the signs: the
// zones west of Greenwich, a local mean time's offset in seconds, a day
// before day number 0.
TEST(Dates, FloorDivision)
{
    const struct {
        std::int64_t a, b, q;
    } cases[] = {{7, 2, 3},       {-7, 2, -4},       {7, -2, -4},       {-7, -2, 3},
                 {-1, 1440, -1},  {-1440, 1440, -1}, {-1441, 1440, -2}, {0, 1440, 0},
                 {1439, 1440, 0}, {-59, 60, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(runtime::floorDiv(c.a, c.b), c.q) << c.a << " / " << c.b;
}

}  // namespace
