#include "LogBox.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace bottles {

namespace {

// Turns the line breaks of text[from, end) into line separators; written without a branch, so
// that the compiler can do it many characters at a time.
void MarkLineBreaks(QString& text, qsizetype from) {
    QChar* const chars = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = from; i < size; ++i) {
        chars[i] = chars[i] == u'\n' ? QChar(QChar::LineSeparator) : chars[i];
    }
}

// The length of the start of text that holds count line ends, or of all of text when it holds
// fewer; count is lowered by the line ends found.
std::size_t LinesPrefix(std::string_view text, int& count) {
    std::size_t end = 0;
    while (count > 0) {
        const void* found = std::memchr(text.data() + end, '\n', text.size() - end);
        if (found == nullptr) {
            return text.size();
        }
        end = static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1;
        --count;
    }
    return end;
}

} // namespace

TLogBox::TLogBox(QWidget* parent, int linesPerBlock, qsizetype maxLength)
    : QPlainTextEdit(parent), linesPerBlock_(std::max(linesPerBlock, 1)), maxLength_(maxLength) {
    // The box's document is its own child, deleted with it, with the font and settings the
    // standard box gave the one it made (which setDocument deletes).
    const QTextDocument& initial = *document();
    auto* ownDocument = new QTextDocument(this);
    ownDocument->setDocumentLayout(new QPlainTextDocumentLayout(ownDocument));
    ownDocument->setDefaultFont(initial.defaultFont());
    ownDocument->setDefaultTextOption(initial.defaultTextOption());
    ownDocument->setDocumentMargin(initial.documentMargin());
    setDocument(ownDocument);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TLogBox::Clear() {
    EndFill();
    clear();
    StartFill();
}

void TLogBox::AppendLines(std::string_view lines) {
    StartFill();
    const qsizetype pendingBefore = pending_.size();
    const int pendingLinesBefore = pendingLines_;
    // pending_ takes the lines and the blocks they complete; text up to blockEnd is complete.
    qsizetype blockEnd = 0;
    while (!lines.empty()) {
        int missing = linesPerBlock_ - pendingLines_;
        const std::size_t piece = LinesPrefix(lines, missing);
        const qsizetype from = pending_.size();
        pending_.resize(from + static_cast<qsizetype>(piece)); // UTF-16 is never longer
        const QChar* end = decoder_.appendToBuffer(
            pending_.data() + from, QByteArrayView(lines.data(), static_cast<qsizetype>(piece)));
        pending_.truncate(end - pending_.constData());
        MarkLineBreaks(pending_, from);
        if (missing == 0) {
            pending_.back() = QChar::ParagraphSeparator;
            blockEnd = pending_.size();
            pendingLines_ = 0;
        } else {
            pendingLines_ = linesPerBlock_ - missing;
        }
        lines.remove_prefix(piece);
    }
    if (document()->characterCount() - 1 + pending_.size() > maxLength_) {
        pending_.truncate(pendingBefore);
        pendingLines_ = pendingLinesBefore;
        Finish();
        throw std::length_error("Журнал не помещается в окно: в нём больше " +
                                std::to_string(maxLength_) + " знаков");
    }
    if (blockEnd == 0) {
        return;
    }
    // The complete blocks go in straight from pending_, and the rest moves to its front, so that
    // pending_ keeps its memory for the next slice: a slice allocates nothing of its own size.
    // (QString::remove would only move the start, and the next resize would then allocate.)
    InsertBlocks(QString::fromRawData(pending_.constData(), blockEnd), linesPerBlock_);
    const qsizetype rest = pending_.size() - blockEnd;
    std::copy_n(pending_.constData() + blockEnd, rest, pending_.data());
    pending_.truncate(rest);
}

void TLogBox::Finish() {
    if (!pending_.isEmpty()) {
        int lines = pendingLines_;
        if (pending_.back() == QChar::LineSeparator) {
            pending_.back() = QChar::ParagraphSeparator; // the last line ends its block
        } else {
            ++lines; // a last line without its line break
        }
        InsertBlocks(pending_, lines);
        pending_.clear();
        pendingLines_ = 0;
    }
    EndFill();
    moveCursor(QTextCursor::End);
}

QMimeData* TLogBox::createMimeDataFromSelection() const {
    // As QTextDocument::toPlainText: block and line separators become '\n', no-break spaces
    // plain spaces.
    QString text = textCursor().selectedText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = u'\n';
        } else if (c == QChar::Nbsp) {
            c = u' ';
        }
    }
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

void TLogBox::StartFill() {
    if (filling_) {
        return;
    }
    filling_ = true;
    wasReadOnly_ = isReadOnly();
    hadUndo_ = document()->isUndoRedoEnabled();
    setReadOnly(true);
    document()->setUndoRedoEnabled(false);
    decoder_.resetState();
    pending_.clear();
    pendingLines_ = 0;
}

void TLogBox::EndFill() {
    if (!filling_) {
        return;
    }
    filling_ = false;
    document()->setUndoRedoEnabled(hadUndo_);
    setReadOnly(wasReadOnly_);
}

// text is whole blocks, each ended by a paragraph separator (the last may lack it); every block
// has linesPerBlock_ lines, the last lastBlockLines.
void TLogBox::InsertBlocks(const QString& text, int lastBlockLines) {
    QTextDocument& doc = *document();
    const int firstBlock = doc.blockCount() - 1;
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);

    // A block not laid out yet counts as one line, so the scroll bar would see a block of log
    // lines as one. Each new block is given its count of lines instead; laying a block out
    // replaces that with the count it really takes (more where a line wraps).
    bool counted = false;
    // After a paragraph separator the document ends with an empty block.
    const int lastBlock = doc.blockCount() - (text.back() == QChar::ParagraphSeparator ? 2 : 1);
    QTextBlock block = doc.findBlockByNumber(firstBlock);
    for (int number = firstBlock; number <= lastBlock && block.isValid(); ++number) {
        const int lines = number == lastBlock ? lastBlockLines : linesPerBlock_;
        if (block.lineCount() < lines) {
            block.setLineCount(lines);
            counted = true;
        }
        block = block.next();
    }
    if (counted) {
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
}

} // namespace bottles
