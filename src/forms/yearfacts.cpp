#include "forms/yearfacts.h"

#include "forms/Calunit.h"
#include "forms/phasetips.h"
#include "platform/language.h"

#include "calendar/boxes.h"
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/instants.h"
#include "places/coordinates.h"
#include "platform/settings.h"
#include "platform/usertext.h"
#include "runtime/constants.h"
#include "runtime/runtime.h"

#include <QCoreApplication>
#include <QDateTime>

#include <map>
#include <vector>

namespace forms {

namespace {

using constants::minutesPerDay;

using runtime::floorDiv;

QString text(const char* source) { return QCoreApplication::translate("YearPage", source); }

// seenFromPlaceTurn turns a window's picture by the side it is lit on: the
// First Quarter's is lit on the right, as a waxing Moon is drawn here, the
// Last Quarter's on the left.
constexpr int litOnTheRight = 8;
constexpr int litOnTheLeft = 22;

yearpage::Phase pagePhase(ephemeris::PhaseKind kind)
{
    switch (kind) {
    case ephemeris::NewMoon:
        return yearpage::Phase::New;
    case ephemeris::FirstQuarter:
        return yearpage::Phase::FirstQuarter;
    case ephemeris::FullMoon:
        return yearpage::Phase::Full;
    case ephemeris::LastQuarter:
        break;
    }
    return yearpage::Phase::LastQuarter;
}

// Whole minutes east of UT at a UT minute, as a clock in the zone reads it.
int offsetMinutes(const QTimeZone& zone, std::int64_t utMinute)
{
    const int seconds = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(
        (utMinute - constants::unixEpochDay * minutesPerDay) * 60000, QTimeZone::utc()));
    return static_cast<int>(floorDiv(seconds, 60));
}

// A left-to-right run (coordinates, a zone's name) inside a sentence of any direction.
QString leftToRight(const QString& run) { return u'\u2066' + run + u'\u2069'; }

}  // namespace

YearChoice keptYearChoice(int year)
{
    const platform::Settings& store = platform::settings();
    YearChoice choice;
    choice.year = year;
    choice.localDays = store.value(platform::keys::phaseDaysLocal);
    choice.place = chosenSkyPlace();
    // As the window takes them: the view from the place needs one, and the
    // southern view wins where both were kept.
    if (store.value(platform::keys::southernHemisphere))
        choice.view = YearChoice::View::Southern;
    else if (store.value(platform::keys::seenFromPlace) && choice.place)
        choice.view = YearChoice::View::FromPlace;
    return choice;
}

