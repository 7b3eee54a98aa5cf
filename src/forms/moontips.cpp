#include "forms/moontips.h"

#include "platform/regional.h"
#include "platform/settings.h"
#include "platform/usertext.h"
#include "calendar/calendar.h"
#include "ephemeris/instants.h"
#include "ephemeris/timescale.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <vector>

namespace forms {

namespace {

using constants::minutesPerDay;

using constants::secondsPerDay;
using constants::unixEpochDay;

// The zone's offset from UT in seconds at the UT second `second` (counted
// from 00:00 of day number 0).
int offsetAt(const QTimeZone& zone, std::int64_t second)
{
    const qint64 ms = (second - unixEpochDay * secondsPerDay) * 1000;
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

// The UT second at which the local day `dayNumber` begins.
std::int64_t localMidnight(const QTimeZone& zone, std::int64_t dayNumber)
{
    const std::int64_t local = dayNumber * secondsPerDay;
    const std::int64_t guess = local - offsetAt(zone, local);
    return local - offsetAt(zone, guess);
}

// The Julian date of a UT second, counted as the minutes are.
long double jdOf(long double second) { return second / secondsPerDay - 0.5L; }

using platform::minuteFormat;

QString tip(const char* text) { return QCoreApplication::translate("MoonTips", text); }

}  // namespace

std::optional<SkyPlace> chosenSkyPlace()
{
    if (std::optional<SkyPlace> kept = platform::settings().place())
        return kept;
    return platform::defaultSkyPlace();
}

QString dayMoonText(int day, int month, int year, const SkyPlace& place, const QLocale& locale,
                    const QTimeZone& zone)
{
    const std::int64_t dayNumber = calendar::dayNumber(day, month, year);
    const std::int64_t from = localMidnight(zone, dayNumber);
    const std::int64_t to = localMidnight(zone, dayNumber + 1);
    // Events are named to the minute: those that round into the day.
    const auto events = ephemeris::moonEvents(place.place, jdOf(from - 30.0L), jdOf(to - 30.0L));
    QStringList parts;
    bool rise = false, set = false;
    const QString format = minuteFormat(locale);
    for (const ephemeris::MoonEvent& e : events) {
        if (e.kind == ephemeris::MoonEventKind::Transit)
            continue;
        const std::int64_t utMinute = ephemeris::roundedMinute(e.jdUT);
        const std::int64_t localSecond = utMinute * 60 + offsetAt(zone, utMinute * 60);
        const auto inDay =
            static_cast<int>(runtime::floorDiv(localSecond, 60) -
                             runtime::floorDiv(localSecond, secondsPerDay) * minutesPerDay);
        const bool isRise = e.kind == ephemeris::MoonEventKind::Rise;
        (isRise ? rise : set) = true;
        const QString time = locale.toString(QTime(inDay / 60, inDay % 60), format);
        //: In a day's tooltip, %1 the local time; the tip's first item begins with a capital
        parts << (isRise ? tip(QT_TRANSLATE_NOOP("MoonTips", "moonrise %1"))
                         : tip(QT_TRANSLATE_NOOP("MoonTips", "moonset %1")))
                     .arg(time);
    }
    //: In a day's tooltip, a day on which the Moon does not rise (or set)
    if (!rise)
        parts << tip(QT_TRANSLATE_NOOP("MoonTips", "no moonrise"));
    if (!set)
        parts << tip(QT_TRANSLATE_NOOP("MoonTips", "no moonset"));
    QString text = parts.first();
    for (qsizetype k = 1; k < parts.size(); ++k)
        //: Joins the items of a day's tooltip: %1 those before, %2 the next
        text = tip(QT_TRANSLATE_NOOP("MoonTips", "%1, %2")).arg(text, parts[k]);
    text[0] = text[0].toUpper();
    //: A day's tooltip: %1 its moonrise and moonset, %2 the place they are seen from (Berlin)
    return tip(QT_TRANSLATE_NOOP("MoonTips", "%1 \u2014 %2"))
        .arg(text, platform::isolated(place.name));
}

QString compassPoint(double azimuthDegrees)
{
    //: A point of the compass where the Sun or the Moon stands, after "in the" in English
    static const char* const points[] = {
        QT_TRANSLATE_NOOP("Compass", "north"),     QT_TRANSLATE_NOOP("Compass", "north-northeast"),
        QT_TRANSLATE_NOOP("Compass", "northeast"), QT_TRANSLATE_NOOP("Compass", "east-northeast"),
        QT_TRANSLATE_NOOP("Compass", "east"),      QT_TRANSLATE_NOOP("Compass", "east-southeast"),
        QT_TRANSLATE_NOOP("Compass", "southeast"), QT_TRANSLATE_NOOP("Compass", "south-southeast"),
        QT_TRANSLATE_NOOP("Compass", "south"),     QT_TRANSLATE_NOOP("Compass", "south-southwest"),
        QT_TRANSLATE_NOOP("Compass", "southwest"), QT_TRANSLATE_NOOP("Compass", "west-southwest"),
        QT_TRANSLATE_NOOP("Compass", "west"),      QT_TRANSLATE_NOOP("Compass", "west-northwest"),
        QT_TRANSLATE_NOOP("Compass", "northwest"), QT_TRANSLATE_NOOP("Compass", "north-northwest")};
    // The point of the whole degree, as a number beside it reads.
    const long whole = std::lround(azimuthDegrees);
    const int index = static_cast<int>(std::floor(static_cast<double>(whole) / 22.5 + 0.5));
    return QCoreApplication::translate("Compass", points[((index % 16) + 16) % 16]);
}

QString moonNowText(long double jdUT, const SkyPlace& place, const QLocale& locale,
                    const QTimeZone& zone)
{
    const ephemeris::MoonInSky now = ephemeris::moonInSky(jdUT, place.place);
    // As the almanacs count the Moon up: its top above the -34' line.
    const long double top = now.horizontal.altitude + now.semidiameter;
    const bool up = top > ephemeris::moonHorizonAltitude;
    // The altitude as seen, with the air's lift that rule allows for: the
    // centre is above -0.3 degrees while the top is up and below it when
    // down, so the whole degrees shown never contradict the word.
    const double altitude = static_cast<double>(ephemeris::degreesFromRadians(
        now.horizontal.altitude + ephemeris::atmosphericRefraction(now.horizontal.altitude)));
    // One whole degree for the number and the point of the compass.
    const long wholeAzimuth =
        std::lround(static_cast<double>(ephemeris::degreesFromRadians(now.horizontal.azimuth))) %
        360;
    const auto azimuth = static_cast<double>(wholeAzimuth);
    const QString degrees = locale.toString(std::lround(up ? altitude : -altitude));
    const QString bearing = locale.toString(wholeAzimuth);
    //: The picture's tooltip: %1 the place, %2 the Moon's altitude in degrees, %3 a point
    //: of the compass (east-southeast), %4 the azimuth in degrees
    QString text =
        (up ? tip(QT_TRANSLATE_NOOP(
                  "MoonTips", "The Moon from %1 now: %2\u00b0 up in the %3 (azimuth %4\u00b0)"))
            //: The same, the Moon below the horizon: %2 degrees below it
            : tip(QT_TRANSLATE_NOOP("MoonTips", "The Moon from %1 now: below the horizon, "
                                                "%2\u00b0 down in the %3 (azimuth %4\u00b0)")))
            .arg(platform::isolated(place.name), degrees, compassPoint(azimuth), bearing);
    for (const ephemeris::MoonEvent& e : ephemeris::moonEvents(place.place, jdUT, jdUT + 2.0L)) {
        if (e.kind == ephemeris::MoonEventKind::Transit)
            continue;
        const QDateTime local =
            platform::dateTimeOfMinute(ephemeris::roundedMinute(e.jdUT)).toTimeZone(zone);
        const QDateTime today =
            platform::dateTimeOfMinute(ephemeris::roundedMinute(jdUT)).toTimeZone(zone);
        const QString time = locale.toString(local.time(), minuteFormat(locale));
        const bool rises = e.kind == ephemeris::MoonEventKind::Rise;
        if (local.date() == today.date())
            //: After the Moon's place now (%1): its next rise today, %2 the local time
            text = (rises ? tip(QT_TRANSLATE_NOOP("MoonTips", "%1, rising at %2"))
                          //: After the Moon's place now (%1): its next set today, %2 the local time
                          : tip(QT_TRANSLATE_NOOP("MoonTips", "%1, setting at %2")))
                       .arg(text, time);
        else
            //: After the Moon's place now (%1): its next rise, %2 the weekday, %3 the local time
            text =
                (rises
                     ? tip(QT_TRANSLATE_NOOP("MoonTips", "%1, rising on %2 at %3"))
                     //: After the Moon's place now (%1): its next set, %2 the weekday, %3 the time
                     : tip(QT_TRANSLATE_NOOP("MoonTips", "%1, setting on %2 at %3")))
                    .arg(text, locale.dayName(local.date().dayOfWeek()), time);
        break;
    }
    return text;
}

double seenFromPlaceTurn(long double jdUT, const SkyPlace& place, int picture)
{
    const ephemeris::MoonInSky s = ephemeris::moonInSky(jdUT, place.place);
    double pictureLimb;
    if (picture >= 2 && picture <= 14) {
        pictureLimb = 270.0;
    } else if (picture >= 16 && picture <= 28) {
        pictureLimb = 90.0;
    } else {
        // The New and Full Moon pictures have no lit side to match: turned
        // as the sky's phase is, waxing while the Moon is less than half a
        // turn east of the Sun, so that their disc's north stays near up.
        long double elongation = s.moon.apparent.longitude - s.sun.apparent.longitude;
        if (elongation < 0)
            elongation += constants::twoPi;
        pictureLimb = elongation < constants::pi ? 270.0 : 90.0;
    }
    const double sky = static_cast<double>(ephemeris::degreesFromRadians(s.litSideFromZenith));
    // Position angles count counterclockwise on the sky (north through
    // east, east on the left); the screen turns clockwise.
    double turn = -(sky - pictureLimb);
    turn -= 360.0 * std::floor(turn / 360.0);
    return turn;
}

long double dayViewInstant(int day, int month, int year, const SkyPlace& place,
                           const QTimeZone& zone)
{
    const std::int64_t dayNumber = calendar::dayNumber(day, month, year);
    const std::int64_t from = localMidnight(zone, dayNumber);
    const std::int64_t to = localMidnight(zone, dayNumber + 1);
    for (const ephemeris::MoonEvent& e : ephemeris::moonEvents(place.place, jdOf(from), jdOf(to)))
        if (e.kind == ephemeris::MoonEventKind::Transit)
            return e.jdUT;
    return jdOf((from + to) / 2.0L);
}

}  // namespace forms
