// A year of the Moon on one page, as the reader is to read it: every text
// already in their language, digits and formats, every Moon as figures. What
// the page says is decided by its callers; this folder lays it out and draws it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace yearpage {

enum class Phase { None, New, FirstQuarter, Full, LastQuarter };

struct Day {
    QString number;        // "24", in the reader's digits
    QString weekday;       // its narrow name ("M")
    bool restDay = false;  // a day of the weekend where the reader lives
    // The Moon that day: the share of its disc lit, which side (the right
    // while waxing) before it is turned, and the turn, degrees clockwise.
    double lit = 0;
    bool waxing = true;
    double turn = 0;
    // The principal phase that falls on the day, and its local time as the
    // page prints it ("02:28", "2:28 AM").
    Phase phase = Phase::None;
    QString phaseTime;
    bool eclipse = false;
    bool supermoon = false;
    bool micromoon = false;
    bool blueMoon = false;
};

struct Month {
    QString name;
    std::vector<Day> days;
};

struct Page {
    QString title;
    QString subtitle;
    std::array<Month, 12> months;
    // The legend: the phases' symbols, the marks, then lines of notes.
    std::array<QString, 4> phaseNames;  // New Moon, First Quarter, Full Moon, Last Quarter
    // The symbols as the southern hemisphere sees the phases: a First
    // Quarter lit on the left.
    bool southernSymbols = false;
    QString eclipse;
    QString supermoon;
    QString micromoon;
    QString blueMoon;
    QStringList notes;
    QString eclipsesHeading;
    QStringList eclipses;  // one paragraph each
    // The faces of every text, first for the scripts the design face
    // lacks; the page chooses the sizes.
    QFont face;
    // The direction of the sentences (title, legend, eclipses); the months
    // run from left to right in every language, as the window's grid does.
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

}  // namespace yearpage
