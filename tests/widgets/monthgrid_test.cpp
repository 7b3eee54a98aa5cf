#include "controls/monthgrid.h"
#include "platform/regional.h"
#include "widgets/support.h"

#include <QHelpEvent>
#include <QKeySequence>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

using controls::MonthGrid;
using testsupport::ReportedErrors;

namespace {

QLocale englishUS() { return QLocale(QLocale::English, QLocale::UnitedStates); }

class GridTest : public ::testing::Test {
protected:
    explicit GridTest(runtime::Date date = {2024, 12, 15}) : grid(locale, date)
    {
        locale.setLocale(englishUS());
        grid.model().onChange = [this] { changes.push_back(grid.model().date()); };
    }

    bool highlighted(int day)
    {
        const QRect cell = grid.dayRect(day);
        return testsupport::pixel(grid, cell.topLeft() + QPoint(2, 2)) ==
               grid.palette().color(QPalette::Highlight).name();
    }

    void setDate(runtime::Date date)
    {
        grid.model().setDate(date);
        changes.clear();
    }

    platform::Locale locale;
    MonthGrid grid;
    std::vector<runtime::Date> changes;
};

// Where a month's days fall: the column of the 1st (0 = Sunday) and the cell
// of the last day, for months starting on every kind of day and of every length.
struct LayoutCase {
    runtime::Date date;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.date.year << '-' << c.date.month; }

class GridLayout : public GridTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayout, PlacesTheDaysUnderTheirWeekdays)
{
    const LayoutCase& c = GetParam();
    setDate(c.date);
    const int last = grid.model().daysInMonth();
    EXPECT_EQ(grid.dayRect(1), grid.cellRect(1, c.firstColumn));
    EXPECT_EQ(grid.dayRect(last), grid.cellRect(c.lastRow, c.lastColumn));
    for (int column = 0; column < c.firstColumn; ++column)
        EXPECT_EQ(grid.dayAt(grid.cellRect(1, column).center()), 0) << "blank before, " << column;
    for (int column = c.lastColumn + 1; column < 7; ++column)
        EXPECT_EQ(grid.dayAt(grid.cellRect(c.lastRow, column).center()), 0) << "blank after";
    for (int row = c.lastRow + 1; row < 7; ++row)
        EXPECT_EQ(grid.dayAt(grid.cellRect(row, 0).center()), 0) << "blank row " << row;
    for (int day = 1; day <= last; ++day)
        EXPECT_EQ(grid.dayAt(grid.dayRect(day).center()), day);
}

INSTANTIATE_TEST_SUITE_P(
    Months, GridLayout,
    ::testing::Values(LayoutCase{{2024, 12, 1}, 0, 5, 2}, LayoutCase{{2024, 3, 1}, 5, 6, 0},
                      LayoutCase{{2015, 2, 1}, 0, 4, 6}, LayoutCase{{2025, 3, 1}, 6, 6, 1},
                      LayoutCase{{1, 1, 1}, 1, 5, 3}, LayoutCase{{9999, 12, 1}, 3, 5, 5},
                      LayoutCase{{2024, 2, 1}, 4, 5, 4}));

