// The four principal phases: their kinds, and the codes that files and other
// programs know them by. Words for a reader are the user interface's.
#pragma once

#include <cstdint>

namespace ephemeris {

enum PhaseKind : std::int32_t { NewMoon = 1, FirstQuarter = 2, FullMoon = 3, LastQuarter = 4 };

inline constexpr PhaseKind phaseKinds[] = {NewMoon, FirstQuarter, FullMoon, LastQuarter};

struct PhaseCodes {
    const char* code;  // the almanac's columns and instant rows: "first_quarter"
    const char* slug;  // the calendar file's event identifiers: "first-quarter"
};

inline constexpr PhaseCodes phaseCodeTable[] = {
    {"new", "new-moon"},
    {"first_quarter", "first-quarter"},
    {"full", "full-moon"},
    {"last_quarter", "last-quarter"},
};

constexpr const PhaseCodes& phaseCodes(PhaseKind kind) { return phaseCodeTable[kind - NewMoon]; }

}  // namespace ephemeris
