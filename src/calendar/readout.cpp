#include "calendar/readout.h"

#include "runtime/runtime.h"

#include <cmath>

namespace calendar {

int pictureForAge(std::int32_t agepercent)
{
    // Upper end of each range, in order; the ranges are uneven on purpose.
    constexpr std::int32_t upper[] = {2,  6,  10, 14, 18, 21, 24, 25, 28, 32, 36, 40, 44, 49,
                                      50, 56, 60, 64, 68, 71, 74, 75, 78, 82, 86, 90, 94, 98};
    for (int k = 0; k < 28; ++k)
        if (agepercent <= upper[k])
            return k + 1;
    return 1;
}

std::int32_t agePercent(double V)
{
    return static_cast<std::int32_t>(std::trunc(static_cast<long double>(V) * 100.0L));
}

std::int64_t illuminatedPercent(double F)
{
    return static_cast<std::int64_t>(std::rint(static_cast<long double>(F) * 100.0L));
}

PhaseNaming phaseNaming(std::int32_t agepercent, double F, std::uint16_t day,
                        std::string_view newText, std::string_view fullText)
{
    PhaseNaming naming;
    if (agepercent < 50)
        naming.word = PhaseWord::waxing;
    if (agepercent > 50 && agepercent < 100)
        naming.word = PhaseWord::waning;
    if (agepercent == 50)
        naming.word = PhaseWord::full;
    if (agepercent == 100)
        naming.word = PhaseWord::newMoon;
    const std::string dayText = std::to_string(day);
    if (dayText == newText)
        naming.word = PhaseWord::newMoon;
    if (dayText == fullText)
        naming.word = PhaseWord::full;
    naming.gibbous = F > 0.5 && naming.word != PhaseWord::full;
    return naming;
}

std::string phaseText(PhaseNaming naming)
{
    static const char* const words[] = {"", "Waxing", "Waning", "Full", "New"};
    std::string name = words[static_cast<int>(naming.word)];
    if (naming.gibbous)
        name += " Gibbous";
    if (name.size() > 15)
        name.resize(15);
    return name;
}

std::string phaseName(std::int32_t agepercent, double F, std::uint16_t day,
                      std::string_view newText, std::string_view fullText)
{
    return phaseText(phaseNaming(agepercent, F, day, newText, fullText));
}

Readout dayReadout(ephemeris::Lunar& lunar, std::uint16_t day, std::uint16_t month,
                   std::uint16_t year)
{
    Readout r;
    lunar.JD = ephemeris::getjulian(day, month, year);
    lunar.CalculateV();
    r.agepercent = agePercent(lunar.V);
    r.picture = pictureForAge(r.agepercent);
    r.illuminated = illuminatedPercent(lunar.F);
    r.julianDate = runtime::floatToStr(lunar.JD);
    return r;
}

void nameReadout(Readout& r, double F, std::uint16_t day, std::string_view newText,
                 std::string_view fullText)
{
    r.naming = phaseNaming(r.agepercent, F, day, newText, fullText);
    r.phase = phaseText(r.naming);
    r.line = "Moon Phase = " + std::to_string(r.illuminated) + "%  " + r.phase +
             ".  Julian date = " + r.julianDate;
}

Readout computeReadout(ephemeris::Lunar& lunar, std::uint16_t day, std::uint16_t month,
                       std::uint16_t year, std::string_view newText, std::string_view fullText)
{
    Readout r = dayReadout(lunar, day, month, year);
    nameReadout(r, lunar.F, day, newText, fullText);
    return r;
}

}  // namespace calendar
