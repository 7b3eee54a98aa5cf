#include "yearpage/sheet.h"

#include "yearpage/moon.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace yearpage {

namespace {

// The measuring device: fine enough that the hinting and rounding of a small
// size do not show, and the resolution the PDF is written at.
constexpr double measureDpi = 1200;
constexpr double toPoints = 72.0 / measureDpi;

const QPaintDevice& measure()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int perMetre = static_cast<int>(std::lround(measureDpi / 0.0254));
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
        return image;
    }();
    return device;
}

QFontMetricsF metrics(const QFont& font)
{
    return QFontMetricsF(font, const_cast<QPaintDevice*>(&measure()));
}

// The faces at a size: unhinted, so that a text's width scales with the
// resolution and the sheet measured once fits at every one.
QFont sized(const QFont& face, double points, bool bold = false)
{
    QFont font = face;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// The largest size from `points` down to `least`, in steps of a tenth of a
// point, at which `fits` holds; the least where none does.
template <typename Fits>
double largestFitting(double points, double least, Fits&& fits)
{
    for (double size = points; size > least; size -= 0.1)
        if (fits(size))
            return size;
    return least;
}

// Paragraphs of these heights (each with the space after it) in two columns,
// in order, the second from paragraph `second` on, as even as they go; or
// all in one.
struct Columns {
    std::size_t second = 0;
    double height = 0;
};
Columns splitInTwo(const std::vector<double>& heights, bool one = false)
{
    double total = 0;
    for (double h : heights)
        total += h;
    Columns best{heights.size(), total};
    if (one)
        return best;
    double first = 0;
    for (std::size_t k = 0; k < heights.size(); ++k) {
        first += heights[k];
        if (std::max(first, total - first) < best.height)
            best = {k + 1, std::max(first, total - first)};
    }
    return best;
}

const QColor ink(0x20, 0x20, 0x20);
const QColor quiet(0x60, 0x60, 0x60);
const QColor faint(0x80, 0x80, 0x80);
const QColor shade(0xec, 0xec, 0xec);
const QColor rule(0xc8, 0xc8, 0xc8);
const QColor darkSide(0x44, 0x44, 0x48);
const QColor litSide(0xfb, 0xf4, 0xd6);
const QColor eclipseColour(0xc0, 0x1c, 0x1c);
const QColor blueColour(0x1f, 0x5f, 0xc8);
const QColor sizeColour(0x20, 0x20, 0x20);

// The symbol of a phase, as the legend explains it: a small Moon of that
// phase, lit on the side the hemisphere sees.
Day symbolDay(Phase phase, bool southern)
{
    Day d;
    d.lit = phase == Phase::New ? 0 : phase == Phase::Full ? 1 : 0.5;
    d.waxing = phase != Phase::LastQuarter;
    d.turn = southern ? 180 : 0;
    return d;
}

QPolygonF triangle(QPointF centre, double radius, bool up)
{
    const double h = radius * 1.5 / 2;  // an equilateral triangle round the centre
    const double w = radius * std::sqrt(3.0) / 2;
    const double sign = up ? 1 : -1;
    return QPolygonF({centre + QPointF(0, -sign * radius), centre + QPointF(w, sign * h * 0.7),
                      centre + QPointF(-w, sign * h * 0.7)});
}

QPolygonF diamond(QPointF centre, double radius)
{
    return QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius * 0.75, 0),
                      centre + QPointF(0, radius), centre + QPointF(-radius * 0.75, 0)});
}

void drawSizeMark(QPainter& painter, QPointF centre, double radius, bool supermoon)
{
    painter.setPen(QPen(sizeColour, radius * 0.22));
    painter.setBrush(supermoon ? QBrush(sizeColour) : QBrush(Qt::white));
    painter.drawPolygon(triangle(centre, radius, supermoon));
}

void drawBlueMark(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(blueColour);
    painter.drawPolygon(diamond(centre, radius));
}

