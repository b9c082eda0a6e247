/*
 * Sizes a string grid for a time table plus its headers, then fills in the headers and the times
 * as text.
 */
#include "UDraw.h"

#include "DecimalText.h"
#include "StringGrid.h"
#include "TimeTableHeaders.h"

#include <QString>

namespace bottles {

namespace {
QString Decimal(std::int32_t value) {
    return QString::fromStdString(DecimalText(value));
}
} // namespace

void ShowTimeTable(TStringGrid& grid, const TTimeTable& times) {
    grid.SetColCount(BottleTypeCount + 1);
    grid.SetRowCount(ConveyorCount + 1);
    for (int row = 1; row <= ConveyorCount; ++row) {
        grid.SetCell(0, row, ConveyorHeader(row));
    }
    for (int col = 1; col <= BottleTypeCount; ++col) {
        grid.SetCell(col, 0, TypeHeader(col));
    }
    for (int row = 1; row <= ConveyorCount; ++row) {
        for (int col = 1; col <= BottleTypeCount; ++col) {
            // The grid takes the column first, the table the row: times[2][3] goes to cell (3, 2).
            // Both are used from 1, so no index shifts.
            grid.SetCell(col, row, Decimal(times[row][col]));
        }
    }
}

} // namespace bottles
