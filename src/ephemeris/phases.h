// The four principal phases: their kinds and every name the program gives
// them, in one table.
#pragma once

#include <cstdint>

namespace ephemeris {

enum PhaseKind : std::int32_t { NewMoon = 1, FirstQuarter = 2, FullMoon = 3, LastQuarter = 4 };

inline constexpr PhaseKind phaseKinds[] = {NewMoon, FirstQuarter, FullMoon, LastQuarter};

struct PhaseNames {
    const char* name;  // as the window and its tooltips write it: "First Quarter"
    const char* code;  // the almanac's columns and instant rows: "first_quarter"
    const char* slug;  // the calendar file's event identifiers: "first-quarter"
};

inline constexpr PhaseNames phaseNameTable[] = {
    {"New Moon", "new", "new-moon"},
    {"First Quarter", "first_quarter", "first-quarter"},
    {"Full Moon", "full", "full-moon"},
    {"Last Quarter", "last_quarter", "last-quarter"},
};

constexpr const PhaseNames& phaseNames(PhaseKind kind) { return phaseNameTable[kind - NewMoon]; }

}  // namespace ephemeris
