// The instants of the principal phases: the phase algorithm of Meeus
// (Astronomical Algorithms, 2nd ed., ch. 49, with its periodic and planetary
// terms) in Terrestrial Time, then Universal Time through the Espenak-Meeus
// polynomials for Delta T. Everything is in the extended format; the sines
// are sinExt's, so every platform rounds to the same minute.
//
// Instants are counted in whole minutes of UT from the start (00:00) of
// Julian day number 0; a day number d runs over minutes [1440 d, 1440 d + 1440).
// Dates are read as the window reads its days: the Julian calendar up to
// 4 October 1582 (day number 2299160), the Gregorian from 15 October 1582.
#pragma once

#include "ephemeris/ephemeris.h"

#include <cstdint>
#include <vector>

namespace ephemeris {

inline constexpr std::int64_t minutesPerDay = 1440;
inline constexpr std::int64_t firstGregorianDay = 2299161;  // 15 October 1582

// Delta T = TT - UT in seconds for a year with its fraction (2000.5 is mid-2000).
long double deltaT(long double year);

// Julian Ephemeris Day (TT) of the phase `kind` of lunation `lunation`, Meeus's k
// (0 is the New Moon of 6 January 2000).
long double phaseJDE(std::int64_t lunation, PhaseKind kind);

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

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;  // 0 Sunday to 6 Saturday
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Julian-calendar date up to day number 2299160, Gregorian after.
CivilDate civilDate(std::int64_t dayNumber);

// The Gregorian date of any day, before 1582 too (astronomical years: 0 is
// 1 BC), as calendar files and other programs read dates.
CivilDate gregorianDate(std::int64_t dayNumber);

// The Julian-calendar date of any day.
CivilDate julianDate(std::int64_t dayNumber);

// As civilDate, but as the window's month `month` of `year` names its days:
// in October 1582 the grid's days 5 to 14 are Gregorian-read days that fall
// before the month's first, and a day the grid shows twice takes the later name.
CivilDate civilDateIn(std::int64_t dayNumber, int year, int month);

// Day number of the day that getjulian gives for `day` of the month.
std::int64_t dayNumber(int day, int month, int year);

// The day numbers the window's month covers, [first, end): every day the grid
// shows, and every day up to the first of the next month.
struct DaySpan {
    std::int64_t first = 0;
    std::int64_t end = 0;
};
DaySpan monthSpan(int year, int month);

// What a phase box's tooltip names: the phases of `kind` in the month, and the
// one nearest to the box's day; or, where there is none, the last one before
// the month and the first one after it (`beforeAfter`).
struct BoxInstants {
    std::vector<PhaseInstant> instants;
    bool beforeAfter = false;
};
// `boxDay` is the box's day, 0 for "None".
BoxInstants boxInstants(PhaseKind kind, int year, int month, int boxDay);

// The lunations whose phases can round into [from, to): Delta T stays below
// three days over years 1 to 9999 and the periodic terms below one, so a
// lunation either side covers both.
struct LunationRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};
LunationRange lunationsAround(std::int64_t fromMinute, std::int64_t toMinute);

template <typename F>
void forEachPhaseInstant(std::int64_t fromMinute, std::int64_t toMinute, F&& f)
{
    if (toMinute <= fromMinute)
        return;
    const LunationRange range = lunationsAround(fromMinute, toMinute);
    for (std::int64_t k = range.first; k <= range.last; ++k)
        for (const PhaseKind kind : {NewMoon, FirstQuarter, FullMoon, LastQuarter}) {
            const PhaseInstant p = phaseInstant(k, kind);
            if (p.minute >= fromMinute && p.minute < toMinute)
                f(p);
        }
}

}  // namespace ephemeris
