// Run-time pieces the program relies on: date validation and encoding,
// integer parsing with the accepted forms of the year box, and the general
// float format. Pure C++: no locale is read here, callers pass what they need.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime {

// Raised when a year, month and day do not form a date of years 1 to 9999.
class DateEncodeError : public std::runtime_error {
public:
    DateEncodeError() : std::runtime_error("Invalid argument to date encode") {}
};

// A year outside 1 to 9999 is the clock's own, as its reader gives it (the
// year before 1 is -1), for the caption; the calendar takes withinCalendar's.
struct Date {
    std::int32_t year = 1;
    std::uint16_t month = 1;
    std::uint16_t day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Gregorian rule for every year, before 1582 too.
constexpr bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// A month's days: 30 for April, June, September and November, 28 or 29 for
// February, 31 for every other number (the window's spinner positions
// included).
constexpr int monthDays(int month, bool leapYear)
{
    if (month == 2)
        return leapYear ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

constexpr int daysInMonth(int year, int month) { return monthDays(month, isLeapYear(year)); }

constexpr bool isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

// The day itself, or the calendar's first or last day for a year outside it.
constexpr Date withinCalendar(Date date)
{
    if (date.year > 9999)
        return {9999, 12, 31};
    if (date.year < 1)
        return {1, 1, 1};
    return date;
}

// Throws DateEncodeError unless the three numbers form a date.
Date encodeDate(int year, int month, int day);

// Text to a signed 32-bit integer. Accepted: leading spaces, then exactly one of
//   a sign followed by decimal digits; "$", "x", "X", "0x" or "0X" followed by
//   at most eight significant hexadecimal digits (two's complement); decimal digits.
// Nothing may follow; decimal values must fit 32 bits.
bool tryStrToInt(std::string_view text, std::int32_t& value);

// The quotient rounded toward minus infinity, as a count of whole days or
// minutes before an instant is: floorDiv(-1, 1440) is -1.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return a % b != 0 && (a < 0) != (b < 0) ? q - 1 : q;
}

// A 32-bit value seen through a signed 16-bit word.
constexpr std::int16_t low16(std::int32_t v)
{
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFFu));
}

// General format with 15 significant digits: trailing zeros and a bare
// separator dropped, fixed notation unless the exponent is below -5 or at
// least 15; the separator is a full stop.
std::string floatToStr(double value);

}  // namespace runtime
