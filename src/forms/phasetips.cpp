#include "forms/phasetips.h"

#include "forms/moontips.h"
#include "forms/words.h"

#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/timescale.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/usertext.h"
#include "runtime/constants.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

using constants::minutesPerDay;

using platform::minuteFormat;

QString timeText(std::int64_t minute, const QLocale& locale)
{
    const auto inDay = static_cast<int>(minute - ephemeris::dayOfMinute(minute) * minutesPerDay);
    return locale.toString(QTime(inDay / 60, inDay % 60), minuteFormat(locale));
}

int zoneOffset(std::int64_t utMinute, const QTimeZone& zone)
{
    return zone.offsetFromUtc(platform::dateTimeOfMinute(utMinute));
}

// "CET", or the offset where the zone has no abbreviation.
QString zoneName(std::int64_t utMinute, const QTimeZone& zone)
{
    const QDateTime utc = platform::dateTimeOfMinute(utMinute);
    const int offset = zone.offsetFromUtc(utc);  // seconds, not always whole minutes (LMT)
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
    return abbreviation;
}

std::int64_t localMinute(std::int64_t utMinute, const QTimeZone& zone)
{
    return runtime::floorDiv(utMinute * 60 + zoneOffset(utMinute, zone), 60);
}

// "12:34 CET"
QString zoneTime(std::int64_t utMinute, const QLocale& locale, const QTimeZone& zone)
{
    return timeText(localMinute(utMinute, zone), locale) + u' ' + zoneName(utMinute, zone);
}

QString zoneTimeOf(long double jdUT, const QLocale& locale, const QTimeZone& zone)
{
    return zoneTime(ephemeris::roundedMinute(jdUT), locale, zone);
}

QString tip(const char* text) { return QCoreApplication::translate("PhaseTips", text); }

// The central phase where the user is, to the second, its length from the
// contacts as shown so that the three figures agree.
QString centralPhase(const ephemeris::SolarEclipseSeen& seen, const QLocale& locale,
                     const QTimeZone& zone)
{
    const auto local = [&](std::int64_t second) {
        const std::int64_t at = second + zoneOffset(runtime::floorDiv(second, 60), zone);
        const auto inDay = static_cast<int>(at - runtime::floorDiv(at, constants::secondsPerDay) *
                                                     constants::secondsPerDay);
        return locale.toString(QTime(inDay / 3600, inDay / 60 % 60, inDay % 60),
                               platform::secondFormat(locale));
    };
    const std::int64_t c2 = ephemeris::roundedSecond(seen.c2);
    const std::int64_t c3 = ephemeris::roundedSecond(seen.c3);
    const std::int64_t length = c3 - c2;
    QString duration;
    if (length < 60)
        //: A length of time under a minute: %1 its seconds
        duration = tip(QT_TRANSLATE_NOOP("PhaseTips", "%1 s")).arg(locale.toString(length));
    else
        //: A length of time: %1 its whole minutes, %2 the seconds left over
        duration = tip(QT_TRANSLATE_NOOP("PhaseTips", "%1 min %2 s"))
                       .arg(locale.toString(length / 60), locale.toString(length % 60));
    if (seen.kind == ephemeris::EclipseKind::SolarTotal)
        //: The total phase of a solar eclipse where the user is: %1 and %2 its start and end
        //: in local time to the second, %3 its length
        return tip(QT_TRANSLATE_NOOP("PhaseTips", "Totality %1\u2013%2 (%3)"))
            .arg(local(c2), local(c3), duration);
    //: The annular phase of a solar eclipse where the user is: %1 and %2 its start and end
    //: in local time to the second, %3 its length
    return tip(QT_TRANSLATE_NOOP("PhaseTips", "Annularity %1\u2013%2 (%3)"))
        .arg(local(c2), local(c3), duration);
}

// What a solar eclipse is where the user is: "Partial", "Total", ...
QString localKind(ephemeris::EclipseKind kind)
{
    const auto seen = [](const char* text) {
        return QCoreApplication::translate("EclipseSeen", text);
    };
    switch (kind) {
    case ephemeris::EclipseKind::SolarPartial:
        //: A solar eclipse as seen from one place: partial, annular, total
        return seen(QT_TRANSLATE_NOOP("EclipseSeen", "Partial"));
    case ephemeris::EclipseKind::SolarAnnular:
        return seen(QT_TRANSLATE_NOOP("EclipseSeen", "Annular"));
    case ephemeris::EclipseKind::SolarTotal:
        return seen(QT_TRANSLATE_NOOP("EclipseSeen", "Total"));
    case ephemeris::EclipseKind::SolarHybrid:
        return seen(QT_TRANSLATE_NOOP("EclipseSeen", "Hybrid"));
    default:
        return eclipseName(kind);
    }
}

