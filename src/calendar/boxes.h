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

}  // namespace calendar
