// Eclipses of the Sun and the Moon, each found from its New or Full Moon by
// the method of Meeus (Astronomical Algorithms, 2nd ed., ch. 54): the Moon's
// argument of latitude rules out most lunations at once, and the rest give
// gamma, the least distance of the shadow's axis from the Earth's centre in
// Earth radii, and u, the radius of the umbral cone in the fundamental plane.
// Each candidate is then measured from the Moon's and the Sun's places
// (sky.h): the shadow's axis against the Earth's centre for the Sun, the Moon
// against the Earth's shadow for the Moon, whence the instant of greatest
// eclipse, gamma, the kind, the magnitude and the contacts. The nutation,
// which turns both places alike, enters only where on the Earth a solar
// eclipse is greatest.
//
// The Earth's shadow is enlarged for its atmosphere by Danjon's rule, as
// NASA's eclipse canons do: the Moon's parallax taken one part in a hundred
// larger (umbra 1.01 pi_moon + pi_sun - s_sun, penumbra 1.01 pi_moon + pi_sun
// + s_sun).
//
// Instants are Terrestrial Time (jde) and Universal Time (jdUT, minute) as
// the phase instants are, Delta T from the same polynomials.
#pragma once

#include "ephemeris/ephemeris.h"
#include "runtime/constants.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ephemeris {

enum class EclipseKind {
    LunarPenumbral,
    LunarPartial,
    LunarTotal,
    SolarPartial,
    SolarAnnular,
    SolarTotal,
    SolarHybrid,
};

// "lunar_penumbral" ... "solar_hybrid": the code that the almanac's rows and
// other programs know the kind by. Words for a reader are the user interface's.
std::string_view eclipseKindName(EclipseKind kind);
bool isLunar(EclipseKind kind);

struct Eclipse {
    EclipseKind kind = EclipseKind::SolarPartial;
    std::int64_t lunation = 0;  // Meeus's k of the New Moon that begins the lunation
    long double jde = 0;        // greatest eclipse, TT
    long double jdUT = 0;       // greatest eclipse, UT
    std::int64_t minute = 0;    // jdUT to the nearest minute, counted as the phase instants
    long double gamma = 0;      // Earth radii; positive north of the Earth's centre
    long double u = 0;          // radius of the umbral cone in the fundamental plane

    // Solar: the fraction of the Sun's diameter covered at greatest eclipse
    // (for total and annular eclipses the ratio of the apparent diameters).
    // Lunar: the umbral magnitude, or the penumbral one for a penumbral eclipse.
    long double magnitude = 0;
    long double penumbralMagnitude = 0;  // lunar only
    long double umbralMagnitude = 0;     // lunar only, negative for a penumbral eclipse

    // Lunar contacts as half-durations in days around greatest eclipse,
    // 0 where the phase does not happen: P1..P4, U1..U4, U2..U3.
    long double penumbralHalf = 0;
    long double partialHalf = 0;
    long double totalHalf = 0;

    // Solar: where greatest eclipse is seen, geodetic degrees north and east;
    // for a partial eclipse the point of the Earth's rim nearest the axis.
    long double latitude = 0;
    long double longitude = 0;

    // Solar, once measured: the shadow at greatest eclipse as a straight
    // line (Besselian x, y and their rates per day, the penumbra's radius
    // l1, the axis's declination and Greenwich hour angle), within some
    // thousandths of an Earth radius over the hours the penumbra is on the
    // Earth: enough to tell a place that sees nothing of the eclipse.
    struct Sketch {
        bool valid = false;
        long double x = 0, y = 0, vx = 0, vy = 0, l1 = 0;
        long double sinD = 0, cosD = 1, mu = 0;
    } sketch;
};

// Meeus's figures alone for the syzygy of lunation `k`, where the Moon is
// near enough a node for an eclipse (its kind is then solar_partial or
// lunar_penumbral, its magnitude the partial or penumbral formula's, maybe
// negative): the candidates of eclipseAt. Its instant is the phase's (less
// the series' planetary terms, a minute or two at most) moved to greatest
// eclipse by ch. 54's terms.
std::optional<Eclipse> roughEclipse(std::int64_t lunation, PhaseKind kind);

