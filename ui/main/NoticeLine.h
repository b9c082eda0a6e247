#pragma once

#include "FormatTraps.h"
#include "Warnings.h"

#include <QLabel>
#include <QStringList>
#include <string_view>
#include <vector>

namespace bottles {

// The line at the window's foot that says what the window would otherwise pass over in silence,
// in the words bottles-solve uses: what the reader met that the file's author likely did not
// mean, then what followed from it: why an Open loaded no task, where in the file its read failed
// (the error box shows the platform's message alone), and that the window still shows the task
// it showed before; and that the last Solve's sums wrapped. One message a line, word wrapped to
// its width, its height following its text (TNoticeBox holds it); empty while there is nothing to
// say. The text can be selected with the mouse and copied. Control characters and the bidirectional
// controls, which a file's name or word may hold, show as escapes ("\x1b"), as bottles-solve
// writes them, instead of steering the line's layout.
class TNoticeLine : public QLabel {
    Q_OBJECT

public:
    explicit TNoticeLine(QWidget* parent);

    // What the last Open that read a file said, also one that failed: the traps it met, that it
    // had no time table, the read error with where it happened (ReadErrorText), if it failed, and
    // keptTask, the name of the task the window still shows, unless it is empty. It replaces what
    // the line said before.
    void ShowLoad(bool noTimeTable, const TFormatTraps& traps, std::string_view readError = {},
                  std::string_view keptTask = {});
    // What the last Solve said about its result; what the Open said stays above it.
    void ShowSolve(const std::vector<TWarning>& warnings);
    void Clear();

signals:
    // The text has changed, and with it the height the line needs.
    void Changed();

private:
    void ShowLines();

    QStringList load_;
    QStringList solve_;
};

} // namespace bottles
