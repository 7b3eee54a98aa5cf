// The phase boxes' tooltips: the instants of the phase a box shows, in the
// user's time zone and regional formats, and in UT. Computed only when asked
// for; the last answer is kept, so a reader asking again costs nothing.
#pragma once

#include "ephemeris/instants.h"
#include "ephemeris/eclipses.h"
#include "platform/skyplace.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace forms {

// "Thursday 24 December 2026, 02:28 CET (01:28 UT)" in the locale's long date
// and short time formats, the date named as month `month` of `year` names its days.
QString instantText(std::int64_t utMinute, int year, int month, const QLocale& locale,
                    const QTimeZone& zone);

// The local clock at a UT minute, in `zone` and the locale's formats: the
// minute itself (counted as the UT ones), its time of day ("02:28"), the
// zone's abbreviation ("CET") and the long date, named as month `month` of
// `year` names its days.
struct LocalInstant {
    std::int64_t minute = 0;
    QString time;
    QString zone;
    QString date;
};
LocalInstant localInstant(std::int64_t utMinute, int year, int month, const QLocale& locale,
                          const QTimeZone& zone);

// A phase's name as the tips give it ("Full Moon"), in the user's language.
QString phaseTitle(ephemeris::PhaseKind kind);

// "Full Moon: ..." for each instant of the box, or "Full Moon before this
// month: ..." and "Full Moon after this month: ..." where it has none, one a
// line. `boxText` is the box's day or "None"; an empty box has no tip.
// A New or Full Moon's line goes on to name its eclipse, with what `place`
// sees of it where a place is given, and a Full Moon's its supermoon or
// micromoon and its blue moon. With `localDays` the box's day is the local
// date of its instant, and needs no word on the UT date.
QString phaseTipText(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                     const QLocale& locale, const QTimeZone& zone,
                     const platform::SkyPlace* place = nullptr, bool localDays = false);

// A phase box's tip line for the one instant `phase`: "Full Moon: ...", its
// eclipse (with what `place` sees of it), supermoon and blue moon after it.
QString phaseInstantTip(const ephemeris::PhaseInstant& phase, const QLocale& locale,
                        const QTimeZone& zone, const platform::SkyPlace* place);

// The grid's days with an eclipse (its greatest instant's UT day, as the
// boxes read their days) and the text of their tooltips: the eclipse and
// what the zone's place sees of it. The month's eclipses are found once for
// each month shown, the text only when a tooltip asks.
class EclipseDays {
public:
    bool marked(int year, int month, int day);
    QString text(int year, int month, int day, const QLocale& locale,
                 const platform::SkyPlace* place);

private:
    struct DayEclipse {
        int day;
        ephemeris::Eclipse eclipse;
    };
    const std::vector<DayEclipse>& of(int year, int month);
    int year_ = 0, month_ = 0;
    std::vector<DayEclipse> days_;
};

// The lines a tip gives for an eclipse: its kind and greatest instant in
// `zone`, then what `place` sees of it.
QString eclipseText(const ephemeris::Eclipse& e, const QLocale& locale, const QTimeZone& zone,
                    const platform::SkyPlace* place);

class PhaseTips {
public:
    // phaseTipText in the system's time zone, its eclipses told for `place`,
    // from the last answer where nothing changed.
    QString text(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                 const QLocale& locale, const platform::SkyPlace* place, bool localDays = false);
    // How many answers were computed, for the tests that make sure navigation computes none.
    int computed() const { return computed_; }

private:
    struct Key {
        ephemeris::PhaseKind kind;
        int year, month;
        QString box, locale;
        QByteArray zone;
        QString place;  // its name and coordinates, or empty for none
        bool localDays;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        QString text;
    };
    Entry last_[4];
    bool filled_[4] = {};
    int computed_ = 0;
};

}  // namespace forms
