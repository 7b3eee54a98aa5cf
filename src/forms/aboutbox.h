// The About box without a toolkit: which picture each tick of its moon's
// animation shows. TAboutBox (forms/Unit1) draws it.
#pragma once

namespace forms {

// The picture shown when the box opens.
inline constexpr int firstMoonstep = 15;

// The next picture after `moonstep`, wrapping from 28 to 1; 8 and 21 are
// skipped, and the tick that would reach one shows the next at once.
constexpr int nextMoonstep(int moonstep)
{
    ++moonstep;
    if (moonstep > 28)
        moonstep = 1;
    if (moonstep == 8)
        moonstep = 9;
    if (moonstep == 21)
        moonstep = 22;
    return moonstep;
}

}  // namespace forms
