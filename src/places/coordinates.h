// Latitudes and longitudes as people type them, for a place of the user's
// own: signed decimal degrees ("-33.87"), a hemisphere letter before or after
// ("33.87 S", "N52.5"), or degrees, minutes and seconds ("52°30′N",
// "52 30 15 N", "151°12'36\"E"). A text that is none of these, or out of
// range, gets a message saying what is wrong, never a silent change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace places {

// What is wrong with a text, for a window that words it in its own language.
enum class AngleProblem {
    None,
    Empty,
    OtherAxis,       // a letter of the other coordinate (E for a latitude)
    NotAnAngle,      // no number, or something left over
    SignAndLetter,   // both a sign and a hemisphere letter
    DecimalNotLast,  // a decimal point before the last component
    Minutes,         // 60 or more
    Seconds,         // 60 or more
    OutOfRange,      // beyond 90 or 180 degrees
};

struct ParsedAngle {
    std::optional<double> degrees;  // north and east positive
    std::string error;              // when degrees is empty: one plain sentence
    AngleProblem problem = AngleProblem::None;
};

ParsedAngle parseLatitude(std::string_view text);
ParsedAngle parseLongitude(std::string_view text);

// 52.5 -> "52°30′N", -33.8688 -> "33°52′08″S": to the second, the seconds
// left out when zero.
std::string latitudeText(double degrees);
std::string longitudeText(double degrees);

}  // namespace places
