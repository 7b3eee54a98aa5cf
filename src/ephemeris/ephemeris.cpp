#include "ephemeris/ephemeris.h"

#include "ephemeris/angles.h"
#include "ephemeris/extmath.h"
#include "runtime/constants.h"

#include <cmath>

namespace ephemeris {

namespace {

// Degrees to radians as the model defines it: pi times the angle, then over 180.
ext rad(ext degrees) { return (pi * degrees) / 180.0L; }

// A named quantity ends its step as a double.
double store(ext x) { return static_cast<double>(x); }

// An expression handed to putin360 is rounded to double on the way.
double reduced(ext x) { return store(putin360(store(x))); }

// The calendar's constants, each written as the model writes it.
constexpr ext julianYear = 365.25L;        // days of the Julian calendar's mean year
constexpr ext yearsBeforeEpoch = 4712.0L;  // the day count starts in 4713 BC, year -4712
constexpr ext daysPerMonth = 30.6L;        // mean days of a month counted from March
constexpr ext marchOffset = 59.0L;         // from the day count of 1 March to the Julian date
constexpr double lastJulianDay = static_cast<double>(constants::lastJulianDay);

// The phase model's elements at the epoch 1980 January 0.0 and their daily
// motions, in degrees and days.
constexpr ext epoch = 2444238.5L;        // Julian date of the epoch
constexpr ext tropicalYear = 365.2422L;  // days
constexpr ext sunLongitudeAtEpoch = 278.83354L;
constexpr ext sunPerigeeAtEpoch = 282.596403L;
constexpr ext sunCentreTimesPi = 6.01848L;    // 360 times the orbit's eccentricity 0.016718
constexpr ext moonDailyMotion = 13.1763966L;  // of the mean longitude, degrees a day
constexpr ext moonLongitudeAtEpoch = 64.975464L;
constexpr ext moonPerigeeDailyMotion = 0.1114041L;
constexpr ext moonPerigeeAtEpoch = 349.383063L;
// Amplitudes of the Moon's periodic terms, in degrees.
constexpr ext evection = 1.2739L;
constexpr ext annualEquation = 0.1858L;
constexpr ext thirdCorrection = 0.37L;
constexpr ext moonCentre = 6.2886L;
constexpr ext fourthCorrection = 0.214L;
constexpr ext variation = 0.6583L;

}  // namespace

double getjulian(double day, std::uint16_t month, std::uint16_t year)
{
    // The year counted from March: January and February belong to the year before.
    const ext s = std::trunc(static_cast<ext>(std::int32_t{12} - month) / 10.0L);
    const double y = store(static_cast<ext>(year) - s);
    // The month counted from March as 0.
    std::int32_t monthIndex = month + 9;
    if (monthIndex >= 12)
        monthIndex -= 12;
    const double m = monthIndex;
    // Days to the year, to the month, and the Gregorian calendar's lead over
    // the Julian one in whole days.
    const double A = store(std::trunc((static_cast<ext>(y) + yearsBeforeEpoch) * julianYear));
    const double B = store(std::trunc(daysPerMonth * m + 0.5L));
    const double G =
        store(std::trunc(std::trunc(static_cast<ext>(y) / 100.0L + 49.0L) * 0.75L) - 38.0L);
    const double J = store(((static_cast<ext>(A) + B) + day) + marchOffset);
    if (J > lastJulianDay)
        return store(static_cast<ext>(J) - G);
    return J;
}

long double putin360(long double x)
{
    const ext q = x / 360.0L;
    // The whole turns n, nearest with ties to even (rint in the default
    // rounding mode, one instruction unlike nearbyint). Within the domain
    // |n * 360| < 2^63 fits the 64-bit significand, so the product is the
    // exact 64-bit integer product, with no trip through an integer register.
    // Adding zero turns a negative zero into the integer's zero, so that -0
    // comes back unchanged.
    const ext p = std::rint(q) * 360.0L + 0.0L;
    ext r = x - p;
    while (r < 0)
        r += 360.0L;
    return r;
}

PhaseModel evaluatePhaseModel(double JD)
{
    // Each step rounds where it is written (see store and reduced); the
    // order of the terms is the model's and must stay.
    PhaseModel q;
    q.D = store(static_cast<ext>(JD) - epoch);
    // The Sun: its mean motion, its mean anomaly, and its true longitude
    // from the equation of the centre.
    q.N = reduced((static_cast<ext>(q.D) * 360.0L) / tropicalYear);
    q.Ms = reduced((sunLongitudeAtEpoch + q.N) - sunPerigeeAtEpoch);
    const ext sinMs = sinExt(rad(q.Ms));
    q.Ec = store((sinMs * sunCentreTimesPi) / pi);
    q.Ls = reduced((q.N + static_cast<ext>(q.Ec)) + sunLongitudeAtEpoch);
    // The Moon: its mean longitude and mean anomaly, then the corrections
    // the Sun causes (evection, annual equation, third correction).
    q.Lm = reduced((moonDailyMotion * q.D) + moonLongitudeAtEpoch);
    q.Mm = reduced((q.Lm - (moonPerigeeDailyMotion * q.D)) - moonPerigeeAtEpoch);
    q.T = store(static_cast<ext>(q.Lm) - q.Ls);
    q.Ev = store(sinExt(rad((2.0L * q.T) - q.Mm)) * evection);
    q.Ae = store(sinMs * annualEquation);
    q.A3 = store(sinMs * thirdCorrection);
    q.Mm1 = store(((static_cast<ext>(q.Mm) + q.Ev) - q.Ae) - q.A3);
    // Its equation of the centre and the fourth correction give the
    // corrected longitude; the variation gives the true one.
    q.Ec1 = store(sinExt(rad(q.Mm1)) * moonCentre);
    q.A4 = store(sinExt(rad(2.0L * q.Mm1)) * fourthCorrection);
    q.L1 = store((((static_cast<ext>(q.Lm) + q.Ev) + q.Ec1) - q.Ae) + q.A4);
    q.Var = store(sinExt(rad((static_cast<ext>(q.L1) - q.Ls) * 2.0L)) * variation);
    q.L2 = store(static_cast<ext>(q.L1) + q.Var);
    // The age: how far the Moon has run ahead of the Sun since New Moon.
    q.Age = store(static_cast<ext>(q.L2) - q.Ls);
    // Age is reduced only for V; F takes the cosine of the unreduced angle.
    q.V = store(putin360(q.Age) / 360.0L);
    q.F = store((1.0L - cosExt(rad(q.Age))) * 0.5L);
    return q;
}

void Lunar::CalculateV()
{
    const PhaseModel q = evaluatePhaseModel(JD);
    V = q.V;
    F = q.F;
}

namespace {

// Whether illuminated fraction `f` is strictly nearer the phase than
// `other`: less lit for New Moon, more for Full, nearer one half for the
// quarters.
bool strictlyNearer(PhaseKind kind, double f, double other)
{
    switch (kind) {
    case NewMoon:
        return f < other;
    case FullMoon:
        return f > other;
    default:
        return std::fabs(0.5L - f) < std::fabs(0.5L - other);
    }
}

}  // namespace

std::int32_t Lunar::refine(std::int32_t kind, std::int32_t day)
{
    const double fDay = F;
    if (kind < NewMoon || kind > LastQuarter)
        return day;
    JD = store(static_cast<ext>(JD) - 1.0L);
    CalculateV();
    const double fBefore = F;
    JD = store(static_cast<ext>(JD) + 1.0L);
    // A tie keeps the day itself.
    return strictlyNearer(static_cast<PhaseKind>(kind), fBefore, fDay) ? day - 1 : day;
}

namespace {

struct Window {
    PhaseKind kind;
    std::int32_t PrincipalPhases::*box;
};

// Tested in this order; they do not overlap.
constexpr Window windows[] = {
    {NewMoon, &PrincipalPhases::newMoon},
    {FullMoon, &PrincipalPhases::fullMoon},
    {FirstQuarter, &PrincipalPhases::firstQuarter},
    {LastQuarter, &PrincipalPhases::lastQuarter},
};

// Both ends belong to the window; the bounds are exact in extended.
bool inWindow(PhaseKind kind, double age)
{
    const ext a = age;
    const ext w = phaseWindow;
    switch (kind) {
    case NewMoon:
        return a <= w || a >= 1.0L - w;
    case FirstQuarter:
        return 0.25L - w <= a && a <= 0.25L + w;
    case FullMoon:
        return 0.5L - w <= a && a <= 0.5L + w;
    case LastQuarter:
        return 0.75L - w <= a && a <= 0.75L + w;
    }
    return false;
}

}  // namespace

PrincipalPhases searchPrincipalPhases(Lunar& lunar, std::int32_t days, std::uint16_t month,
                                      std::uint16_t year)
{
    PrincipalPhases found;
    for (std::int32_t day = 1; day <= days; ++day) {
        lunar.JD = getjulian(day, month, year);
        lunar.CalculateV();
        const double age = lunar.V;
        for (const Window& window : windows) {
            if (!inWindow(window.kind, age))
                continue;
            const double fDay = lunar.F;
            const std::int32_t answer = lunar.refine(window.kind, day);
            if (answer < 1 || answer > days)
                continue;
            if (answer == days) {
                // The month's last day loses to the first of the next month when
                // that day is in the same window and at least as near; the next
                // month's search then reports it as its day 1.
                const Lunar left = lunar;
                lunar.JD = store(static_cast<ext>(lunar.JD) + 1.0L);
                lunar.CalculateV();
                const bool next =
                    inWindow(window.kind, lunar.V) && !strictlyNearer(window.kind, fDay, lunar.F);
                lunar = left;
                if (next)
                    continue;
            }
            found.*window.box = answer;
        }
    }
    return found;
}

}  // namespace ephemeris
