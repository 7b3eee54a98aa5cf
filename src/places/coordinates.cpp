#include "places/coordinates.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace places {

namespace {

// The symbols that may end a component: degree, minute and second signs,
// typed or typographic (UTF-8).
// (No letters: s would be south.)
constexpr std::string_view degreeSigns[] = {"\u00b0", "\u00ba"};
constexpr std::string_view minuteSigns[] = {"\u2032", "'", "\u2019"};
constexpr std::string_view secondSigns[] = {"\u2033", "\"", "''", "\u201d"};

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

template <std::size_t N>
bool eat(std::string_view& s, const std::string_view (&signs)[N])
{
    for (std::string_view sign : signs)
        if (startsWith(s, sign)) {
            s.remove_prefix(sign.size());
            return true;
        }
    return false;
}

void skipSpaces(std::string_view& s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == ','))
        s.remove_prefix(1);
}

struct Number {
    double value = 0;
    bool decimal = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A comma between two digits is a decimal mark, as most of the program's
// languages write one ("52,5"); anywhere else it separates, like a space.
// from_chars, not strtod, whose decimal mark is the locale's once Qt has set
// it: in German strtod stopped at the point of "52.5" and gave 52.
std::optional<Number> number(std::string_view& s)
{
    std::string text;
    bool digits = false, point = false;
    for (std::size_t i = 0; i < s.size() && text.size() <= 20; ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            digits = true;
        } else if (!point && (c == '.' || (c == ',' && i > 0 && isDigit(s[i - 1]) &&
                                           i + 1 < s.size() && isDigit(s[i + 1])))) {
            point = true;
        } else {
            break;
        }
        text += c == ',' ? '.' : c;
    }
    if (!digits || text.size() > 20)
        return std::nullopt;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    s.remove_prefix(text.size());
    return Number{value, point};
}

ParsedAngle fail(AngleProblem problem, std::string message)
{
    return {std::nullopt, std::move(message), problem};
}

ParsedAngle parse(std::string_view text, bool latitude)
{
    const char plus = latitude ? 'N' : 'E', minus = latitude ? 'S' : 'W';
    const char otherPlus = latitude ? 'E' : 'N', otherMinus = latitude ? 'W' : 'S';
    const std::string what = latitude ? "latitude" : "longitude";
    const std::string letters = latitude ? "N or S" : "E or W";
    const double limit = latitude ? 90 : 180;

    std::string_view s = text;
    skipSpaces(s);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty())
        return fail(AngleProblem::Empty, "The " + what + " is empty.");

    int sign = 0;     // from + or -
    char letter = 0;  // the hemisphere
    const auto readLetter = [&](char c) {
        const char u = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (u == plus || u == minus) {
            letter = u;
            return 1;
        }
        if (u == otherPlus || u == otherMinus)
            return -1;
        return 0;
    };
    if (s.front() == '+' || s.front() == '-' || s.front() == '\xe2') {
        if (s.front() == '\xe2' && startsWith(s, "\u2212")) {  // the minus sign
            sign = -1;
            s.remove_prefix(3);
        } else if (s.front() != '\xe2') {
            sign = s.front() == '-' ? -1 : 1;
            s.remove_prefix(1);
        }
    } else if (const int r = readLetter(s.front()); r != 0) {
        if (r < 0)
            return fail(AngleProblem::OtherAxis, std::string(1, latitude ? 'E' : 'N') + " and " +
                                                     (latitude ? "W" : "S") + " are for the " +
                                                     (latitude ? "longitude" : "latitude") +
                                                     "; the " + what + " takes " + letters + ".");
        s.remove_prefix(1);
    }
    skipSpaces(s);

    std::vector<Number> parts;
    while (!s.empty() && parts.size() < 3) {
        const auto n = number(s);
        if (!n)
            break;
        parts.push_back(*n);
        skipSpaces(s);
        const std::size_t k = parts.size();
        if (k == 1)
            eat(s, degreeSigns);
        else if (k == 2)
            eat(s, minuteSigns);
        else
            eat(s, secondSigns);
        skipSpaces(s);
    }
    if (!s.empty() && letter == 0) {
        if (const int r = readLetter(s.front()); r != 0) {
            if (r < 0)
                return fail(AngleProblem::OtherAxis,
                            std::string(latitude ? "E and W" : "N and S") + " are for the " +
                                (latitude ? "longitude" : "latitude") + "; the " + what +
                                " takes " + letters + ".");
            s.remove_prefix(1);
            skipSpaces(s);
        }
    }
    if (parts.empty() || !s.empty()) {
        // Appended piece by piece: GCC 12 at -O3 sees an overlapping copy in
        // the chain of operator+ that starts from a one-character literal.
        std::string message = "\"";
        message.append(text);
        message.append("\" is not a ").append(what);
        message.append(": write degrees such as 52.5, -33.87, 33.87 ");
        message += minus;
        message.append(" or 52\u00b030\u2032");
        message += plus;
        message += '.';
        return fail(AngleProblem::NotAnAngle, message);
    }
    if (sign != 0 && letter != 0)
        return fail(AngleProblem::SignAndLetter,
                    "Give the " + what + " a sign or " + letters + ", not both.");
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i].decimal)
            return fail(AngleProblem::DecimalNotLast,
                        "Only the last of degrees, minutes and seconds may have a decimal point.");
    if (parts.size() > 1 && parts[1].value >= 60)
        return fail(AngleProblem::Minutes, "The minutes of the " + what + " must be below 60.");
    if (parts.size() > 2 && parts[2].value >= 60)
        return fail(AngleProblem::Seconds, "The seconds of the " + what + " must be below 60.");
    double value = parts[0].value;
    if (parts.size() > 1)
        value += parts[1].value / 60;
    if (parts.size() > 2)
        value += parts[2].value / 3600;
    if (sign < 0 || letter == minus)
        value = -value;
    if (std::fabs(value) > limit)
        return fail(AngleProblem::OutOfRange,
                    "The " + what + " must lie between " + std::to_string(static_cast<int>(limit)) +
                        "\u00b0" + minus + " and " + std::to_string(static_cast<int>(limit)) +
                        "\u00b0" + plus + ".");
    return {value, {}};
}

std::string angleText(double degrees, char plus, char minus)
{
    const long total = std::lround(std::fabs(degrees) * 3600);
    const long d = total / 3600, m = total / 60 % 60, sec = total % 60;
    char buffer[64];
    if (sec == 0)
        std::snprintf(buffer, sizeof buffer, "%ld\u00b0%02ld\u2032%c", d, m,
                      degrees < 0 ? minus : plus);
    else
        std::snprintf(buffer, sizeof buffer, "%ld\u00b0%02ld\u2032%02ld\u2033%c", d, m, sec,
                      degrees < 0 ? minus : plus);
    return buffer;
}

}  // namespace

ParsedAngle parseLatitude(std::string_view text) { return parse(text, true); }
ParsedAngle parseLongitude(std::string_view text) { return parse(text, false); }

std::string latitudeText(double degrees) { return angleText(degrees, 'N', 'S'); }
std::string longitudeText(double degrees) { return angleText(degrees, 'E', 'W'); }

}  // namespace places
