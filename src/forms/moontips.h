// The Moon where the user is: the place the window assumes, and the days'
// tooltips with that day's moonrise and moonset in the user's own time.
#pragma once

#include "ephemeris/riseset.h"
#include "platform/skyplace.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>

namespace forms {

using platform::SkyPlace;

// Where the user is taken to be: the place kept in the settings store from
// the Location… dialog, else defaultSkyPlace().
std::optional<SkyPlace> chosenSkyPlace();

// "Moonrise 14:32, moonset 03:10 — Berlin": the rises and sets of the local
// day that month `month` of `year` calls `day`, in their order that day, in
// the locale's time format; a kind that does not happen that day reads "no
// moonrise" or "no moonset", after the others.
QString dayMoonText(int day, int month, int year, const SkyPlace& place, const QLocale& locale,
                    const QTimeZone& zone);

// The picture's tooltip: "The Moon from Berlin now: 23° up in the
// east-southeast (azimuth 112°), setting at 08:06", or "below the horizon
// ... rising at 14:44"; the next rise or set in the next two days, with its
// weekday when it is not today. `jdUT` is the instant, a Julian day in UT.
QString moonNowText(long double jdUT, const SkyPlace& place, const QLocale& locale,
                    const QTimeZone& zone);

// "east-southeast" for an azimuth in degrees from the north through the east.
QString compassPoint(double azimuthDegrees);

// How far to turn moon picture `picture` (1 to 28; drawn as seen from the
// north, north up, lit on the right while waxing) so that its lit side
// stands as the Moon's does in the sky from the place at `jdUT`: the bright
// limb's angle from the zenith (bright limb minus parallactic angle) less
// the picture's own. The picture is the day's, from its age at 12:00 UT,
// and is lit on its own side even when the Moon has passed New or Full
// Moon by the instant; the New and Full pictures take the sky's. Degrees,
// clockwise on the screen.
double seenFromPlaceTurn(long double jdUT, const SkyPlace& place, int picture);

// The instant the selected day is shown for in that view: its local day's
// upper transit of the Moon, or local noon on a day without one.
long double dayViewInstant(int day, int month, int year, const SkyPlace& place,
                           const QTimeZone& zone);

}  // namespace forms
