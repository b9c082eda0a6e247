#pragma once

#include <QColor>
#include <QLineEdit>

namespace bottles {

// A line edit that can mark a part of its text, its characters drawn in a colour with a wavy
// underline, as spelling checkers mark a word, while the rest of the text stays as it is. The
// mark is laid on the text's layout as an input method's formats are, which the line edit draws
// itself; typing, which changes the text, leaves it to be set again.
class TMarkedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    TMarkedLineEdit(QColor colour, QWidget* parent);

    // Marks length characters (UTF-16 units) from start; a length of 0 takes the mark away.
    void Mark(int start, int length);

    // What is marked now: its start and length, (0, 0) for nothing.
    [[nodiscard]] QPair<int, int> Marked() const { return marked_; }

private:
    QColor colour_;
    QPair<int, int> marked_{0, 0};
};

} // namespace bottles