TEST_F(GridTest, HasTheDesignedSizeAndCellsCoverIt)
{
    EXPECT_EQ(grid.size(), QSize(307, 150));
    EXPECT_EQ(grid.cellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_EQ(grid.cellRect(6, 6).bottomRight(), QPoint(306, 149));
    EXPECT_EQ(grid.cellRect(0, 1).left(), grid.cellRect(0, 0).right() + 1);
}

// The setters the program uses, and which of them raise the change event.
enum class Setter { Year, Month, Day, Date };

struct SetterCase {
    const char* name;
    runtime::Date start;
    Setter setter;
    std::int32_t value;
    runtime::Date date;  // for Setter::Date
    runtime::Date expected;
    int changes;
    bool throws;
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class GridSetters : public GridTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(GridSetters, FollowTheGridRules)
{
    const SetterCase& c = GetParam();
    setDate(c.start);
    auto& m = grid.model();
    const auto set = [&] {
        switch (c.setter) {
        case Setter::Year:
            m.setYear(c.value);
            break;
        case Setter::Month:
            m.setMonth(c.value);
            break;
        case Setter::Day:
            m.setDay(c.value);
            break;
        case Setter::Date:
            m.setDate(c.date);
            break;
        }
    };
    if (c.throws)
        EXPECT_THROW(set(), runtime::DateEncodeError);
    else
        EXPECT_NO_THROW(set());
    EXPECT_EQ(m.date(), c.expected);
    EXPECT_EQ(static_cast<int>(changes.size()), c.changes);
    // The event sees the new date, and the grid draws what the model holds.
    for (const runtime::Date& seen : changes)
        EXPECT_EQ(seen, c.expected);
    EXPECT_TRUE(highlighted(c.expected.day));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GridSetters,
    ::testing::Values(
        SetterCase{"DayMoves", {2024, 12, 15}, Setter::Day, 20, {}, {2024, 12, 20}, 1, false},
        SetterCase{"DaySame", {2024, 12, 15}, Setter::Day, 15, {}, {2024, 12, 15}, 0, false},
        SetterCase{"DayZero", {2024, 12, 15}, Setter::Day, 0, {}, {2024, 12, 15}, 0, false},
        SetterCase{"DayNegative", {2024, 12, 15}, Setter::Day, -3, {}, {2024, 12, 15}, 0, false},
        SetterCase{"DayLastOfMonth", {2024, 12, 15}, Setter::Day, 31, {}, {2024, 12, 31}, 1, false},
        SetterCase{"DayBeyondMonth", {2024, 2, 15}, Setter::Day, 30, {}, {2024, 2, 15}, 0, false},
        SetterCase{"MonthMoves", {2024, 1, 29}, Setter::Month, 2, {}, {2024, 2, 29}, 1, false},
        SetterCase{"MonthThirteen", {2024, 1, 15}, Setter::Month, 13, {}, {2024, 1, 15}, 0, false},
        SetterCase{"MonthZero", {2024, 1, 15}, Setter::Month, 0, {}, {2024, 1, 15}, 0, false},
        SetterCase{"MonthLacksDay", {2024, 1, 31}, Setter::Month, 2, {}, {2024, 1, 31}, 0, true},
        SetterCase{"YearMoves", {2024, 12, 15}, Setter::Year, 2025, {}, {2025, 12, 15}, 1, false},
        SetterCase{"YearZero", {2024, 12, 15}, Setter::Year, 0, {}, {2024, 12, 15}, 0, false},
        SetterCase{"YearLow16BitsSame",
                   {2024, 12, 15},
                   Setter::Year,
                   65536 + 2024,
                   {},
                   {2024, 12, 15},
                   0,
                   false},
        SetterCase{"YearLow16Bits",
                   {2024, 12, 15},
                   Setter::Year,
                   65536 + 1999,
                   {},
                   {1999, 12, 15},
                   1,
                   false},
        SetterCase{
            "YearLacksLeapDay", {2024, 2, 29}, Setter::Year, 2023, {}, {2024, 2, 29}, 0, true},
        SetterCase{
            "YearPast9999", {9999, 12, 15}, Setter::Year, 10000, {}, {9999, 12, 15}, 0, true},
        SetterCase{
            "DateSame", {2024, 12, 15}, Setter::Date, 0, {2024, 12, 15}, {2024, 12, 15}, 1, false},
        SetterCase{
            "DateOther", {2024, 12, 15}, Setter::Date, 0, {1999, 3, 10}, {1999, 3, 10}, 1, false}));

TEST_F(GridTest, ClickOnADaySelectsItOnce)
{
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.dayRect(3).center());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (runtime::Date{2024, 12, 3}));
    EXPECT_TRUE(highlighted(3));
    EXPECT_FALSE(highlighted(15));

    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.dayRect(3).center());
    EXPECT_EQ(changes.size(), 1u) << "the selected day again";
}

