#include "controls/monthgrid.h"

#include "controls/button.h"

#include "platform/errorreport.h"
#include "controls/monthgrid_accessible.h"
#include "platform/regional.h"
#include "platform/scriptfont.h"
#include "platform/usertext.h"

#include <algorithm>

#include <QAccessible>
#include <QDate>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace controls {

MonthGrid::MonthGrid(const platform::Locale& locale, runtime::Date date, QWidget* parent)
    : MonthGrid(locale, ModelSlot<models::CalendarModel>(std::in_place, date), parent)
{}

MonthGrid::MonthGrid(const platform::Locale& locale, models::CalendarModel& model, QWidget* parent)
    : MonthGrid(locale, ModelSlot<models::CalendarModel>(model), parent)
{}

MonthGrid::~MonthGrid() { model_->onRedraw = nullptr; }

MonthGrid::MonthGrid(const platform::Locale& locale, ModelSlot<models::CalendarModel> model,
                     QWidget* parent)
    : QWidget(parent), locale_(locale), model_(std::move(model)), announced_(model_->date())
{
    installMonthGridAccessible();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
    model_->onRedraw = [this] {
        update();
        announceSelection();
    };
    connect(&locale_, &platform::Locale::changed, this, [this] {
        header_.reset();
        update();
    });
}

QString MonthGrid::fullDate(int day) const
{
    if (day < 1 || day > model_->daysInMonth())
        return {};
    return locale_.locale().toString(QDate(model_->Year(), model_->Month(), day),
                                     QLocale::LongFormat);
}

void MonthGrid::announceSelection()
{
    if (model_->date() == announced_)
        return;
    announced_ = model_->date();
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    const int cell = selectedCellIndex(this);
    if (cell < 0)
        return;
    // The selection moves, and with it the focus a screen reader follows.
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(cell);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(cell);
        QAccessible::updateAccessibility(&focus);
    }
}

void MonthGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (!QAccessible::isActive())
        return;
    // Focus on the grid is focus on its selected day.
    if (const int cell = selectedCellIndex(this); cell >= 0) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(cell);
        QAccessible::updateAccessibility(&focus);
    }
}

QRect MonthGrid::cellRect(int row, int column) const
{
    // Spread any leftover pixels over the cells instead of leaving a gap.
    const int x0 = column * width() / columns;
    const int x1 = (column + 1) * width() / columns;
    const int y0 = row * height() / rows;
    const int y1 = (row + 1) * height() / rows;
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

int MonthGrid::firstColumn() const
{
    const QDate first(model_->Year(), model_->Month(), 1);
    return first.dayOfWeek() % 7;  // Qt counts Monday 1 to Sunday 7
}

QRect MonthGrid::dayRect(int day) const
{
    if (day < 1 || day > model_->daysInMonth())
        return {};
    const int index = firstColumn() + day - 1;
    return cellRect(1 + index / columns, index % columns);
}

int MonthGrid::dayAt(QPoint position) const
{
    if (!rect().contains(position))
        return 0;
    int row = 0;
    while (row + 1 < rows && cellRect(row + 1, 0).top() <= position.y())
        ++row;
    int column = 0;
    while (column + 1 < columns && cellRect(0, column + 1).left() <= position.x())
        ++column;
    if (row == 0)
        return 0;
    const int day = (row - 1) * columns + column - firstColumn() + 1;
    return day >= 1 && day <= model_->daysInMonth() ? day : 0;
}

namespace {
constexpr Qt::DayOfWeek columnDays[MonthGrid::columns] = {
    Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday};
}  // namespace

QString MonthGrid::headerText(int column) const
{
    if (column < 0 || column >= columns)
        return {};
    layOutHeader();
    return header_->texts[column];
}

QFont MonthGrid::headerFont() const
{
    layOutHeader();
    return header_->font;
}

void MonthGrid::layOutHeader() const
{
    // A hidden widget hears of its new size only when shown: the width is
    // checked here rather than waited for.
    if (header_ && header_->width == width())
        return;
    Header h;
    h.width = width();
    QStringList shortNames, narrowNames;
    for (const Qt::DayOfWeek day : columnDays) {
        shortNames << locale_.shortDayName(day);
        narrowNames << locale_.locale().dayName(day, QLocale::NarrowFormat);
    }
    h.font = platform::fontForTexts(font(), shortNames + narrowNames, locale_.locale());
    const QFontMetricsF metrics(h.font, this);
    const auto room = [&](int column) {
        return qreal(cellRect(0, column).width() - 2 * headerMargin);
    };
    // The short names where every one fits its cell; else the narrow ones for
    // the whole row, so that the header reads alike, each cut short only if
    // even that does not fit.
    bool shortFit = true;
    for (int column = 0; column < columns; ++column)
        shortFit = shortFit && metrics.horizontalAdvance(shortNames[column]) <= room(column);
    for (int column = 0; column < columns; ++column) {
        QString text = shortFit ? shortNames[column] : narrowNames[column];
        if (metrics.horizontalAdvance(text) > room(column)) {
            text = metrics.elidedText(text, Qt::ElideRight, room(column));
            // Qt gives the text back whole when not even the ellipsis fits.
            if (metrics.horizontalAdvance(text) > room(column))
                text.clear();
        }
        h.texts[column] = text;
    }
    header_ = std::move(h);
}

QColor MonthGrid::ringColour(bool selected) const
{
    const QPalette& pal = palette();
    if (selected)
        return pal.color(QPalette::HighlightedText);
    // A graphic wants 3:1 against its ground. In a dark palette the
    // highlight can stand too near the cells' base: the text's colour, made
    // to be read there, takes its place.
    const QColor highlight = pal.color(QPalette::Highlight);
    return contrastRatio(highlight, pal.color(QPalette::Base)) >= 3.0 ? highlight
                                                                      : pal.color(QPalette::Text);
}

QVariant MonthGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return dayRect(model_->Day());
    return QWidget::inputMethodQuery(query);
}

