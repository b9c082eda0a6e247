#pragma once

#include "FormatTraps.h"
#include "Warnings.h"

#include <QLabel>
#include <QStringList>
#include <vector>

namespace bottles {

// The line under the log box that says what the window would otherwise pass over in silence, in
// the words bottles-solve uses: why an Open loaded no task, what the reader met that the file's
// author likely did not mean, and that the last Solve's sums wrapped. One message a line, word
// wrapped to its fixed width, its height following its text; empty while there is nothing to
// say. The text can be selected with the mouse and copied.
class TNoticeLine : public QLabel {
    Q_OBJECT

public:
    TNoticeLine(QWidget* parent, QPoint topLeft, int width);

    // What the last Open that read a file said, also one that failed: that it had no time table,
    // and the traps it met. It replaces what the line said before.
    void ShowLoad(bool noTimeTable, const TFormatTraps& traps);
    // What the last Solve said about its result; what the Open said stays above it.
    void ShowSolve(const std::vector<TWarning>& warnings);
    void Clear();

private:
    void ShowLines();

    QStringList load_;
    QStringList solve_;
};

} // namespace bottles
