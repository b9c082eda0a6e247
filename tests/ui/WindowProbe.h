#pragma once

#include "StringGrid.h"
#include "TaskData.h"
#include "UCommon.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace bottles {

// Ways for the window tests to look at what the window and the task data hold.

// Milliseconds: longer than any command a test waits for, even in the sanitizer builds. A bound
// on waiting for an end signal, never a time waited for.
inline constexpr int LongestWait = 120000;

// The worked example (examples/example.txt) as the grid shows it and as TaskText gives it.
inline const QStringList ExampleGrid = {
    QStringLiteral("|1-литровые|2-литровые|3-литровые"),
    QStringLiteral("1 конвейер|3|5|2"),
    QStringLiteral("2 конвейер|4|1|6"),
};
inline const QString ExampleTask = QStringLiteral("1 2 3 / 3 5 2 / 4 1 6");

// The text of the label of that name in widget; empty when there is none.
inline QString TextOf(const QWidget& widget, const char* name) {
    const auto* label = widget.findChild<const QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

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