TEST_F(GridTest, ClicksOutsideTheMonthsDaysChangeNothing)
{
    setDate({2024, 3, 15});  // starts on a Friday, ends on a Sunday
    const QPoint places[] = {
        grid.cellRect(0, 3).center(),  // header
        grid.cellRect(1, 0).center(),  // before the 1st
        grid.cellRect(1, 4).center(),  // the Thursday before it
        grid.cellRect(6, 1).center(),  // after the 31st
        grid.cellRect(6, 6).bottomRight(),
    };
    for (const QPoint& at : places)
        QTest::mouseClick(&grid, Qt::LeftButton, {}, at);
    QTest::mouseClick(&grid, Qt::RightButton, {}, grid.dayRect(20).center());
    QTest::mouseClick(&grid, Qt::MiddleButton, {}, grid.dayRect(21).center());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(grid.model().date(), (runtime::Date{2024, 3, 15}));
}

struct KeyCase {
    runtime::Date start;
    Qt::Key key;
    std::optional<int> day;  // none: nothing changes
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.start.year << '-' << c.start.month << '-' << c.start.day << ' '
        << QKeySequence(c.key).toString().toStdString();
}

class GridKeys : public GridTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeys, MoveWithinTheMonthOnly)
{
    const KeyCase& c = GetParam();
    setDate(c.start);
    QTest::keyClick(&grid, c.key);
    if (c.day) {
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(grid.model().date(),
                  (runtime::Date{c.start.year, c.start.month, std::uint16_t(*c.day)}));
        EXPECT_TRUE(highlighted(*c.day));
    } else {
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(grid.model().date(), c.start);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, GridKeys,
    ::testing::Values(
        KeyCase{{2024, 12, 15}, Qt::Key_Left, 14}, KeyCase{{2024, 12, 15}, Qt::Key_Right, 16},
        KeyCase{{2024, 12, 15}, Qt::Key_Up, 8}, KeyCase{{2024, 12, 15}, Qt::Key_Down, 22},
        KeyCase{{2024, 12, 1}, Qt::Key_Left, {}}, KeyCase{{2024, 12, 31}, Qt::Key_Right, {}},
        KeyCase{{2024, 12, 7}, Qt::Key_Up, {}}, KeyCase{{2024, 12, 8}, Qt::Key_Up, 1},
        KeyCase{{2024, 12, 25}, Qt::Key_Down, {}}, KeyCase{{2024, 12, 24}, Qt::Key_Down, 31},
        KeyCase{{2024, 2, 23}, Qt::Key_Down, {}}, KeyCase{{2024, 2, 22}, Qt::Key_Down, 29},
        KeyCase{{2023, 2, 28}, Qt::Key_Right, {}}));

TEST_F(GridTest, NoOtherWayChangesTheDate)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Home, Qt::ControlModifier},
        {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::AltModifier},
        {Qt::Key_2, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Return, {}},
    };
    for (const auto& k : keys)
        QTest::keyClick(&grid, k.key, k.modifiers);
    for (const int delta : {120, -120, 360, -360}) {
        QWheelEvent wheel(QPointF(grid.dayRect(15).center()),
                          grid.mapToGlobal(QPointF(grid.dayRect(15).center())), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &wheel);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(grid.model().date(), (runtime::Date{2024, 12, 15}));
}

TEST_F(GridTest, HeaderShowsTheLocalesShortDayNamesFromSunday)
{
    const QStringList us = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(grid.headerText(column), us[column]);

    locale.setLocale(QLocale(QLocale::German, QLocale::Germany));
    const QStringList de = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(grid.headerText(column), de[column]);
}