yearpage::Page yearPage(const YearChoice& choice, const QLocale& locale, const QTimeZone& zone)
{
    yearpage::Page page;
    const auto digits = [&locale](const QString& t) { return platform::localDigits(t, locale); };
    const int year = choice.year;
    const YearChoice::View view = choice.view == YearChoice::View::FromPlace && !choice.place
                                      ? YearChoice::View::Northern
                                      : choice.view;
    const QString yearText = digits(QString::number(year));
    const SkyPlace* place = choice.place ? &*choice.place : nullptr;

    //: The page's title: %1 the year, %2 the place the Moon is seen from (Berlin)
    page.title = place ? text(QT_TRANSLATE_NOOP("YearPage", "The Moon in %1, seen from %2"))
                             .arg(yearText, platform::isolated(place->name))
                       //: The page's title where no place is known: %1 the year
                       : text(QT_TRANSLATE_NOOP("YearPage", "The Moon in %1")).arg(yearText);
    QStringList subtitle;
    if (place)
        subtitle << leftToRight(QString::fromStdString(places::latitudeText(
                                    static_cast<double>(place->place.latitudeDegrees))) +
                                u' ' +
                                QString::fromStdString(places::longitudeText(
                                    static_cast<double>(place->place.longitudeDegrees))));
    subtitle << leftToRight(QString::fromUtf8(zone.id()));
    page.subtitle = subtitle.join(QStringLiteral(" \u00b7 "));

    // The days, each found again by its day number.
    std::map<std::int64_t, std::vector<yearpage::Day*>> byNumber;
    const QList<Qt::DayOfWeek> working = locale.weekdays();
    for (int m = 1; m <= 12; ++m) {
        yearpage::Month& month = page.months[m - 1];
        month.name = digits(locale.standaloneMonthName(m, QLocale::LongFormat));
        month.days.resize(static_cast<std::size_t>(runtime::daysInMonth(year, m)));
    }
    for (int m = 1; m <= 12; ++m) {
        std::vector<yearpage::Day>& days = page.months[m - 1].days;
        for (int d = 1; d <= static_cast<int>(days.size()); ++d) {
            yearpage::Day& day = days[static_cast<std::size_t>(d - 1)];
            const std::int64_t number = calendar::dayNumber(d, m, year);
            const int weekday = calendar::civilDate(number).weekday;  // 0 Sunday
            const auto qtDay = static_cast<Qt::DayOfWeek>(weekday == 0 ? 7 : weekday);
            day.number = digits(QString::number(d));
            day.weekday = digits(locale.dayName(qtDay, QLocale::NarrowFormat));
            day.restDay = !working.contains(qtDay);
            // The Moon as the window's picture of the day has it: at 12:00 UT.
            ephemeris::Lunar lunar;
            lunar.JD = ephemeris::getjulian(d, static_cast<std::uint16_t>(m),
                                            static_cast<std::uint16_t>(year));
            lunar.CalculateV();
            day.lit = lunar.F;
            day.waxing = lunar.V < 0.5;
            switch (view) {
            case YearChoice::View::Northern:
                break;
            case YearChoice::View::Southern:
                day.turn = 180;
                break;
            case YearChoice::View::FromPlace:
                day.turn = seenFromPlaceTurn(dayViewInstant(d, m, year, *place, zone), *place,
                                             day.waxing ? litOnTheRight : litOnTheLeft);
                break;
            }
            byNumber[number].push_back(&day);
        }
    }
    const std::int64_t first = byNumber.begin()->first, end = byNumber.rbegin()->first + 1;
    // Each instant on its day in UT, or on its local one.
    const auto dayOf = [&](std::int64_t utMinute) {
        return floorDiv(choice.localDays ? utMinute + offsetMinutes(zone, utMinute) : utMinute,
                        minutesPerDay);
    };
    const auto named = [&](std::int64_t utMinute) {
        const calendar::CivilDate d = calendar::civilDate(floorDiv(utMinute, minutesPerDay));
        return localInstant(utMinute, d.year, d.month, locale, zone);
    };

    // The phases, at local time; a day in UT may hold a phase whose local
    // time falls on the day after or before.
    QStringList zones;
    bool shifted = false;
    ephemeris::forEachPhaseInstant(
        (first - 2) * minutesPerDay, (end + 2) * minutesPerDay,
        [&](const ephemeris::PhaseInstant& p) {
            const auto cells = byNumber.find(dayOf(p.minute));
            if (cells == byNumber.end())
                return;
            const LocalInstant local = named(p.minute);
            if (!zones.contains(local.zone))
                zones << local.zone;
            QString time = local.time;
            if (const std::int64_t apart = floorDiv(local.minute, minutesPerDay) - cells->first;
                apart != 0) {
                time += apart > 0 ? QStringLiteral(" +1") : QStringLiteral(" \u22121");
                shifted = true;
            }
            for (yearpage::Day* day : cells->second) {
                day->phase = pagePhase(p.kind);
                day->phaseTime = digits(time);
                if (p.kind != ephemeris::FullMoon)
                    continue;
                const ephemeris::MoonSize size = ephemeris::fullMoonSize(p).size;
                day->supermoon = size == ephemeris::MoonSize::Supermoon;
                day->micromoon = size == ephemeris::MoonSize::Micromoon;
                // The month read at the zone's offset at this Full Moon, for both.
                const int offset = choice.localDays ? offsetMinutes(zone, p.minute) : 0;
                day->blueMoon = calendar::isBlueMoon(
                    p, [offset](std::int64_t utMinute) { return utMinute + offset; });
            }
        });

    // The eclipses on their days, told as the tips tell them.
    for (const ephemeris::Eclipse& e :
         ephemeris::eclipses((first - 2) * minutesPerDay, (end + 2) * minutesPerDay)) {
        const auto cells = byNumber.find(dayOf(e.minute));
        if (cells == byNumber.end())
            continue;
        for (yearpage::Day* day : cells->second)
            day->eclipse = true;
        page.eclipses << digits(named(e.minute).date + u'\n' + eclipseText(e, locale, zone, place));
    }
    //: Heads the list of the year's eclipses under the months
    page.eclipsesHeading = text(QT_TRANSLATE_NOOP("YearPage", "Eclipses"));
    if (page.eclipses.isEmpty())
        //: In the list of eclipses, where the year has none
        page.eclipses << text(QT_TRANSLATE_NOOP("YearPage", "None this year"));

    // The legend.
    for (const ephemeris::PhaseKind kind : ephemeris::phaseKinds)
        page.phaseNames[static_cast<std::size_t>(kind - ephemeris::NewMoon)] = phaseTitle(kind);
    page.southernSymbols =
        view == YearChoice::View::Southern ||
        (view == YearChoice::View::FromPlace && place->place.latitudeDegrees < 0);
    //: The legend's word for the red ring round a day's Moon
    page.eclipse = text(QT_TRANSLATE_NOOP("YearPage", "Eclipse"));
    //: The legend's word for the mark of a Full Moon near the perigee
    page.supermoon = text(QT_TRANSLATE_NOOP("YearPage", "Supermoon"));
    //: The legend's word for the mark of a Full Moon near the apogee
    page.micromoon = text(QT_TRANSLATE_NOOP("YearPage", "Micromoon"));
    //: The legend's word for the mark of the second Full Moon of a month
    page.blueMoon = text(QT_TRANSLATE_NOOP("YearPage", "Blue moon"));
    if (zones.isEmpty())
        zones << QStringLiteral("UTC");
    //: A note under the legend: %1 the time zone's abbreviations over the year (CET/CEST)
    page.notes << text(QT_TRANSLATE_NOOP("YearPage", "The phases' times are local time, %1."))
                      .arg(leftToRight(zones.join(u'/')));
    if (choice.localDays)
        page.notes << text(QT_TRANSLATE_NOOP("YearPage", "Each phase stands on its local day."));
    else
        page.notes << text(QT_TRANSLATE_NOOP("YearPage", "Each phase stands on its day in UT."));
    if (shifted)
        //: A note under the legend; "+1" and "−1" follow such a time on the page
        page.notes << text(QT_TRANSLATE_NOOP("YearPage", "+1 or \u2212"
                                                         "1 after a time: it falls on the next or "
                                                         "the previous local day."));
    switch (view) {
    case YearChoice::View::Northern:
        page.notes << text(QT_TRANSLATE_NOOP(
            "YearPage", "Each day's Moon at 12:00 UT, as seen from the northern hemisphere."));
        break;
    case YearChoice::View::Southern:
        page.notes << text(QT_TRANSLATE_NOOP(
            "YearPage", "Each day's Moon at 12:00 UT, as seen from the southern hemisphere."));
        break;
    case YearChoice::View::FromPlace:
        //: %1 the place (Berlin)
        page.notes << text(QT_TRANSLATE_NOOP("YearPage",
                                             "Each day's Moon at 12:00 UT, turned as it stands "
                                             "in the sky of %1 at its highest that day."))
                          .arg(platform::isolated(place->name));
        break;
    }
    for (QString& note : page.notes)
        note = digits(note);

    // A face for every script the page's texts are in.
    QStringList texts{page.title, page.subtitle};
    for (const yearpage::Month& m : page.months) {
        texts << m.name;
        for (const yearpage::Day& d : m.days)
            texts << d.weekday << d.number << d.phaseTime;
    }
    texts << page.eclipses << page.notes << page.eclipsesHeading << page.eclipse << page.supermoon
          << page.micromoon << page.blueMoon;
    for (const QString& name : page.phaseNames)
        texts << name;
    page.face = platform::fontForLanguage(designFont(11, false), texts);
    page.direction = platform::currentLanguage().textDirection();
    return page;
}

}  // namespace forms
