#pragma once

#include "StringGrid.h"
#include "TaskData.h"
#include "UCommon.h"

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

namespace bottles {

// Ways for the window tests to look at what the window and the task data hold.

inline QString Example(const char* name) {
    return QStringLiteral(EXAMPLES_DIR "/") + QString::fromUtf8(name);
}

// The grid's cells, one text per row with the cells separated by "|".
inline QStringList RowsOf(const TStringGrid& grid) {
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.ColCount(); ++col) {
            cells << grid.Cell(col, row);
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// The task Solve would work on: "1 2 3 / 3 5 2 / 4 1 6" (bottles, then conveyor 1's and
// conveyor 2's times).
inline QString TaskText() {
    QStringList bottles;
    for (int slot = 1; slot <= BottleCount; ++slot) {
        bottles << QString::number(Bottles[slot]);
    }
    QStringList rows{bottles.join(u' ')};
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        QStringList times;
        for (int type = 1; type <= BottleTypeCount; ++type) {
            times << QString::number(Times[conveyor][type]);
        }
        rows << times.join(u' ');
    }
    return rows.join(QStringLiteral(" / "));
}

// The lines of the log box; a final line break gives no extra line.
inline QStringList LogLines(const QPlainTextEdit& memo) {
    QStringList lines = memo.toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace bottles
