/*
 * Collects decoded log text between Clear and Finish, which replaces the box's contents and leaves
 * the collection empty.
 */
#include "MemoAppender.h"

#include "MemoFill.h"

#include <QPlainTextEdit>
#include <utility>

void TMemoAppender::Clear() {
    text_.clear();
    memo_.clear();
}

void TMemoAppender::AppendLines(std::string_view lines) {
    text_ += QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
}

void TMemoAppender::Finish() {
    FillMemo(memo_, std::exchange(text_, QString()));
}
