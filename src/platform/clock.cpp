#include "platform/clock.h"

#include "ephemeris/timescale.h"
#include "runtime/constants.h"

#include <QTimeZone>

namespace platform {

runtime::DateTime systemClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {{d.year(), static_cast<std::uint16_t>(d.month()), static_cast<std::uint16_t>(d.day())},
            t.hour(),
            t.minute(),
            t.second()};
}

QDateTime dateTimeOfMinute(std::int64_t utMinute)
{
    return QDateTime::fromSecsSinceEpoch((utMinute - constants::unixEpochMinute) * 60,
                                         QTimeZone::utc());
}

std::int64_t minuteOf(const QDateTime& instant)
{
    return runtime::floorDiv(instant.toSecsSinceEpoch(), 60) + constants::unixEpochMinute;
}

long double julianDateOf(const QDateTime& instant)
{
    return ephemeris::jdOfUnixMilliseconds(instant.toMSecsSinceEpoch());
}

std::int64_t localOffsetMinutes(std::int64_t utMinute)
{
    return runtime::floorDiv(dateTimeOfMinute(utMinute).toLocalTime().offsetFromUtc(), 60);
}

QString minuteText(std::int64_t utMinute)
{
    return dateTimeOfMinute(utMinute).toString(QStringLiteral("yyyy-MM-ddTHH:mm")) + u'Z';
}

std::optional<std::int64_t> readMinuteText(const QString& text)
{
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid() || !text.endsWith(u'Z'))
        return std::nullopt;
    return minuteOf(at);
}

}  // namespace platform