QString MonthGrid::tipText(int day) const
{
    QStringList lines;
    for (const QString& line : {dayTip(day), markText(day)})
        if (!line.isEmpty())
            lines << line;
    return lines.join(u'\n');
}

bool MonthGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int day = dayAt(help->pos());
        const QString text = tipText(day);
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), platform::plainTip(text), this, dayRect(day));
        }
        return true;
    }
    return QWidget::event(event);
}

void MonthGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        header_.reset();
    QWidget::changeEvent(event);
}

QString MonthGrid::longDayName(int column) const
{
    return column >= 0 && column < columns
               ? locale_.locale().dayName(columnDays[column], QLocale::LongFormat)
               : QString();
}

void MonthGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.base());

    layOutHeader();
    p.setFont(header_->font);
    for (int column = 0; column < columns; ++column) {
        const QRect cell = cellRect(0, column);
        p.fillRect(cell, pal.button());
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(cell, Qt::AlignCenter, header_->texts[column]);
    }
    p.setFont(font());

    const int selected = model_->Day();
    for (int day = 1; day <= model_->daysInMonth(); ++day) {
        const QRect cell = dayRect(day);
        if (day == selected) {
            p.fillRect(cell, pal.highlight());
            p.setPen(pal.color(QPalette::HighlightedText));
        } else {
            p.setPen(pal.color(QPalette::Text));
        }
        p.drawText(cell, Qt::AlignCenter, dayNumber(day));
        if (isMarked(day)) {
            // A thin ring inside the cell, around the number: drawn crisp,
            // since a smoothed one-pixel line fades below the contrast the
            // palette's own colours give.
            const int d = std::min(cell.width(), cell.height()) - 3;
            const QRect ring(cell.center().x() - d / 2, cell.center().y() - d / 2, d, d);
            p.save();
            p.setPen(QPen(ringColour(day == selected), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(ring);
            p.restore();
        }
    }

    p.setPen(pal.color(QPalette::Mid));
    for (int column = 1; column < columns; ++column) {
        const int x = cellRect(0, column).left() - 1;
        p.drawLine(x, 0, x, height() - 1);
    }
    for (int row = 1; row < rows; ++row) {
        const int y = cellRect(row, 0).top() - 1;
        p.drawLine(0, y, width() - 1, y);
    }
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    if (hasFocus()) {
        QRect focus = dayRect(selected).adjusted(1, 1, -1, -1);
        p.setPen(QPen(pal.color(QPalette::HighlightedText), 1, Qt::DotLine));
        p.drawRect(focus.adjusted(0, 0, -1, -1));
    }
}

void MonthGrid::select(int day)
{
    platform::guarded([&] { model_->setDay(day); });
}

void MonthGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const int day = dayAt(event->position().toPoint()))
        select(day);
}

void MonthGrid::keyPressEvent(QKeyEvent* event)
{
    int delta = 0;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            delta = -1;
            break;
        case Qt::Key_Right:
            delta = 1;
            break;
        case Qt::Key_Up:
            delta = -columns;
            break;
        case Qt::Key_Down:
            delta = columns;
            break;
        default:
            break;
        }
    }
    if (delta == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A move that would leave the month is dropped by the model's day rule.
    select(model_->Day() + delta);
}

}  // namespace controls
