#pragma once

#include "FormatTraps.h"
#include "Warnings.h"

#include <QLabel>
#include <QStringList>
#include <string_view>
#include <vector>

namespace bottles {

// The line under the log box that says what the window would otherwise pass over in silence, in
// the words bottles-solve uses: why an Open loaded no task, where in the file its read failed
// (the error box shows the platform's message alone), what the reader met that the file's author
// likely did not mean, and that the last Solve's sums wrapped. One message a line, word wrapped
// to its fixed width, its height following its text; empty while there is nothing to say. The
// text can be selected with the mouse and copied. Control characters and the bidirectional
// controls, which a file's name or word may hold, show as escapes ("\x1b"), as bottles-solve
// writes them, instead of steering the line's layout.
class TNoticeLine : public QLabel {
    Q_OBJECT

public:
    TNoticeLine(QWidget* parent, QPoint topLeft, int width);

    // What the last Open that read a file said, also one that failed: that it had no time table,
    // the traps it met, and the read error with where it happened (ReadErrorText), if it failed.
    // It replaces what the line said before.
    void ShowLoad(bool noTimeTable, const TFormatTraps& traps, std::string_view readError = {});
    // What the last Solve said about its result; what the Open said stays above it.
    void ShowSolve(const std::vector<TWarning>& warnings);
    void Clear();

private:
    void ShowLines();

    QStringList load_;
    QStringList solve_;
};

} // namespace bottles
