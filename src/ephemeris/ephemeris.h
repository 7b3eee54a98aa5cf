// The Julian date of a calendar day, the Moon phase model and the search for
// the principal phases of a month. Every expression is evaluated in the 80-bit
// extended format; every named quantity is stored as a double where its step ends.
#pragma once

#include "ephemeris/phases.h"

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the lunar arithmetic needs the 80-bit extended format");

namespace ephemeris {

// Julian date at 12:00 of `day` of the given month and year; dates up to
// 4 October 1582 are read in the Julian calendar. `day` may lie outside the month.
double getjulian(double day, std::uint16_t month, std::uint16_t year);

// x reduced into [0, 360) by whole turns (a tiny negative x gives exactly 360).
long double putin360(long double x);

// Every quantity of the phase model for one Julian date, in the order they
// are computed. Angles are in degrees; the reduced ones lie in [0, 360).
struct PhaseModel {
    double D;    // days since the epoch, 1980 January 0.0
    double N;    // the Sun's mean motion since the epoch, reduced
    double Ms;   // the Sun's mean anomaly, reduced
    double Ec;   // the Sun's equation of the centre
    double Ls;   // the Sun's true ecliptic longitude, reduced
    double Lm;   // the Moon's mean longitude, reduced
    double Mm;   // the Moon's mean anomaly, reduced
    double T;    // the Moon's mean longitude less the Sun's true one
    double Ev;   // the evection
    double Ae;   // the annual equation
    double A3;   // the third correction to the anomaly
    double Mm1;  // the Moon's corrected anomaly
    double Ec1;  // the Moon's equation of the centre
    double A4;   // the fourth correction to the longitude
    double L1;   // the Moon's corrected longitude
    double Var;  // the variation
    double L2;   // the Moon's true longitude
    double Age;  // the Moon's age: its true longitude less the Sun's, not reduced
    double V;    // the age as a fraction of the cycle, in [0, 1)
    double F;    // the illuminated fraction of the disc, 0 to 1
};
PhaseModel evaluatePhaseModel(double JD);

// Half-width of every phase window: the mean advance of the Moon's age in one day.
inline constexpr double phaseWindow = 0.033863191982;

// The Julian date under evaluation and what the model leaves for it.
struct Lunar {
    double JD = 0;  // whole values are noon
    double V = 0;   // age as a fraction of the cycle
    double F = 0;   // illuminated fraction of the disc

    // Reads JD, writes V and F.
    void CalculateV();

    // Chooses between `day` (whose JD and F are current) and the day before.
    // Leaves JD as it was, V and F of the day before.
    std::int32_t refine(std::int32_t kind, std::int32_t day);
};

// Day of each principal phase in a month, 0 where there is none.
struct PrincipalPhases {
    std::int32_t newMoon = 0;
    std::int32_t firstQuarter = 0;
    std::int32_t fullMoon = 0;
    std::int32_t lastQuarter = 0;
    friend bool operator==(const PrincipalPhases&, const PrincipalPhases&) = default;
};

// Searches days 1 to `days` of the month. A phase whose nearest noon is the
// first day of the following month is left to that month's search. On return
// JD holds the last day searched, V and F what the search left for it.
PrincipalPhases searchPrincipalPhases(Lunar& lunar, std::int32_t days, std::uint16_t month,
                                      std::uint16_t year);

}  // namespace ephemeris
