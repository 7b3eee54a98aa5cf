// The readout of a day: the Moon's age and share lit at 12:00 UT of that
// day, its phase in words and the moon picture, as the window's readout line
// and picture show them and the almanac prints them.
#pragma once

#include "ephemeris/ephemeris.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calendar {

// Number (1 to 28) of the moon picture for an age in whole percent.
int pictureForAge(std::int32_t agepercent);

// Whole percentages of exact extended products: the age truncated, the
// illuminated share rounded half to even.
std::int32_t agePercent(double V);
std::int64_t illuminatedPercent(double F);

// The phase of a day in words: the age's word, then the New and Full boxes'
// override, and "Gibbous" when more than half the disc is lit (never after
// "Full"). Kept apart from its English text so that a window in another
// language can name it.
enum class PhaseWord { none, waxing, waning, full, newMoon };
struct PhaseNaming {
    PhaseWord word = PhaseWord::none;
    bool gibbous = false;
    bool operator==(const PhaseNaming&) const = default;
};
PhaseNaming phaseNaming(std::int32_t agepercent, double F, std::uint16_t day,
                        std::string_view newText, std::string_view fullText);
// Its English text, cut at 15 characters.
std::string phaseText(PhaseNaming naming);

// The phase name of a day: from the age, then the New and Full boxes, then
// " Gibbous" when more than half the disc is lit (never after "Full").
std::string phaseName(std::int32_t agepercent, double F, std::uint16_t day,
                      std::string_view newText, std::string_view fullText);

struct Readout {
    std::int32_t agepercent = 0;
    std::int64_t illuminated = 0;  // percent of the disc lit
    PhaseNaming naming;
    std::string phase;
    std::string julianDate;  // JD as the line prints it
    std::string line;
    int picture = 0;
};

// The readout of `day` of a month, judged against the texts of the New and
// Full boxes. Leaves JD, V and F of that day in `lunar`.
Readout computeReadout(ephemeris::Lunar& lunar, std::uint16_t day, std::uint16_t month,
                       std::uint16_t year, std::string_view newText, std::string_view fullText);

// computeReadout in its two parts: what the day alone decides (the age, the
// share lit, the picture and the Julian date, with JD, V and F left in
// `lunar`), then the phase's name and the line, judged against the boxes.
Readout dayReadout(ephemeris::Lunar& lunar, std::uint16_t day, std::uint16_t month,
                   std::uint16_t year);
void nameReadout(Readout& r, double F, std::uint16_t day, std::string_view newText,
                 std::string_view fullText);

}  // namespace calendar
