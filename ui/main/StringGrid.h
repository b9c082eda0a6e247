#pragma once

#include <QString>
#include <QTableWidget>

namespace bottles {

// A grid of text cells addressed as (column, row), both counted from 0. Column 0 and row 0 are
// fixed header cells: drawn in the button-face colour, never selected. The user can select a
// range of the other cells but not edit them; grid lines run both ways and scroll bars appear
// as needed. The current cell starts at (1, 1). The arrow keys move it; Tab leaves the grid for
// the next component.
class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 1;
    static constexpr int GridLineWidth = 1;

    explicit TStringGrid(QWidget* parent = nullptr);

    [[nodiscard]] int ColCount() const { return columnCount(); }
    [[nodiscard]] int RowCount() const { return rowCount(); }
    void SetColCount(int count);
    void SetRowCount(int count);

    // Width and height of a cell without its grid line, for columns and rows added later.
    [[nodiscard]] int DefaultColWidth() const { return defaultColWidth_; }
    [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    // The text of a cell; empty for a cell never written. Outside the grid: empty / ignored.
    [[nodiscard]] QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    [[nodiscard]] static bool IsFixed(int col, int row) {
        return col < FixedCols || row < FixedRows;
    }

    // The current cell.
    [[nodiscard]] int Col() const { return currentColumn(); }
    [[nodiscard]] int Row() const { return currentRow(); }

private:
    [[nodiscard]] QTableWidgetItem* MakeItem(int col, int row) const;
    void AfterResize();

    int defaultColWidth_ = 0;
    int defaultRowHeight_ = 0;
};

} // namespace bottles
