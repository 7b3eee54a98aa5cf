// What a phase box's tooltip names: the instants behind the days the month's
// four boxes show.
#pragma once

#include "ephemeris/instants.h"

#include <cstdint>
#include <functional>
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

// The day a box shows when its days are read in local time: the local date
// of the exact instant of the month's phase of `kind`, each phase in the one
// month its local date falls in (the later where a month has two, as the
// boxes read in UT show, for a box holds one day); 0 for none. `offsetMinutes(utMinute)` is the zone's offset
// east of UT at that instant, within a day.
int localBoxDay(ephemeris::PhaseKind kind, int year, int month,
                const std::function<int(std::int64_t utMinute)>& offsetMinutes);

// The second Full Moon of a calendar month, the month read in UT or at a
// fixed offset from it (minutes east of Greenwich, as a zone gives it then).
// `previousFull` is the Full Moon before `full`.
bool isBlueMoon(const ephemeris::PhaseInstant& full, const ephemeris::PhaseInstant& previousFull,
                int offsetMinutes = 0);

}  // namespace calendar
