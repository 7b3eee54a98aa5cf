// The page laid out on a sheet of paper, landscape, and drawn on any device:
// the title, a row of days for each month with each day's Moon, and under
// them the legend and the year's eclipses. Positions are in points (1/72
// inch) from the sheet's top left corner, the same for every resolution the
// sheet is drawn at.
#pragma once

#include "yearpage/page.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace yearpage {

// One text as the sheet sets it: its box, its face at its size in points,
// and how it stands in the box (Qt::AlignmentFlag, Qt::TextWordWrap).
struct PlacedText {
    QRectF box;
    QFont font;
    QString text;
    int flags = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QColor colour;
};

// A day's cell and its Moon; the phase's symbol where one falls on the day.
struct PlacedDay {
    int month = 0;  // 0 to 11
    int day = 0;    // index into the month's days
    QRectF cell;
    QPointF centre;
    double radius = 0;
    QPointF symbol;
    double symbolRadius = 0;
    QPointF blueMark, sizeMark;  // a blue moon's, a supermoon's or micromoon's
    double markRadius = 0;
};

// A drawing of the legend: a phase's symbol, or a mark beside its word.
struct LegendSample {
    enum class Kind { Phase, Eclipse, Supermoon, Micromoon, BlueMoon } kind = Kind::Phase;
    Phase phase = Phase::None;
    QPointF centre;
    double radius = 0;
};

struct Sheet {
    QSizeF paper;    // landscape, points
    QRectF content;  // inside the margins; everything drawn lies within it
    std::vector<PlacedText> texts;
    std::vector<PlacedDay> days;
    std::vector<LegendSample> samples;
    std::vector<double> rowLines;  // the rules between the months' rows, their y
};

// `paper` is the sheet's size in points, either way round: the page is
// laid out across it.
Sheet layOut(const Page& page, QSizeF paper);

// Draws the laid-out page on `painter`'s device, whose resolution gives the
// scale: its logical DPI, the page's points at 72 to the inch.
void draw(QPainter& painter, const Page& page, const Sheet& sheet);

// The moon of a day, its disc of `radius` at the origin of `painter`'s
// current transform: the dark disc, the lit part turned as the day says,
// the limb.
void drawMoon(QPainter& painter, double radius, const Day& day);

// The measure the sheet sets its texts by: `font`'s metrics at 1200 dots to
// the inch, in points.
double textWidth(const QFont& font, const QString& text);
double lineHeight(const QFont& font);
double textHeight(const QFont& font, const QString& text);
QRectF textBounds(const QFont& font, const QRectF& box, int flags, const QString& text);

}  // namespace yearpage
