// The Moon's perigees and apogees: Meeus's method (Astronomical Algorithms,
// 2nd ed., ch. 50) for the first guess, the mean apsis of number k and
// periodic terms for its instant and for the Moon's parallax there; then the
// extremum near it of the distance of the Moon's place (sky.h, ch. 47) with
// the main problem's distance terms of ELP 2000-82B that ch. 47 leaves out.
//
// Also the Moon's distance at its New and Full Moons, the supermoons and
// micromoons and the blue moons.
#pragma once

#include "ephemeris/instants.h"
#include "runtime/constants.h"

#include <cstdint>
#include <vector>

namespace ephemeris {

enum class ApsisKind { Perigee, Apogee };

struct Apsis {
    ApsisKind kind = ApsisKind::Perigee;
    std::int64_t number = 0;     // 0 the perigee of 22 December 1999; apogees lie between
    long double jde = 0;         // TT
    long double jdUT = 0;        // UT
    std::int64_t minute = 0;     // UT to the nearest minute, counted as the phase instants
    long double parallax = 0;    // arc seconds
    long double distanceKm = 0;  // centre to centre
};

// The apsis measured: its parallax is then the measured distance's.
Apsis apsisOf(std::int64_t number, ApsisKind kind);
// Meeus's figures alone, without the search.
Apsis roughApsis(std::int64_t number, ApsisKind kind);
// Meeus's instant alone (no parallax nor distance), and the search from it.
Apsis roughApsisInstant(std::int64_t number, ApsisKind kind);
Apsis measuredApsis(const Apsis& rough);

// The Moon's distance at a phase's instant, centre to centre, as the apsides
// measure it.
long double phaseDistanceKm(const PhaseInstant& phase);

// Every apsis whose rounded minute lies in [from, to), in time order.
template <typename F>
void forEachApsis(std::int64_t fromMinute, std::int64_t toMinute, F&& f);
std::vector<Apsis> apsides(std::int64_t fromMinute, std::int64_t toMinute);

// The apsis numbers whose apsides can round into [from, to): the periodic
// terms move an apsis by under two and a half days, Delta T by under three.
using ApsisRange = CycleRange;
ApsisRange apsesAround(std::int64_t fromMinute, std::int64_t toMinute);

// A Full Moon within 90 % of the way from the lunation's apogee distance to its
// perigee distance (Nolle's rule, as most of the press uses it) is a supermoon;
// one within 10 % of the apogee distance a micromoon. The apsides are those
// nearest the Full Moon, one of each.
enum class MoonSize { Ordinary, Supermoon, Micromoon };
struct FullMoonSize {
    MoonSize size = MoonSize::Ordinary;
    long double distanceKm = 0;
    long double perigeeKm = 0;  // the two apsides the rule compared it with
    long double apogeeKm = 0;
};
FullMoonSize fullMoonSize(const PhaseInstant& full);

template <typename F>
void forEachApsis(std::int64_t fromMinute, std::int64_t toMinute, F&& f)
{
    if (toMinute <= fromMinute)
        return;
    const ApsisRange range = apsesAround(fromMinute, toMinute);
    for (std::int64_t n = range.first; n <= range.last; ++n)
        for (const ApsisKind kind : {ApsisKind::Perigee, ApsisKind::Apogee}) {
            // Meeus's instant decides which apsides to measure: the search
            // moves it by well under a day.
            const Apsis rough = roughApsisInstant(n, kind);
            if (rough.minute < fromMinute - constants::minutesPerDay ||
                rough.minute >= toMinute + constants::minutesPerDay)
                continue;
            const Apsis a = measuredApsis(rough);
            if (a.minute >= fromMinute && a.minute < toMinute)
                f(a);
        }
}

}  // namespace ephemeris
