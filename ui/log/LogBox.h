#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringDecoder>
#include <limits>
#include <string_view>

namespace bottles {

// The window's log box: a word-wrapped plain-text box the user may type into, which takes a log
// of millions of lines in slices. Clear, then AppendLines as often as needed (each call is
// quick, so the caller may return to the event loop between calls), then Finish.
//
// A text block costs the document several hundred bytes (its block data, fragments and, once
// the width changes, a text layout), more than a log line's own text. So the log lines go into
// blocks of linesPerBlock lines each, the lines inside a block separated by line separators
// (U+2028), which the box shows, copies and returns from toPlainText() as line breaks, and
// which the accessibility interface gives as line boundaries (only its raw text(start, end)
// shows U+2028 where the standard box has '\n'). A block is laid out as a whole when it comes
// into view or is typed into, which bounds the block size (bench/LogBoxCompare.cpp measures
// both sides).
class TLogBox : public QPlainTextEdit {
    Q_OBJECT

public:
    // 64 lines per block: typing into a block or scrolling one into view lays it out in about
    // 1.5 ms, and the blocks cost about 2 bytes per line. Smaller blocks cost more memory and
    // time per line (16: +6 bytes), larger ones more per keystroke (256: 3 to 7 ms; 1024: 24 ms)
    // and per slice (bench/LogBoxCompare.cpp).
    static constexpr int DefaultLinesPerBlock = 64;
    // The most characters the box takes: positions in a Qt text document are int.
    static constexpr qsizetype MaxLength = std::numeric_limits<int>::max() - (qsizetype{1} << 20);

    explicit TLogBox(QWidget* parent = nullptr, int linesPerBlock = DefaultLinesPerBlock,
                     qsizetype maxLength = MaxLength);

    // Empties the box and starts a fill: until Finish the box is read-only, so that what the
    // user types cannot land between log lines, and the fill is not recorded for undo.
    void Clear();
    // Appends UTF-8 text, normally whole lines each ending in '\n' (a character split between
    // two calls is put together). The lines show once their block is complete or on Finish. A
    // text that would take the box past maxLength characters is not added: the fill ends
    // there and std::length_error tells why.
    void AppendLines(std::string_view lines);
    // Shows the lines still held back, ends the fill (editable again, undo on from here) and
    // puts the text cursor after the last line, scrolled into view.
    void Finish();

protected:
    // Copy and drag give the selection as plain text only, its line breaks as '\n'. (The
    // standard box adds HTML, Markdown and OpenDocument copies of the selection, which for a
    // whole log take seconds and several times the log's memory.)
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;

private:
    void StartFill();
    void EndFill();
    void InsertBlocks(const QString& text, int lastBlockLines);

    int linesPerBlock_;
    qsizetype maxLength_;
    bool filling_ = false;
    bool wasReadOnly_ = false;
    bool hadUndo_ = true;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    // The lines of the block not yet complete, with their line separators.
    QString pending_;
    int pendingLines_ = 0;
};

} // namespace bottles