// The eclipse at the New Moon (a solar one) or the Full Moon (a lunar one)
// of lunation `k`, or nothing. `kind` must be NewMoon or FullMoon.
std::optional<Eclipse> eclipseAt(std::int64_t lunation, PhaseKind kind);

// Every eclipse whose greatest instant, rounded to the minute, lies in
// [from, to), in time order.
template <typename F>
void forEachEclipse(std::int64_t fromMinute, std::int64_t toMinute, F&& f);
std::vector<Eclipse> eclipses(std::int64_t fromMinute, std::int64_t toMinute);

// Lunar contact instants in UT (Julian days): P1, U1, U2, greatest, U3, U4, P4.
// Contacts that do not happen are NaN.
struct LunarContacts {
    long double p1, u1, u2, greatest, u3, u4, p4;
};
LunarContacts lunarContacts(const Eclipse& e);

struct Place;

// A lunar eclipse from a place: the Moon above the horizon (its upper limb
// above the almanacs' horizon, 34' of refraction) for the whole eclipse, P1
// to P4, for part of it, or not at all; where it rises or sets during the
// eclipse, the instant (UT Julian days, NaN otherwise).
struct LunarEclipseSeen {
    enum class Visibility { None, Partly, Fully } visibility = Visibility::None;
    long double moonrise = 0;
    long double moonset = 0;
    long double altitudeAtGreatest = 0;  // the Moon's centre, degrees, with refraction's 34'
};
LunarEclipseSeen lunarEclipseSeen(const Eclipse& e, const Place& place);

// A solar eclipse from a place, from the topocentric Moon and Sun: whether
// the Moon covers part of the Sun there while the Sun is up, the local kind,
// the contacts (UT Julian days; C2 and C3 NaN unless total or annular there)
// whether or not the Sun is up at them, the greatest eclipse there, its
// magnitude (the share of the Sun's diameter covered) and obscuration (of
// its disc's area), and the Sun's altitude then. Where the Sun rises or
// sets during the eclipse, the instant, NaN otherwise.
struct SolarEclipseSeen {
    bool seen = false;  // some of the eclipse with the Sun's upper limb up
    // The Moon covers part of the Sun there, up or not; a place the shadow
    // reaches only with the Sun well below its horizon is told at once
    // (not seen, not happening, no contacts).
    bool happens = false;
    EclipseKind kind = EclipseKind::SolarPartial;
    long double c1 = 0, c2 = 0, greatest = 0, c3 = 0, c4 = 0;
    // C2 and C3 to a millisecond; whether the Sun's upper limb is up for
    // some of the central phase.
    bool centralSeen = false;
    long double magnitude = 0;
    long double obscuration = 0;
    long double sunAltitude = 0;  // degrees, geometric, of the Sun's centre at greatest
    long double sunAzimuth = 0;   // degrees from the north through the east
    long double sunrise = 0;
    long double sunset = 0;
};
SolarEclipseSeen solarEclipseSeen(const Eclipse& e, const Place& place);

}  // namespace ephemeris

#include "ephemeris/instants.h"
#include "ephemeris/sky.h"
#include "ephemeris/timescale.h"

namespace ephemeris {

template <typename F>
void forEachEclipse(std::int64_t fromMinute, std::int64_t toMinute, F&& f)
{
    if (toMinute <= fromMinute)
        return;
    const LunationRange range = lunationsAround(fromMinute, toMinute);
    // The range's ends in TT, each with Delta T there, which is what the
    // syzygies near that end see.
    const auto tt = [](std::int64_t minute) { return jdeFromUT(jdOfMinute(minute)); };
    const long double from = tt(fromMinute), to = tt(toMinute);
    for (std::int64_t k = range.first; k <= range.last; ++k)
        for (const PhaseKind kind : {NewMoon, FullMoon}) {
            // Greatest eclipse is within 0.6 days of the mean syzygy: only
            // the syzygies near the range are measured.
            const long double mean = meanPhaseJDE(k, kind);
            if (mean < from - 1 || mean >= to + 1)
                continue;
            if (const std::optional<Eclipse> e = eclipseAt(k, kind))
                if (e->minute >= fromMinute && e->minute < toMinute)
                    f(*e);
        }
}

}  // namespace ephemeris
