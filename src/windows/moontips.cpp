#include "moontips.h"

#include "controls/regional.h"
#include "ephemeris/instants.h"
#include "places/zoneplace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

using ephemeris::minutesPerDay;

constexpr std::int64_t unixEpochDay = 2440588;  // 1 January 1970

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The zone's offset from UT in seconds at the UT second `second` (counted
// from 00:00 of day number 0).
int offsetAt(const QTimeZone& zone, std::int64_t second)
{
    const qint64 ms = (second - unixEpochDay * 86400) * 1000;
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

// The UT second at which the local day `dayNumber` begins.
std::int64_t localMidnight(const QTimeZone& zone, std::int64_t dayNumber)
{
    const std::int64_t local = dayNumber * 86400;
    const std::int64_t guess = local - offsetAt(zone, local);
    return local - offsetAt(zone, guess);
}

QString minuteFormat(const QLocale& locale)
{
    static const QRegularExpression seconds(QStringLiteral("[.:,]?s{1,2}([.,]z+)?"));
    return controls::withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)).remove(seconds);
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
    const std::int64_t dayNumber = ephemeris::dayNumber(day, month, year);
    const std::int64_t from = localMidnight(zone, dayNumber);
    const std::int64_t to = localMidnight(zone, dayNumber + 1);
    const auto jdOf = [](long double second) { return second / 86400.0L - 0.5L; };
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
                                            floorDiv(localSecond, 86400) * minutesPerDay);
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
