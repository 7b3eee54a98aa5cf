// The month grid to assistive technology: a table of days.
#include "controls/monthgrid_accessible.h"

#include "controls/accessibility.h"
#include "controls/monthgrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace controls {

namespace {

constexpr int weeks = MonthGrid::rows - 1;

// To assistive technology the grid is a table of six weeks under a row of
// column headers, the day names. Each cell of a day is named by its full
// date; the selected one is the table's focus and selection, and carries the
// owner's detail as its description.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(MonthGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    MonthGrid* grid() const { return static_cast<MonthGrid*>(widget()); }

    // Row 0 is the header, as in the grid's own cellRect().
    QAccessibleInterface* gridCell(int row, int column) const;
    int indexOf(int row, int column) const { return row * MonthGrid::columns + column; }
    QAccessibleInterface* selectedCell() const
    {
        const QRect r = grid()->dayRect(grid()->model().Day());
        if (r.isNull())
            return nullptr;
        for (int row = 1; row < MonthGrid::rows; ++row)
            for (int column = 0; column < MonthGrid::columns; ++column)
                if (grid()->cellRect(row, column) == r)
                    return gridCell(row, column);
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return grid()->fullDate(grid()->model().Day());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return MonthGrid::rows * MonthGrid::columns; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return gridCell(index / MonthGrid::columns, index % MonthGrid::columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = grid()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < MonthGrid::rows; ++row)
            for (int column = 0; column < MonthGrid::columns; ++column)
                if (grid()->cellRect(row, column).contains(p))
                    return gridCell(row, column);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? selectedCell() : nullptr;
    }

    // The table: six weeks of seven days, the header apart.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= weeks || column < 0 || column >= MonthGrid::columns)
            return nullptr;
        return gridCell(row + 1, column);
    }
    int selectedCellCount() const override { return selectedCell() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* cell = selectedCell())
            return {cell};
        return {};
    }
    QString columnDescription(int column) const override { return grid()->longDayName(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return MonthGrid::columns; }
    int rowCount() const override { return weeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable QHash<int, QAccessible::Id> cells_;
};

// A cell of the grid: a column header, a day, or a blank before the first or
// after the last day.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(MonthGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column)
    {}

    int row() const { return row_; }
    int column() const { return column_; }
    int day() const { return grid_ ? grid_->dayAt(grid_->cellRect(row_, column_).center()) : 0; }

    bool isValid() const override { return grid_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect r = grid_->cellRect(row_, column_);
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!grid_)
            return st;
        st.invisible = !grid_->isVisible();
        if (row_ > 0 && day() != 0) {
            st.selectable = true;
            st.focusable = true;
            st.selected = isSelected();
            st.focused = st.selected && grid_->hasFocus();
        }
        return st;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!grid_)
            return {};
        if (row_ == 0) {
            if (t == QAccessible::Name)
                return grid_->longDayName(column_);
            return t == QAccessible::Value ? grid_->headerText(column_) : QString();
        }
        const int d = day();
        if (d == 0)
            return {};
        switch (t) {
        case QAccessible::Name:
            return grid_->fullDate(d);
        case QAccessible::Value:
            return grid_->dayNumber(d);
        case QAccessible::Description: {
            // What the day's tooltip says (its rise and set, its eclipse),
            // then, for the selected day, the owner's detail: the readout.
            QStringList parts;
            if (const QString tip = grid_->tipText(d); !tip.isEmpty())
                parts << tip;
            if (isSelected())
                if (const QString detail = grid_->selectionDetail(); !detail.isEmpty())
                    parts << detail;
            return parts.join(u'\n');
        }
        default:
            return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface && row_ > 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        const int d = day();
        return grid_ && d != 0 && d == grid_->model().Day();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        if (auto* table = dynamic_cast<GridAccessible*>(parent()))
            return {table->gridCell(0, column_)};
        return {};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<MonthGrid> grid_;
    int row_;
    int column_;
};

QAccessibleInterface* GridAccessible::gridCell(int row, int column) const
{
    if (row < 0 || row >= MonthGrid::rows || column < 0 || column >= MonthGrid::columns)
        return nullptr;
    const int index = indexOf(row, column);
    if (const auto it = cells_.constFind(index); it != cells_.constEnd())
        return QAccessible::accessibleInterface(*it);
    auto* cell = new CellAccessible(grid(), row, column);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

}  // namespace

void installMonthGridAccessible() { installAccessible<MonthGrid, GridAccessible>(); }

int selectedCellIndex(MonthGrid* grid)
{
    const auto* table =
        dynamic_cast<const GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
    const QAccessibleInterface* cell = table ? table->selectedCell() : nullptr;
    return cell ? table->indexOfChild(cell) : -1;
}

}  // namespace controls
