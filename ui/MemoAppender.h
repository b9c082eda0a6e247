#pragma once

#include <QString>
#include <string_view>

class QPlainTextEdit;

// The log box's fill as a run hands it on, slice by slice: Clear, AppendLines as often as
// needed, Finish. The lines collect as UTF-16 text and go into the box in one update on Finish.
class TMemoAppender {
public:
    explicit TMemoAppender(QPlainTextEdit& memo) : memo_(memo) {}

    void Clear();
    // Whole UTF-8 lines, each ended by '\n'.
    void AppendLines(std::string_view lines);
    void Finish();

private:
    QPlainTextEdit& memo_;
    QString text_;
};