// Short names while every one fits; the narrow ones for the whole row when
// any does not; cut short only where even a narrow one does not fit. Laid out
// again when the size, the font or the locale changes.
TEST_F(GridTest, HeaderNarrowsThenCutsToFitItsCells)
{
    QFont font = grid.font();
    font.setPixelSize(13);
    font.setBold(true);
    grid.setFont(font);
    const QStringList shortNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const QStringList narrowNames = {"S", "M", "T", "W", "T", "F", "S"};
    const auto shown = [&] {
        QStringList texts;
        for (int column = 0; column < 7; ++column) {
            texts << grid.headerText(column);
            EXPECT_LE(QFontMetricsF(grid.headerFont(), &grid).horizontalAdvance(texts.back()),
                      grid.cellRect(0, column).width() - 2 * MonthGrid::headerMargin)
                << texts.back().toStdString();
        }
        return texts;
    };
    EXPECT_EQ(shown(), shortNames);
    // Every cell a pixel too narrow for the widest name: the row narrows, though
    // the other names would fit.
    qreal widest = 0;
    for (const QString& name : shortNames)
        widest = std::max(widest, QFontMetricsF(font, &grid).horizontalAdvance(name));
    const int cell = int(std::ceil(widest)) + 2 * MonthGrid::headerMargin;
    grid.resize(7 * (cell - 1), 150);
    EXPECT_EQ(shown(), narrowNames);
    grid.resize(7 * cell, 150);
    EXPECT_EQ(shown(), shortNames);
    font.setPixelSize(26);
    grid.setFont(font);
    EXPECT_EQ(shown(), narrowNames);
    // Cells too narrow for a letter: whatever is left of the name, never more.
    grid.resize(35, 150);
    for (const QString& text : shown())
        EXPECT_TRUE(text.isEmpty() || text.endsWith(QChar(0x2026))) << text.toStdString();
    grid.resize(307, 150);
    font.setPixelSize(13);
    grid.setFont(font);
    locale.setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_EQ(grid.headerText(0),
              QLocale(QLocale::Persian, QLocale::Iran).dayName(7, QLocale::NarrowFormat));
}

TEST_F(GridTest, TakesFocusByClickAndKeepsTheSelectionDrawn)
{
    QWidget window;
    grid.setParent(&window);
    testsupport::showActive(window);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.dayRect(10).center());
    EXPECT_TRUE(grid.hasFocus());
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.model().Day(), 11);
    EXPECT_TRUE(highlighted(11));
    grid.setParent(nullptr);
}

// A marked day gets a ring inside its cell, in the highlight colour (the
// highlighted text's on the selected day), and its tooltip and accessible
// description give the owner's text; the rest of the grid is drawn as before.
TEST_F(GridTest, MarkedDaysHaveARingAndATip)
{
    const QImage before = grid.grab().toImage();
    int asked = 0;
    grid.setDayMarks([](int day) { return day == 5 || day == 15; },
                     [&](int day) {
                         ++asked;
                         return QStringLiteral("mark of day %1").arg(day);
                     });
    const QImage after = grid.grab().toImage();
    const auto ringIn = [&](const QImage& image, int day, QColor colour) {
        const QRect cell = grid.dayRect(day);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(ringIn(after, 5, grid.palette().color(QPalette::Highlight)));
    EXPECT_FALSE(ringIn(before, 5, grid.palette().color(QPalette::Highlight)));
    EXPECT_TRUE(ringIn(after, 15, grid.palette().color(QPalette::HighlightedText)));
    // Only the marked cells change.
    for (int day = 1; day <= 31; ++day) {
        if (day == 5 || day == 15)
            continue;
        const QRect cell = grid.dayRect(day);
        EXPECT_EQ(after.copy(cell), before.copy(cell)) << day;
    }
    EXPECT_EQ(asked, 0);  // painting asks for no text

    QWidget window;
    grid.setParent(&window);
    testsupport::showActive(window);
    QHelpEvent help(QEvent::ToolTip, grid.dayRect(5).center(),
                    grid.mapToGlobal(grid.dayRect(5).center()));
    QApplication::sendEvent(&grid, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("mark of day 5"));
    QHelpEvent plain(QEvent::ToolTip, grid.dayRect(6).center(),
                     grid.mapToGlobal(grid.dayRect(6).center()));
    QApplication::sendEvent(&grid, &plain);
    // An unmarked day hides the tip (Qt lets it fade).
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(grid.markText(6), QString());
    EXPECT_EQ(grid.markText(15), QStringLiteral("mark of day 15"));
    grid.setParent(nullptr);
}

}  // namespace
