#include "phasetips.h"

#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "platform/regional.h"
#include "runtime/constants.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <cstdlib>

namespace {

using constants::minutesPerDay;

QString phaseName(ephemeris::PhaseKind kind)
{
    // The names the tooltips give, in the user's language.
    [[maybe_unused]] static const char* const names[] = {
        QT_TRANSLATE_NOOP("PhaseTips", "New Moon"), QT_TRANSLATE_NOOP("PhaseTips", "First Quarter"),
        QT_TRANSLATE_NOOP("PhaseTips", "Full Moon"),
        QT_TRANSLATE_NOOP("PhaseTips", "Last Quarter")};
    return QCoreApplication::translate("PhaseTips", ephemeris::phaseNames(kind).name);
}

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
    //: An instant: %1 the long date, %2 the local time, %3 the time zone's
    //: abbreviation, %4 the time in UT
    return QCoreApplication::translate("PhaseTips", "%1, %2 %3 (%4 UT)")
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
    const QString name = phaseName(kind);
    QStringList lines;
    for (std::size_t k = 0; k < box.instants.size(); ++k) {
        const QString when = instantText(box.instants[k].minute, year, month, locale, zone);
        //: A line of a phase box's tooltip: %1 the phase (Full Moon), %2 its instant
        if (!box.beforeAfter)
            lines << QCoreApplication::translate("PhaseTips", "%1: %2").arg(name, when);
        //: Where the month has no such phase: the one before it; %1 the phase, %2 its instant
        else if (k == 0)
            lines << QCoreApplication::translate("PhaseTips", "%1 before this month: %2")
                         .arg(name, when);
        //: Where the month has no such phase: the one after it; %1 the phase, %2 its instant
        else
            lines << QCoreApplication::translate("PhaseTips", "%1 after this month: %2")
                         .arg(name, when);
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
