// The month grid: a header row of short day names starting with Sunday and six
// rows of the model's month. The user selects a day of that month with the
// mouse or the arrow keys; nothing here moves to another month.
#pragma once

#include "models/models.h"
#include "controls/modelslot.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Locale;
}

namespace controls {

class MonthGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 7;
    static constexpr int rows = 7;  // the header and six weeks

    // A grid with a model of its own, on `date`.
    MonthGrid(const platform::Locale& locale, runtime::Date date, QWidget* parent = nullptr);
    // A grid over `model`, which must outlive it.
    MonthGrid(const platform::Locale& locale, models::CalendarModel& model,
              QWidget* parent = nullptr);
    ~MonthGrid() override;

    models::CalendarModel& model() { return *model_; }
    const models::CalendarModel& model() const { return *model_; }

    // Row 0 is the header; column 0 is Sunday.
    QRect cellRect(int row, int column) const;
    QRect dayRect(int day) const;      // the cell of a day of the model's month
    int dayAt(QPoint position) const;  // 0 on the header and the blank cells
    // The header's text as shown: the short day name, or the narrow one where
    // the short names do not fit the cells, cut short only if that does not fit.
    QString headerText(int column) const;
    // The face the header is set in: the grid's, or one for the day names' script.
    QFont headerFont() const;
    static constexpr int headerMargin = 1;  // each side of a day name
    QString longDayName(int column) const;  // the header's day in full

    // The day as assistive technology names it: the locale's long date.
    QString fullDate(int day) const;
    // What assistive technology reads after the selected day's name; the
    // owner supplies it, the grid only asks when it is wanted.
    void setSelectionDetail(std::function<QString()> detail) { detail_ = std::move(detail); }
    QString selectionDetail() const { return detail_ ? detail_() : QString(); }
    // How a day's number is written (in the user's digits); by default in
    // ASCII digits.
    void setDayNumbers(std::function<QString(int day)> text)
    {
        dayNumber_ = std::move(text);
        update();
    }
    QString dayNumber(int day) const { return dayNumber_ ? dayNumber_(day) : QString::number(day); }

    // A day's tooltip, which assistive technology reads as the description of
    // the days not selected; the owner supplies it, asked only when wanted.
    // Without one (or for an empty text) the days have no tooltip.
    void setDayTip(std::function<QString(int day)> tip) { dayTip_ = std::move(tip); }
    QString dayTip(int day) const { return dayTip_ && day > 0 ? dayTip_(day) : QString(); }

    // Days the owner marks with a thin ring, and the text their tooltips
    // show; the grid asks for the text only when a tooltip is wanted.
    void setDayMarks(std::function<bool(int day)> marked, std::function<QString(int day)> text)
    {
        marked_ = std::move(marked);
        markText_ = std::move(text);
        update();
    }
    bool isMarked(int day) const { return day > 0 && marked_ && marked_(day); }
    QString markText(int day) const
    {
        return isMarked(day) && markText_ ? markText_(day) : QString();
    }
    // What a day's tooltip shows: its own tip, then its mark's text.
    QString tipText(int day) const;

    QSize sizeHint() const override { return {307, 150}; }
    // The selected day's cell, where a menu opened from the keyboard stands.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // The eclipse day's ring, readable on the cell's ground.
    QColor ringColour(bool selected) const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Header {
        int width = 0;  // of the grid it was laid out for
        QFont font;
        std::array<QString, columns> texts;
    };
    void layOutHeader() const;
    int firstColumn() const;  // column of day 1
    void select(int day);
    void announceSelection();

    const platform::Locale& locale_;
    MonthGrid(const platform::Locale& locale, ModelSlot<models::CalendarModel> model,
              QWidget* parent);

    ModelSlot<models::CalendarModel> model_;
    std::function<QString()> detail_;
    std::function<QString(int)> dayTip_;
    std::function<QString(int)> dayNumber_;
    std::function<bool(int)> marked_;
    std::function<QString(int)> markText_;
    runtime::Date announced_{};
    mutable std::optional<Header> header_;  // laid out when first needed
};

}  // namespace controls
