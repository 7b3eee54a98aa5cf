#include "moontips.h"

#include "platform/regional.h"
#include "calendar/calendar.h"
#include "ephemeris/instants.h"
#include "places/zoneplace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

using constants::minutesPerDay;

using constants::secondsPerDay;
using constants::unixEpochDay;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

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

QString minuteFormat(const QLocale& locale)
{
    static const QRegularExpression seconds(QStringLiteral("[.:,]?s{1,2}([.,]z+)?"));
    return platform::withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)).remove(seconds);
}

}  // namespace

std::optional<SkyPlace> zoneSkyPlace(const QByteArray& zoneId)
{
    const QString shipped =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/zoneinfo/zone1970.tab")
            : QString();
    auto found = places::defaultPlace(zoneId.toStdString(), shipped.toStdString());
    if (!found && QCoreApplication::instance())
        found = places::zonePlaceFromFiles(
            {(QCoreApplication::applicationDirPath() + QStringLiteral("/zoneinfo/zone.tab"))
                 .toStdString()},
            zoneId.toStdString());
    if (!found)
        return std::nullopt;
    return SkyPlace{QString::fromStdString(found->name),
                    {ephemeris::radiansFromDegrees(found->latitude),
                     ephemeris::radiansFromDegrees(found->longitude), 0}};
}

std::optional<SkyPlace> defaultSkyPlace() { return zoneSkyPlace(QTimeZone::systemTimeZoneId()); }

QString dayMoonText(int day, int month, int year, const SkyPlace& place, const QLocale& locale,
                    const QTimeZone& zone)
{
    const std::int64_t dayNumber = calendar::dayNumber(day, month, year);
    const std::int64_t from = localMidnight(zone, dayNumber);
    const std::int64_t to = localMidnight(zone, dayNumber + 1);
    const auto jdOf = [](long double second) { return second / secondsPerDay - 0.5L; };
    // Events are named to the minute: those that round into the day.
    const auto events = ephemeris::moonEvents(place.place, jdOf(from - 30.0L), jdOf(to - 30.0L));
    QStringList parts;
    bool rise = false, set = false;
    const QString format = minuteFormat(locale);
    for (const ephemeris::MoonEvent& e : events) {
        if (e.kind == ephemeris::MoonEventKind::Transit)
            continue;
        const auto utMinute =
            static_cast<std::int64_t>(std::floor((e.jdUT + 0.5L) * minutesPerDay + 0.5L));
        const std::int64_t localSecond = utMinute * 60 + offsetAt(zone, utMinute * 60);
        const auto inDay = static_cast<int>(floorDiv(localSecond, 60) -
                                            floorDiv(localSecond, secondsPerDay) * minutesPerDay);
        const bool isRise = e.kind == ephemeris::MoonEventKind::Rise;
        (isRise ? rise : set) = true;
        parts << QStringLiteral("%1 %2").arg(
            isRise ? QStringLiteral("moonrise") : QStringLiteral("moonset"),
            locale.toString(QTime(inDay / 60, inDay % 60), format));
    }
    if (!rise)
        parts << QStringLiteral("no moonrise");
    if (!set)
        parts << QStringLiteral("no moonset");
    QString text = parts.join(QStringLiteral(", "));
    text[0] = text[0].toUpper();
    return text + QStringLiteral(" \u2014 ") + place.name;
}

QString compassPoint(double azimuthDegrees)
{
    static const char* const points[] = {
        "north", "north-northeast", "northeast", "east-northeast",
        "east",  "east-southeast",  "southeast", "south-southeast",
        "south", "south-southwest", "southwest", "west-southwest",
        "west",  "west-northwest",  "northwest", "north-northwest",
    };
    const int index = static_cast<int>(std::floor(azimuthDegrees / 22.5 + 0.5));
    return QString::fromLatin1(points[((index % 16) + 16) % 16]);
}

QString moonNowText(long double jdUT, const SkyPlace& place, const QLocale& locale,
                    const QTimeZone& zone)
{
    const ephemeris::MoonInSky now = ephemeris::moonInSky(jdUT, place.place);
    // As the almanacs count the Moon up: its top above the -34' line.
    const long double top = now.horizontal.altitude + now.semidiameter;
    const bool up = top > ephemeris::moonHorizonAltitude;
    const double altitude =
        static_cast<double>(ephemeris::degreesFromRadians(now.horizontal.altitude));
    const double azimuth =
        static_cast<double>(ephemeris::degreesFromRadians(now.horizontal.azimuth));
    const QString degree = QString(QChar(0x00B0));
    QString text = QStringLiteral("The Moon from %1 now: ").arg(place.name);
    const QString where =
        QStringLiteral("%1 (azimuth %2%3)")
            .arg(compassPoint(azimuth), locale.toString(std::lround(azimuth) % 360), degree);
    if (up)
        text += QStringLiteral("%1%2 up in the %3")
                    .arg(locale.toString(std::lround(altitude)), degree, where);
    else
        text += QStringLiteral("below the horizon, %1%2 down in the %3")
                    .arg(locale.toString(std::lround(-altitude)), degree, where);
    for (const ephemeris::MoonEvent& e : ephemeris::moonEvents(place.place, jdUT, jdUT + 2.0L)) {
        if (e.kind == ephemeris::MoonEventKind::Transit)
            continue;
        const auto utMinute =
            static_cast<std::int64_t>(std::floor((e.jdUT + 0.5L) * minutesPerDay + 0.5L));
        const QDateTime local =
            QDateTime::fromMSecsSinceEpoch((utMinute - unixEpochDay * minutesPerDay) * 60000, zone);
        const auto nowMinute =
            static_cast<std::int64_t>(std::floor((jdUT + 0.5L) * minutesPerDay + 0.5L));
        const QDateTime today = QDateTime::fromMSecsSinceEpoch(
            (nowMinute - unixEpochDay * minutesPerDay) * 60000, zone);
        const QString time = locale.toString(local.time(), minuteFormat(locale));
        const QString when =
            local.date() == today.date()
                ? QStringLiteral("at %1").arg(time)
                : QStringLiteral("on %1 at %2").arg(locale.dayName(local.date().dayOfWeek()), time);
        text += QStringLiteral(", %1 %2").arg(e.kind == ephemeris::MoonEventKind::Rise
                                                  ? QStringLiteral("rising")
                                                  : QStringLiteral("setting"),
                                              when);
        break;
    }
    return text;
}

double seenFromPlaceTurn(long double jdUT, const SkyPlace& place)
{
    const ephemeris::MoonInSky s = ephemeris::moonInSky(jdUT, place.place);
    // Waxing while the Moon is less than half a turn east of the Sun.
    long double elongation = s.moon.apparent.longitude - s.sun.apparent.longitude;
    if (elongation < 0)
        elongation += 2 * constants::pi;
    const double pictureLimb = elongation < constants::pi ? 270.0 : 90.0;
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
    const auto jdOf = [](long double second) { return second / secondsPerDay - 0.5L; };
    for (const ephemeris::MoonEvent& e : ephemeris::moonEvents(place.place, jdOf(from), jdOf(to)))
        if (e.kind == ephemeris::MoonEventKind::Transit)
            return e.jdUT;
    return jdOf((from + to) / 2.0L);
}
