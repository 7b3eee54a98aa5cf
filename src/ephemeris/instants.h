// The instants of the principal phases: the phase algorithm of Meeus
// (Astronomical Algorithms, 2nd ed., ch. 49, with its periodic and planetary
// terms) in Terrestrial Time, then Universal Time through the Espenak-Meeus
// polynomials for Delta T. Everything is in the extended format; the sines
// are sinExt's, so every platform rounds to the same minute.
//
// Instants are counted in whole minutes of UT from the start (00:00) of
// Julian day number 0; a day number d runs over minutes [1440 d, 1440 d + 1440).
// The dates they fall on are calendar/calendar.h's.
#pragma once

#include "ephemeris/ephemeris.h"
#include "runtime/constants.h"

#include <cstdint>
#include <vector>

namespace ephemeris {

// Delta T = TT - UT in seconds for a year with its fraction (2000.5 is mid-2000).
long double deltaT(long double year);
// That year for a Julian date.
inline long double deltaTYear(long double jd)
{
    return 2000.0L + (jd - constants::jdOf2000) / constants::gregorianYear;
}

// Julian Ephemeris Day (TT) of the phase `kind` of lunation `lunation`, Meeus's k
// (0 is the New Moon of 6 January 2000).
long double phaseJDE(std::int64_t lunation, PhaseKind kind);
// The mean phase alone (Meeus's eq. 49.1), from which the true one differs
// by 0.6 days at most.
long double meanPhaseJDE(std::int64_t lunation, PhaseKind kind);
// The phase less its fourteen planetary terms (together 0.0017 days at most):
// where a search that measures the instant anyway starts.
long double phaseJDEWithoutPlanetaryTerms(std::int64_t lunation, PhaseKind kind);

struct PhaseInstant {
    PhaseKind kind = NewMoon;
    std::int64_t lunation = 0;
    long double jde = 0;      // TT
    long double jdUT = 0;     // UT
    std::int64_t minute = 0;  // UT rounded to the nearest minute, counted as above
    friend bool operator==(const PhaseInstant&, const PhaseInstant&) = default;
};

PhaseInstant phaseInstant(std::int64_t lunation, PhaseKind kind);

// Every principal phase whose rounded minute lies in [from, to), in time order.
template <typename F>
void forEachPhaseInstant(std::int64_t fromMinute, std::int64_t toMinute, F&& f);
std::vector<PhaseInstant> phaseInstants(std::int64_t fromMinute, std::int64_t toMinute);

// The phase `kind` nearest to `minute`.
PhaseInstant nearestPhase(PhaseKind kind, std::int64_t minute);

// The numbers n of a cycle whose n-th mean event falls at epoch + n period
// (Julian days) under the minutes `from` and `to`, and one more either side:
// the events whose true instants, a few days from their mean ones at most,
// can round into [from, to).
struct CycleRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};
CycleRange cyclesAround(std::int64_t fromMinute, std::int64_t toMinute, long double epoch,
                        long double period);

// The lunations whose phases can round into [from, to): Delta T stays below
// three days over years 1 to 9999 and the periodic terms below one, so a
// lunation either side covers both.
using LunationRange = CycleRange;
LunationRange lunationsAround(std::int64_t fromMinute, std::int64_t toMinute);

template <typename F>
void forEachPhaseInstant(std::int64_t fromMinute, std::int64_t toMinute, F&& f)
{
    if (toMinute <= fromMinute)
        return;
    const LunationRange range = lunationsAround(fromMinute, toMinute);
    for (std::int64_t k = range.first; k <= range.last; ++k)
        for (const PhaseKind kind : phaseKinds) {
            const PhaseInstant p = phaseInstant(k, kind);
            if (p.minute >= fromMinute && p.minute < toMinute)
                f(p);
        }
}

}  // namespace ephemeris