void drawEclipseRing(QPainter& painter, QPointF centre, double radius, double width)
{
    painter.setPen(QPen(eclipseColour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

double textWidth(const QFont& font, const QString& text)
{
    // As far as the text reaches: its advance, or the layout's width where a
    // face's letters reach past it.
    const QFontMetricsF m = metrics(font);
    return std::max(m.horizontalAdvance(text),
                    m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text).width()) *
           toPoints;
}

double textHeight(const QFont& font, const QString& text)
{
    // A character from another face (an isolate, a thin space) makes the line that face's height.
    return std::max(
        lineHeight(font),
        metrics(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text).height() *
            toPoints);
}

double lineHeight(const QFont& font)
{
    // Some faces (Noto's CJK) set their lines closer than they reach.
    const QFontMetricsF m = metrics(font);
    return std::max(m.lineSpacing(), m.height()) * toPoints;
}

QRectF textBounds(const QFont& font, const QRectF& box, int flags, const QString& text)
{
    const QRectF inDots(box.topLeft() / toPoints, box.size() / toPoints);
    const QRectF r = metrics(font).boundingRect(inDots, flags, text);
    return {r.topLeft() * toPoints, r.size() * toPoints};
}

Sheet layOut(const Page& page, QSizeF paper)
{
    Sheet sheet;
    sheet.paper = paper.width() >= paper.height() ? paper : paper.transposed();
    const double width = sheet.paper.width(), height = sheet.paper.height();
    // Every length in proportion to A4's, across: Letter a little smaller, A3 larger.
    const double s = std::min(width / 842.0, height / 595.0);
    const double margin = 28 * s;
    sheet.content = QRectF(margin, margin, width - 2 * margin, height - 2 * margin);
    const QRectF& content = sheet.content;
    const bool rtl = page.direction == Qt::RightToLeft;
    const int leading = Qt::AlignLeft;  // resolved by each text's direction
    const auto add = [&sheet](const QRectF& box, const QFont& font, const QString& text, int flags,
                              Qt::LayoutDirection direction, const QColor& colour) {
        sheet.texts.push_back({box, font, text, flags, direction, colour});
    };

    // The title and the line under it.
    const QFont title = sized(page.face,
                              largestFitting(15 * s, 8 * s,
                                             [&](double size) {
                                                 return textWidth(sized(page.face, size, true),
                                                                  page.title) <= content.width();
                                             }),
                              true);
    double y = content.top();
    const double titleHeight = textHeight(title, page.title);
    add(QRectF(content.left(), y, content.width(), titleHeight), title, page.title,
        leading | Qt::AlignVCenter, page.direction, ink);
    y += titleHeight;
    if (!page.subtitle.isEmpty()) {
        const QFont subtitle = sized(page.face, 7.5 * s);
        const QRectF box(content.left(), y, content.width(), 1e4);
        const double h =
            textBounds(subtitle, box, leading | Qt::TextWordWrap, page.subtitle).height();
        add(QRectF(content.left(), y, content.width(), h), subtitle, page.subtitle,
            leading | Qt::TextWordWrap, page.direction, quiet);
        y += h;
    }
    y += 5 * s;

    // The months' names, in one column as wide as the widest needs.
    QStringList monthNames;
    for (const Month& m : page.months)
        monthNames << m.name;
    const auto widest = [](const QFont& font, const QStringList& texts) {
        double w = 0;
        for (const QString& t : texts)
            w = std::max(w, textWidth(font, t));
        return w;
    };
    const QFont monthFont =
        sized(page.face,
              largestFitting(8.5 * s, 4 * s,
                             [&](double size) {
                                 return widest(sized(page.face, size, true), monthNames) <= 62 * s;
                             }),
              true);
    const double labelWidth = widest(monthFont, monthNames) + 6 * s;
    const double cellWidth = (content.width() - labelWidth) / 31;

    // A day's line: its weekday and number, a mark at either end.
    std::vector<QString> weekdays, numbers, times;
    for (const Month& m : page.months)
        for (const Day& d : m.days) {
            weekdays.push_back(d.weekday);
            numbers.push_back(d.number);
            if (d.phase != Phase::None)
                times.push_back(d.phaseTime);
        }
    const auto dayLineFits = [&](double size) {
        const QFont font = sized(page.face, size);
        const double space = textWidth(font, QStringLiteral(" "));
        const double mark = 2 * 0.32 * lineHeight(font) + 0.6 * s;  // a mark's width and its gap
        for (std::size_t k = 0; k < weekdays.size(); ++k)
            if (textWidth(font, weekdays[k]) + space + textWidth(font, numbers[k]) + 2 * mark >
                cellWidth - 1.2 * s)
                return false;
        return true;
    };
    const QFont dayFont = sized(page.face, largestFitting(5.6 * s, 2.5 * s, dayLineFits));
    // A phase's line may reach under the days either side, which hold no
    // phase of their own: the principal phases are six days apart at least.
    const double phaseRoom = 2.6 * cellWidth - 1.2 * s;
    const auto phaseLineFits = [&](double size) {
        const QFont font = sized(page.face, size);
        const double symbol = 2 * 0.34 * lineHeight(font) + 0.6 * s;
        for (const QString& t : times)
            if (symbol + textWidth(font, t) > phaseRoom)
                return false;
        return true;
    };
    const QFont phaseFont = sized(page.face, largestFitting(5.6 * s, 2.5 * s, phaseLineFits));
    const auto tallest = [](const QFont& font, const auto& texts) {
        double h = lineHeight(font);
        for (const QString& t : texts)
            h = std::max(h, textHeight(font, t));
        return h;
    };
    std::vector<QString> dayTexts = weekdays;
    dayTexts.insert(dayTexts.end(), numbers.begin(), numbers.end());
    const double dayHeight = tallest(dayFont, dayTexts), phaseHeight = tallest(phaseFont, times);

    // The legend and the eclipses below the months, their texts as large as
    // leaves each month's row room for its Moons.
    const double gap = 6 * s;
    const double bandWidth = content.width();
    const double legendWidth = 0.42 * bandWidth;
    const double eclipsesWidth = bandWidth - legendWidth - 3 * gap;
    const QString phaseWords[] = {page.phaseNames[0], page.phaseNames[1], page.phaseNames[2],
                                  page.phaseNames[3]};
    const QString markWords[] = {page.eclipse, page.supermoon, page.micromoon, page.blueMoon};
    const QStringList legendWords{phaseWords[0], phaseWords[1], phaseWords[2], phaseWords[3],
                                  markWords[0],  markWords[1],  markWords[2],  markWords[3]};
    struct Band {
        double size = 0;
        double legendHeight = 0, eclipsesHeight = 0;
        int eclipseColumns = 1;
    };
    const auto band = [&](double size) {
        Band b;
        b.size = size;
        const QFont font = sized(page.face, size);
        const double line = tallest(font, legendWords);
        // Two columns of four samples with their words, then the notes.
        b.legendHeight = 4 * line;
        for (const QString& note : page.notes)
            b.legendHeight +=
                textBounds(font, QRectF(0, 0, legendWidth, 1e4), leading | Qt::TextWordWrap, note)
                    .height();
        b.legendHeight += 0.5 * line;
        const QFont heading = sized(page.face, size, true);
        const auto heightsAt = [&](double columnWidth) {
            std::vector<double> heights;
            for (const QString& e : page.eclipses)
                heights.push_back(
                    textBounds(font, QRectF(0, 0, columnWidth, 1e4), leading | Qt::TextWordWrap, e)
                        .height() +
                    0.3 * line);
            return heights;
        };
        const auto columnHeight = [&](double columnWidth, int columns) {
            const std::vector<double> heights = heightsAt(columnWidth);
            return columns == 1 ? splitInTwo(heights, true).height : splitInTwo(heights).height;
        };
        const double one = columnHeight(eclipsesWidth, 1);
        const double two = columnHeight((eclipsesWidth - gap) / 2, 2);
        b.eclipseColumns = two + 0.5 * line < one ? 2 : 1;
        b.eclipsesHeight =
            textHeight(heading, page.eclipsesHeading) + std::min(one, two + 0.5 * line);
        return b;
    };
    const double rowsTop = y;
    const auto rowHeightFor = [&](const Band& b) {
        return (content.bottom() - rowsTop - gap - std::max(b.legendHeight, b.eclipsesHeight)) / 12;
    };
    // Each row needs its day's line, a Moon at least as wide as a third of
    // the cell's height, and the phase's line.
    const double leastRow = dayHeight + phaseHeight + std::max(12 * s, cellWidth * 0.55) + 3 * s;
    Band chosen = band(6.8 * s);
    for (double size = 6.8 * s; size > 3.5 * s && rowHeightFor(chosen) < leastRow; size -= 0.1 * s)
        chosen = band(size);
    const double rowHeight = rowHeightFor(chosen);

    // The rows.
    const double moonDiameter =
        std::max(2 * s, std::min(cellWidth - 4.6 * s, rowHeight - dayHeight - phaseHeight - 4 * s));
    for (int m = 0; m < 12; ++m) {
        const double top = rowsTop + m * rowHeight;
        if (m > 0)
            sheet.rowLines.push_back(top);
        const double moonY = top + 1.0 * s + dayHeight + 1.6 * s + moonDiameter / 2;
        const double labelHeight = tallest(monthFont, monthNames);
        add(QRectF(content.left(), moonY - labelHeight / 2, labelWidth - 4 * s, labelHeight),
            monthFont, page.months[m].name, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
            Qt::LeftToRight, ink);
        const std::vector<Day>& days = page.months[m].days;
        for (std::size_t d = 0; d < days.size(); ++d) {
            PlacedDay p;
            p.month = m;
            p.day = static_cast<int>(d);
            p.cell = QRectF(content.left() + labelWidth + d * cellWidth, top, cellWidth, rowHeight);
            p.centre = QPointF(p.cell.center().x(), moonY);
            p.radius = moonDiameter / 2;
            // The weekday and the number, centred together.
            const Day& day = days[d];
            const double space = textWidth(dayFont, QStringLiteral(" "));
            const double w1 = textWidth(dayFont, day.weekday), w2 = textWidth(dayFont, day.number);
            double x = p.cell.center().x() - (w1 + space + w2) / 2;
            const double lineTop = top + 1.0 * s;
            add(QRectF(x, lineTop, w1, dayHeight), dayFont, day.weekday,
                Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, Qt::LeftToRight, faint);
            add(QRectF(x + w1 + space, lineTop, w2, dayHeight), dayFont, day.number,
                Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, Qt::LeftToRight, ink);
            p.markRadius = 0.3 * dayHeight;
            p.blueMark = QPointF(x - 0.5 * s - p.markRadius, lineTop + dayHeight / 2);
            p.sizeMark =
                QPointF(x + w1 + space + w2 + 0.5 * s + p.markRadius, lineTop + dayHeight / 2);
            if (day.phase != Phase::None) {
                p.symbolRadius = 0.34 * phaseHeight;
                const double wt = textWidth(phaseFont, day.phaseTime);
                const double total = 2 * p.symbolRadius + 0.6 * s + wt;
                // Centred under the Moon, within the row.
                const double rowLeft = content.left() + labelWidth, rowRight = content.right();
                const double left = std::clamp(p.cell.center().x() - total / 2, rowLeft,
                                               std::max(rowLeft, rowRight - total));
                const double lineY = moonY + moonDiameter / 2 + 1.6 * s;
                p.symbol = QPointF(left + p.symbolRadius, lineY + phaseHeight / 2);
                add(QRectF(left + 2 * p.symbolRadius + 0.6 * s, lineY, wt, phaseHeight), phaseFont,
                    day.phaseTime, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                    Qt::LeftToRight, ink);
            }
            sheet.days.push_back(p);
        }
    }

    // The legend on the sentences' leading side, the eclipses beside it.
    const double bandTop = rowsTop + 12 * rowHeight + gap;
    const QFont legendFont = sized(page.face, chosen.size);
    const QFont headingFont = sized(page.face, chosen.size, true);
    const double line = tallest(legendFont, legendWords);
    const double legendLeft = rtl ? content.right() - legendWidth : content.left();
    const double eclipsesLeft = rtl ? content.left() : content.left() + legendWidth + 3 * gap;
    const double column = legendWidth / 2;
    for (int k = 0; k < 8; ++k) {
        const int col = k / 4, row = k % 4;
        const double sample = 0.36 * line;
        // The first column on the leading side.
        const double colLeft =
            rtl ? legendLeft + legendWidth - (col + 1) * column : legendLeft + col * column;
        const double rowTop = bandTop + row * line;
        LegendSample ls;
        if (col == 0) {
            ls.kind = LegendSample::Kind::Phase;
            ls.phase = static_cast<Phase>(static_cast<int>(Phase::New) + row);
        } else {
            ls.kind = std::array{LegendSample::Kind::Eclipse, LegendSample::Kind::Supermoon,
                                 LegendSample::Kind::Micromoon, LegendSample::Kind::BlueMoon}[row];
        }
        ls.radius = sample;
        const double sampleX =
            rtl ? colLeft + column - sample - 0.5 * s : colLeft + sample + 0.5 * s;
        ls.centre = QPointF(sampleX, rowTop + line / 2);
        sheet.samples.push_back(ls);
        const QString word = col == 0 ? phaseWords[row] : markWords[row];
        const double textLeft = rtl ? colLeft : colLeft + 2 * sample + 2 * s;
        add(QRectF(textLeft, rowTop, column - 2 * sample - 2.5 * s, line), legendFont, word,
            leading | Qt::AlignVCenter, page.direction, ink);
    }
    double noteY = bandTop + 4 * line + 0.5 * line;
    for (const QString& note : page.notes) {
        const QRectF box(legendLeft, noteY, legendWidth, 1e4);
        const double h = textBounds(legendFont, box, leading | Qt::TextWordWrap, note).height();
        add(QRectF(legendLeft, noteY, legendWidth, h), legendFont, note, leading | Qt::TextWordWrap,
            page.direction, quiet);
        noteY += h;
    }
    const double headingHeight = textHeight(headingFont, page.eclipsesHeading);
    add(QRectF(eclipsesLeft, bandTop, eclipsesWidth, headingHeight), headingFont,
        page.eclipsesHeading, leading | Qt::AlignVCenter, page.direction, ink);
    const int columns = chosen.eclipseColumns;
    const double columnWidth = columns == 1 ? eclipsesWidth : (eclipsesWidth - gap) / 2;
    const double eclipsesTop = bandTop + headingHeight;
    std::vector<double> heights;
    for (const QString& e : page.eclipses)
        heights.push_back(
            textBounds(legendFont, QRectF(0, 0, columnWidth, 1e4), leading | Qt::TextWordWrap, e)
                .height());
    std::vector<double> spaced = heights;
    for (double& h : spaced)
        h += 0.3 * line;
    const std::size_t second = splitInTwo(spaced, columns == 1).second;
    double ey = eclipsesTop;
    for (std::size_t k = 0; k < heights.size(); ++k) {
        const int col = k < second ? 0 : 1;
        if (k == second)
            ey = eclipsesTop;
        const double left = rtl ? eclipsesLeft + eclipsesWidth - (col + 1) * columnWidth - col * gap
                                : eclipsesLeft + col * (columnWidth + gap);
        add(QRectF(left, ey, columnWidth, heights[k]), legendFont, page.eclipses[qsizetype(k)],
            leading | Qt::TextWordWrap, page.direction, ink);
        ey += spaced[k];
    }
    return sheet;
}

void drawMoon(QPainter& painter, double radius, const Day& day)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkSide);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.save();
    painter.rotate(day.turn);
    painter.setBrush(litSide);
    painter.drawPath(litPart(radius, day.lit, day.waxing));
    painter.restore();
    painter.setPen(QPen(darkSide, radius * 0.06));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
}

