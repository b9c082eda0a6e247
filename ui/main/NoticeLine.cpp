#include "NoticeLine.h"

#include "NoTimeTable.h"

#include <string_view>

namespace bottles {

namespace {

// A line as the user reads it: capitalised, as the window's other texts are.
QString Sentence(std::string_view text) {
    QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (!line.isEmpty()) {
        line[0] = line[0].toUpper();
    }
    return line;
}

QStringList WarningLines(const std::vector<TWarning>& warnings) {
    QStringList lines;
    for (const TWarning& warning : warnings) {
        lines << Sentence("предупреждение: " + warning.message);
    }
    return lines;
}

} // namespace

TNoticeLine::TNoticeLine(QWidget* parent, QPoint topLeft, int width) : QLabel(parent) {
    setObjectName(QStringLiteral("LabelNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Click focus only: the line takes no Tab stop of its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setGeometry(QRect(topLeft, QSize(width, 0)));
    ShowLines();
}

void TNoticeLine::ShowLoad(bool noTimeTable, const TFormatTraps& traps) {
    load_.clear();
    solve_.clear();
    if (noTimeTable) {
        load_ << Sentence(NoTimeTableMessage);
    }
    load_ << WarningLines(FormatTrapWarnings(traps));
    ShowLines();
}

void TNoticeLine::ShowSolve(const std::vector<TWarning>& warnings) {
    solve_ = WarningLines(warnings);
    ShowLines();
}

void TNoticeLine::Clear() {
    load_.clear();
    solve_.clear();
    ShowLines();
}

void TNoticeLine::ShowLines() {
    setText((load_ + solve_).join(u'\n'));
    // Empty, it still keeps one line's height: the window's extent does not jump back and forth.
    resize(width(), text().isEmpty() ? fontMetrics().height() : heightForWidth(width()));
}

} // namespace bottles
