#include "StringGrid.h"

#include "GridCellDelegate.h"

#include <QHeaderView>

namespace bottles {

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    // The fixed cells are ordinary items of row 0 and column 0; Qt's own headers stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(GridLineWidth);
    verticalHeader()->setMinimumSectionSize(GridLineWidth);
    setShowGrid(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab goes on to the next component; the arrow keys move between the cells.
    setTabKeyNavigation(false);
    setItemDelegate(new TGridCellDelegate(this));
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    // A Qt section holds the cell and the grid line after it.
    horizontalHeader()->setDefaultSectionSize(width + GridLineWidth);
    for (int col = 0; col < columnCount(); ++col) {
        setColumnWidth(col, width + GridLineWidth);
    }
}

void TStringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    for (int row = 0; row < rowCount(); ++row) {
        setRowHeight(row, height + GridLineWidth);
    }
}

void TStringGrid::SetColCount(int count) {
    setColumnCount(count);
    AfterResize();
}

void TStringGrid::SetRowCount(int count) {
    setRowCount(count);
    AfterResize();
}

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell != nullptr ? cell->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) {
        return;
    }
    if (QTableWidgetItem* cell = item(row, col); cell != nullptr) {
        cell->setText(text);
        return;
    }
    QTableWidgetItem* cell = MakeItem(col, row);
    cell->setText(text);
    setItem(row, col, cell);
}

QTableWidgetItem* TStringGrid::MakeItem(int col, int row) const {
    auto* cell = new QTableWidgetItem;
    if (IsFixed(col, row)) {
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(palette().button());
    } else {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return cell;
}

void TStringGrid::AfterResize() {
    // Every fixed cell has an item, written or not, so that it is drawn as a fixed cell.
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (IsFixed(col, row) && item(row, col) == nullptr) {
                setItem(row, col, MakeItem(col, row));
            }
        }
    }
    if (!currentIndex().isValid() && columnCount() > FixedCols && rowCount() > FixedRows) {
        setCurrentCell(FixedRows, FixedCols);
    }
}

} // namespace bottles