QString eclipseNote(const ephemeris::Eclipse& e, const QLocale& locale, const QTimeZone& zone,
                    const platform::SkyPlace* place)
{
    //: An eclipse and the local time of its greatest phase
    QString text = u'\n' + tip(QT_TRANSLATE_NOOP("PhaseTips", "%1, greatest %2"))
                               .arg(eclipseName(e.kind), zoneTime(e.minute, locale, zone));
    if (!place)
        return text;
    const QString name = platform::isolated(place->name);
    if (ephemeris::isLunar(e.kind)) {
        const ephemeris::LunarEclipseSeen seen = ephemeris::lunarEclipseSeen(e, place->place);
        switch (seen.visibility) {
        case ephemeris::LunarEclipseSeen::Visibility::None:
            //: %1 the user's place (Berlin)
            return text + u'\n' +
                   tip(QT_TRANSLATE_NOOP("PhaseTips",
                                         "Not visible from %1 (the Moon is below the horizon)"))
                       .arg(name);
        case ephemeris::LunarEclipseSeen::Visibility::Fully:
            return text + u'\n' + tip(QT_TRANSLATE_NOOP("PhaseTips", "Visible from %1")).arg(name);
        case ephemeris::LunarEclipseSeen::Visibility::Partly:
            break;
        }
        text += u'\n' + tip(QT_TRANSLATE_NOOP("PhaseTips", "Partly visible from %1")).arg(name);
        QStringList when;
        if (!std::isnan(seen.moonrise))
            when << tip(QT_TRANSLATE_NOOP("PhaseTips", "the Moon rises at %1"))
                        .arg(zoneTimeOf(seen.moonrise, locale, zone));
        if (!std::isnan(seen.moonset))
            when << tip(QT_TRANSLATE_NOOP("PhaseTips", "the Moon sets at %1"))
                        .arg(zoneTimeOf(seen.moonset, locale, zone));
        return when.isEmpty() ? text
                              : text + QStringLiteral(" (%1)").arg(when.join(QStringLiteral(", ")));
    }
    const ephemeris::SolarEclipseSeen seen = ephemeris::solarEclipseSeen(e, place->place);
    if (!seen.seen)
        return text + u'\n' + tip(QT_TRANSLATE_NOOP("PhaseTips", "Not visible from %1")).arg(name);
    //: The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its
    //: start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage
    //: with its sign as the user's locale writes it (85%, 85 %, %85), %7 the Sun's
    //: altitude in degrees, %8 a point of the compass (southeast)
    text += u'\n' +
            tip(QT_TRANSLATE_NOOP("PhaseTips", "%1 from %2, %3 to %4, greatest %5\n%6 of the Sun "
                                               "covered, the Sun %7\u00b0 high in the %8"))
                .arg(localKind(seen.kind), name, zoneTimeOf(seen.c1, locale, zone),
                     zoneTimeOf(seen.c4, locale, zone), zoneTimeOf(seen.greatest, locale, zone),
                     platform::percentText(std::lround(seen.obscuration * 100), locale),
                     locale.toString(static_cast<int>(std::lround(seen.sunAltitude))),
                     compassPoint(static_cast<double>(seen.sunAzimuth)));
    if (seen.centralSeen)
        text += u'\n' + centralPhase(seen, locale, zone);
    if (!std::isnan(seen.sunrise))
        text += u'\n' +
                tip(QT_TRANSLATE_NOOP("PhaseTips", "The Sun rises at %1, after the eclipse begins"))
                    .arg(zoneTimeOf(seen.sunrise, locale, zone));
    if (!std::isnan(seen.sunset))
        text += u'\n' +
                tip(QT_TRANSLATE_NOOP("PhaseTips", "The Sun sets at %1, before the eclipse ends"))
                    .arg(zoneTimeOf(seen.sunset, locale, zone));
    return text;
}

