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

// Whether the Full Moon `full` is the second of its calendar month, the
// month read on the clock that `localMinute` turns a UT minute into (a
// zone's), or in UT without one.
bool isBlueMoon(const ephemeris::PhaseInstant& full,
                const std::function<std::int64_t(std::int64_t utMinute)>& localMinute = {});

}  // namespace calendar