void draw(QPainter& painter, const Page& page, const Sheet& sheet)
{
    const double k = painter.device()->logicalDpiX() / 72.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Shapes in points, through the painter's scale.
    painter.save();
    painter.scale(k, k);
    const double s = std::min(sheet.paper.width() / 842.0, sheet.paper.height() / 595.0);
    for (const PlacedDay& p : sheet.days)
        if (page.months[p.month].days[p.day].restDay) {
            painter.fillRect(p.cell, shade);
        }
    painter.setPen(QPen(rule, 0.4 * s));
    for (double y : sheet.rowLines)
        painter.drawLine(QPointF(sheet.content.left(), y), QPointF(sheet.content.right(), y));
    for (const PlacedDay& p : sheet.days) {
        const Day& day = page.months[p.month].days[p.day];
        painter.save();
        painter.translate(p.centre);
        drawMoon(painter, p.radius, day);
        painter.restore();
        if (day.eclipse)
            drawEclipseRing(painter, p.centre, p.radius + 1.3 * s, 0.8 * s);
        if (day.phase != Phase::None) {
            painter.save();
            painter.translate(p.symbol);
            drawMoon(painter, p.symbolRadius, symbolDay(day.phase, page.southernSymbols));
            painter.restore();
        }
        if (day.blueMoon)
            drawBlueMark(painter, p.blueMark, p.markRadius);
        if (day.supermoon || day.micromoon)
            drawSizeMark(painter, p.sizeMark, p.markRadius, day.supermoon);
    }
    for (const LegendSample& ls : sheet.samples) {
        switch (ls.kind) {
        case LegendSample::Kind::Phase:
            painter.save();
            painter.translate(ls.centre);
            drawMoon(painter, ls.radius, symbolDay(ls.phase, page.southernSymbols));
            painter.restore();
            break;
        case LegendSample::Kind::Eclipse: {
            painter.save();
            painter.translate(ls.centre);
            Day full;
            full.lit = 1;
            drawMoon(painter, ls.radius * 0.7, full);
            painter.restore();
            drawEclipseRing(painter, ls.centre, ls.radius * 0.7 + 1.0 * s, 0.6 * s);
            break;
        }
        case LegendSample::Kind::Supermoon:
        case LegendSample::Kind::Micromoon:
            drawSizeMark(painter, ls.centre, ls.radius * 0.8,
                         ls.kind == LegendSample::Kind::Supermoon);
            break;
        case LegendSample::Kind::BlueMoon:
            drawBlueMark(painter, ls.centre, ls.radius * 0.8);
            break;
        }
    }
    painter.restore();

    // Texts at their sizes in points, which the device turns into its own
    // dots: only their boxes are scaled.
    for (const PlacedText& t : sheet.texts) {
        if (t.text.isEmpty())
            continue;
        painter.setFont(t.font);
        painter.setPen(t.colour);
        painter.setLayoutDirection(t.direction);
        const QRectF box(t.box.topLeft() * k, t.box.size() * k);
        painter.drawText(box, t.flags | Qt::TextDontClip, t.text);
    }
    painter.restore();
}

}  // namespace yearpage
