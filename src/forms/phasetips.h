// The phase boxes' tooltips: the instants of the phase a box shows, in the
// user's time zone and regional formats, and in UT. Computed only when asked
// for; the last answer is kept, so a reader asking again costs nothing.
#pragma once

#include "ephemeris/instants.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

// "Thursday 24 December 2026, 02:28 CET (01:28 UT)" in the locale's long date
// and short time formats, the date named as month `month` of `year` names its days.
QString instantText(std::int64_t utMinute, int year, int month, const QLocale& locale,
                    const QTimeZone& zone);

// "Full Moon: ..." for each instant of the box, or "Full Moon before this
// month: ..." and "Full Moon after this month: ..." where it has none, one a
// line. `boxText` is the box's day or "None"; an empty box has no tip.
QString phaseTipText(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                     const QLocale& locale, const QTimeZone& zone);

class PhaseTips {
public:
    // phaseTipText in the system's time zone, from the last answer where nothing changed.
    QString text(ephemeris::PhaseKind kind, int year, int month, const QString& boxText,
                 const QLocale& locale);
    // How many answers were computed, for the tests that make sure navigation computes none.
    int computed() const { return computed_; }

private:
    struct Key {
        ephemeris::PhaseKind kind;
        int year, month;
        QString box, locale;
        QByteArray zone;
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