QString fullMoonNote(const ephemeris::PhaseInstant& full, const QLocale& locale,
                     const QTimeZone& zone)
{
    QString text;
    const ephemeris::FullMoonSize size = ephemeris::fullMoonSize(full);
    const QString km = locale.toString(static_cast<qlonglong>(std::llround(size.distanceKm)));
    if (size.size == ephemeris::MoonSize::Supermoon)
        //: %1 the Moon's distance in km
        text += u'\n' +
                tip(QT_TRANSLATE_NOOP("PhaseTips", "A supermoon, %1 km from the Earth")).arg(km);
    else if (size.size == ephemeris::MoonSize::Micromoon)
        text += u'\n' +
                tip(QT_TRANSLATE_NOOP("PhaseTips", "A micromoon, %1 km from the Earth")).arg(km);
    const bool inUT = calendar::isBlueMoon(full);
    const bool inZone = calendar::isBlueMoon(
        full, [&](std::int64_t utMinute) { return localMinute(utMinute, zone); });
    if (inUT && inZone)
        text += u'\n' +
                tip(QT_TRANSLATE_NOOP("PhaseTips", "A blue moon, the month's second Full Moon"));
    else if (inUT)
        text +=
            u'\n' + tip(QT_TRANSLATE_NOOP("PhaseTips", "A blue moon in UT, the month's second "
                                                       "Full Moon there (not in your time zone)"));
    else if (inZone)
        text +=
            u'\n' + tip(QT_TRANSLATE_NOOP("PhaseTips", "A blue moon in your time zone, the month's "
                                                       "second Full Moon there (not in UT)"));
    return text;
}

QString notesOf(const ephemeris::PhaseInstant& p, const QLocale& locale, const QTimeZone& zone,
                const platform::SkyPlace* place)
{
    if (p.kind != ephemeris::NewMoon && p.kind != ephemeris::FullMoon)
        return {};
    QString text;
    if (const std::optional<ephemeris::Eclipse> e = ephemeris::eclipseAt(p.lunation, p.kind))
        text += eclipseNote(*e, locale, zone, place);
    if (p.kind == ephemeris::FullMoon)
        text += fullMoonNote(p, locale, zone);
    return text;
}

}  // namespace

LocalInstant localInstant(std::int64_t utMinute, int year, int month, const QLocale& locale,
                          const QTimeZone& zone)
{
    const std::int64_t local = localMinute(utMinute, zone);
    const calendar::CivilDate d = calendar::civilDateIn(ephemeris::dayOfMinute(local), year, month);
    const QCalendar reading(calendar::gridDayIsJulian(d.year, d.month, d.day)
                                ? QCalendar::System::Julian
                                : QCalendar::System::Gregorian);
    const QDate date(d.year, d.month, d.day, reading);
    return {local, timeText(local, locale), zoneName(utMinute, zone),
            locale.toString(date, locale.dateFormat(QLocale::LongFormat), reading)};
}

QString instantText(std::int64_t utMinute, int year, int month, const QLocale& locale,
                    const QTimeZone& zone)
{
    const LocalInstant local = localInstant(utMinute, year, month, locale, zone);
    //: An instant: %1 the long date, %2 the local time, %3 the time zone's
    //: abbreviation, %4 the time in UT
    return QCoreApplication::translate("PhaseTips", "%1, %2 %3 (%4 UT)")
        .arg(local.date, local.time, local.zone, timeText(utMinute, locale));
}

QString phaseTitle(ephemeris::PhaseKind kind) { return phaseName(kind); }

QString eclipseText(const ephemeris::Eclipse& e, const QLocale& locale, const QTimeZone& zone,
                    const platform::SkyPlace* place)
{
    return eclipseNote(e, locale, zone, place).mid(1);
}

const std::vector<EclipseDays::DayEclipse>& EclipseDays::of(int year, int month)
{
    if (year != year_ || month != month_) {
        year_ = year;
        month_ = month;
        days_.clear();
        const calendar::DaySpan span = calendar::monthSpan(year, month);
        for (const ephemeris::Eclipse& e :
             ephemeris::eclipses(span.first * minutesPerDay, span.end * minutesPerDay)) {
            const std::int64_t number = ephemeris::dayOfMinute(e.minute);
            const calendar::CivilDate d = calendar::civilDateIn(number, year, month);
            if (d.year == year && d.month == month)
                days_.push_back({d.day, e});
        }
    }
    return days_;
}

