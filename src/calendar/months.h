// A month as the window's spinners and phase boxes read it: its length on
// the spinners' signed positions, its principal phases' days, and what a box
// shows for one.
#pragma once

#include "ephemeris/ephemeris.h"

#include <cstdint>
#include <string>

namespace calendar {

// Days of the month the spinners show, on their signed positions. The rule
// stays apart from runtime::isLeapYear because its remainders truncate toward
// zero: year 0 and most negative years count as leap years here.
std::int32_t februaryLength(std::int16_t year);
std::int32_t monthLength(std::int16_t month, std::int16_t year);

// The principal phases' days as the window's boxes show them when its
// spinners and grid show this month. Leaves in `lunar` what the search left.
ephemeris::PrincipalPhases monthPhases(ephemeris::Lunar& lunar, int year, int month);

// What a phase box shows for a search answer: the day, or "None".
std::string boxText(std::int32_t day);

}  // namespace calendar
