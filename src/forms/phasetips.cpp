#include "phasetips.h"

#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "platform/regional.h"
#include "runtime/constants.h"

#include <QCalendar>
#include <QDateTime>
#include <QRegularExpression>

#include <cstdlib>

namespace {

using constants::minutesPerDay;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The locale's short time format to the minute: some (C's) carry seconds,
// which an instant rounded to the minute does not have.
QString minuteFormat(const QLocale& locale)
{
    static const QRegularExpression seconds(QStringLiteral("[.:,]?s{1,2}([.,]z+)?"));
    return platform::withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)).remove(seconds);
}

QString timeText(std::int64_t minute, const QLocale& locale)
{
    const auto inDay = static_cast<int>(minute - floorDiv(minute, minutesPerDay) * minutesPerDay);
    return locale.toString(QTime(inDay / 60, inDay % 60), minuteFormat(locale));
}

}  // namespace

QString instantText(std::int64_t utMinute, int year, int month, const QLocale& locale,
                    const QTimeZone& zone)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(
        (utMinute - constants::unixEpochDay * minutesPerDay) * 60000, QTimeZone::utc());
    const int offset = zone.offsetFromUtc(utc);  // seconds, not always whole minutes (LMT)
    const std::int64_t local = floorDiv(utMinute * 60 + offset, 60);
    const calendar::CivilDate d =
        calendar::civilDateIn(floorDiv(local, minutesPerDay), year, month);
    const QCalendar reading(calendar::gridDayIsJulian(d.year, d.month, d.day)
                                ? QCalendar::System::Julian
                                : QCalendar::System::Gregorian);
    const QDate date(d.year, d.month, d.day, reading);
    QString abbreviation = zone.abbreviation(utc);
    // Windows names its zones in full ("W. Europe Standard Time") where the
    // IANA data has abbreviations; the offset is shorter and reads the same
    // in every language.
    if (abbreviation.isEmpty() || abbreviation.contains(u' ')) {
        const int minutes = std::abs(offset) / 60;
        abbreviation = QStringLiteral("UTC%1%2:%3")
                           .arg(QChar(offset < 0 ? u'-' : u'+'))
                           .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                           .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1, %2 %3 (%4 UT)")
        .arg(locale.toString(date, locale.dateFormat(QLocale::LongFormat), reading),
             timeText(local, locale), abbreviation, timeText(utMinute, locale));
}

QString phaseTipText(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                     const QLocale& locale, const QTimeZone& zone)
{
    if (boxText.isEmpty())
        return {};
    bool number = false;
    const int day = boxText.toInt(&number);
    const calendar::BoxInstants box = calendar::boxInstants(kind, year, month, number ? day : 0);
    const QString name = QString::fromLatin1(ephemeris::phaseNames(kind).name);
    QStringList lines;
    for (std::size_t k = 0; k < box.instants.size(); ++k) {
        const QString when = instantText(box.instants[k].minute, year, month, locale, zone);
        if (!box.beforeAfter)
            lines << name + QStringLiteral(": ") + when;
        else
            lines << name +
                         (k == 0 ? QStringLiteral(" before this month: ")
                                 : QStringLiteral(" after this month: ")) +
                         when;
    }
    // The box counts its day by the Moon at 12:00 UT; within minutes of
    // midnight that is the neighbouring day of the instant's own UT date.
    if (number && day > 0) {
        const ephemeris::PhaseInstant own = ephemeris::nearestPhase(
            kind, calendar::dayNumber(day, month, year) * minutesPerDay + minutesPerDay / 2);
        const std::int64_t utDay = floorDiv(own.minute, minutesPerDay);
        if (utDay != calendar::dayNumber(day, month, year)) {
            const calendar::CivilDate d = calendar::civilDateIn(utDay, year, month);
            const QCalendar reading(calendar::gridDayIsJulian(d.year, d.month, d.day)
                                        ? QCalendar::System::Julian
                                        : QCalendar::System::Gregorian);
            const QDate date(d.year, d.month, d.day, reading);
            lines << QStringLiteral("The box reads %1 because its days are counted by the Moon at "
                                    "12:00 UT; in UT this %2 falls on %3.")
                         .arg(boxText, name,
                              locale.toString(date, locale.dateFormat(QLocale::LongFormat),
                                              reading));
        }
    }
    return lines.join(u'\n');
}

QString PhaseTips::text(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                        const QLocale& locale)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The formats themselves: two locales may share a name, or a user change them.
    const Key key{kind,
                  year,
                  month,
                  boxText,
                  locale.name() + u'\n' + locale.dateFormat(QLocale::LongFormat) + u'\n' +
                      locale.timeFormat(QLocale::ShortFormat),
                  zone.id()};
    const int slot = kind - ephemeris::NewMoon;
    if (!filled_[slot] || !(last_[slot].key == key)) {
        last_[slot] = {key, phaseTipText(kind, year, month, boxText, locale, zone)};
        filled_[slot] = true;
        ++computed_;
    }
    return last_[slot].text;
}