bool EclipseDays::marked(int year, int month, int day)
{
    for (const DayEclipse& d : of(year, month))
        if (d.day == day)
            return true;
    return false;
}

QString EclipseDays::text(int year, int month, int day, const QLocale& locale,
                          const platform::SkyPlace* place)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QStringList lines;
    for (const DayEclipse& d : of(year, month))
        if (d.day == day)
            lines << eclipseText(d.eclipse, locale, zone, place);
    return lines.join(u'\n');
}

QString phaseTipText(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                     const QLocale& locale, const QTimeZone& zone, const platform::SkyPlace* place,
                     bool localDays)
{
    if (boxText.isEmpty())
        return {};
    bool number = false;
    const int day = boxText.toInt(&number);
    const calendar::BoxInstants box = calendar::boxInstants(kind, year, month, number ? day : 0);
    const QString name = phaseName(kind);
    QStringList lines;
    for (std::size_t k = 0; k < box.instants.size(); ++k) {
        const QString when = instantText(box.instants[k].minute, year, month, locale, zone) +
                             notesOf(box.instants[k], locale, zone, place);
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
    // The box counts its day by the Moon at 12:00 UT; within minutes of
    // midnight that is the neighbouring day of the instant's own UT date.
    if (number && day > 0 && !localDays) {
        const ephemeris::PhaseInstant own = ephemeris::nearestPhase(
            kind, calendar::dayNumber(day, month, year) * minutesPerDay + minutesPerDay / 2);
        const std::int64_t utDay = ephemeris::dayOfMinute(own.minute);
        if (utDay != calendar::dayNumber(day, month, year)) {
            const calendar::CivilDate d = calendar::civilDateIn(utDay, year, month);
            const QCalendar reading(calendar::gridDayIsJulian(d.year, d.month, d.day)
                                        ? QCalendar::System::Julian
                                        : QCalendar::System::Gregorian);
            const QDate date(d.year, d.month, d.day, reading);
            //: Under a phase box's tip where its day is not its instant's UT date: %1 the
            //: box's day, %2 the phase (Full Moon), %3 the long date of the instant in UT,
            //: %4 noon as the user's locale writes a time (12:00, 12:00 PM)
            lines << tip(QT_TRANSLATE_NOOP("PhaseTips",
                                           "The box reads %1 because its days are counted by the "
                                           "Moon at %4 UT; in UT this %2 falls on %3."))
                         .arg(
                             boxText, name,
                             locale.toString(date, locale.dateFormat(QLocale::LongFormat), reading),
                             timeText(minutesPerDay / 2, locale));
        }
    }
    return lines.join(u'\n');
}

QString phaseInstantTip(const ephemeris::PhaseInstant& phase, const QLocale& locale,
                        const QTimeZone& zone, const platform::SkyPlace* place)
{
    const calendar::CivilDate d = calendar::civilDate(ephemeris::dayOfMinute(phase.minute));
    return QCoreApplication::translate("PhaseTips", "%1: %2")
        .arg(phaseName(phase.kind), instantText(phase.minute, d.year, d.month, locale, zone) +
                                        notesOf(phase, locale, zone, place));
}

QString PhaseTips::text(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                        const QLocale& locale, const platform::SkyPlace* place, bool localDays)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The formats themselves: two locales may share a name, or a user change them.
    const Key key{kind,
                  year,
                  month,
                  boxText,
                  locale.name() + u'\n' + locale.dateFormat(QLocale::LongFormat) + u'\n' +
                      locale.timeFormat(QLocale::ShortFormat),
                  zone.id(),
                  place ? QStringLiteral("%1\n%2\n%3")
                              .arg(place->name)
                              .arg(static_cast<double>(place->place.latitudeDegrees), 0, 'g', 17)
                              .arg(static_cast<double>(place->place.longitudeDegrees), 0, 'g', 17)
                        : QString(),
                  localDays};
    const int slot = kind - ephemeris::NewMoon;
    if (!filled_[slot] || !(last_[slot].key == key)) {
        last_[slot] = {key,
                       phaseTipText(kind, year, month, boxText, locale, zone, place, localDays)};
        filled_[slot] = true;
        ++computed_;
    }
    return last_[slot].text;
}

}  // namespace forms
