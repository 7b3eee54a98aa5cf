// What a phase box's tooltip names: the instants behind the days the month's
// four boxes show.
#pragma once

#include "ephemeris/instants.h"

#include <vector>

namespace calendar {

// The phases of `kind` in the month, and the one nearest to the box's day;
// or, where there is none, the last one before the month and the first one
// after it (`beforeAfter`).
struct BoxInstants {
    std::vector<ephemeris::PhaseInstant> instants;
    bool beforeAfter = false;
};
// `boxDay` is the box's day, 0 for "None".
BoxInstants boxInstants(ephemeris::PhaseKind kind, int year, int month, int boxDay);

// The second Full Moon of a calendar month, the month read in UT or at a
// fixed offset from it (minutes east of Greenwich, as a zone gives it then).
// `previousFull` is the Full Moon before `full`.
bool isBlueMoon(const ephemeris::PhaseInstant& full, const ephemeris::PhaseInstant& previousFull,
                int offsetMinutes = 0);

}  // namespace calendar
