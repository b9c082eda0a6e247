// The log box on its own: filled in slices as the window fills it, then read, copied, scrolled
// and typed into as the user and the accessibility tree would. Small blocks (three lines) put
// block ends among a few lines; the window's block size is checked as well.
#include "LogBox.h"

#include "FormFont.h"
#include "WindowProbe.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace bottles {

namespace {

constexpr int SmallBlock = 3;

// count lines as the search writes them, told apart by their times.
QStringList LogOf(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QStringLiteral("Для перестановки 1 2 3 время = %1").arg(i + 10);
    }
    return lines;
}

// What toPlainText() gives for lines: each ends with '\n'.
QString PlainText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + u'\n';
    }
    return text;
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Fills box with lines, sliceBytes bytes of UTF-8 per AppendLines (splitting lines and letters
// anywhere); 0: all in one call; -1: one line per call.
void Fill(TLogBox& box, const QStringList& lines, int sliceBytes = 0) {
    const QByteArray text = PlainText(lines).toUtf8();
    box.Clear();
    if (sliceBytes == 0) {
        box.AppendLines(View(text));
    } else if (sliceBytes < 0) {
        for (const QString& line : lines) {
            box.AppendLines(View((line + u'\n').toUtf8()));
        }
    } else {
        for (qsizetype at = 0; at < text.size(); at += sliceBytes) {
            box.AppendLines(View(text.mid(at, sliceBytes)));
        }
    }
    box.Finish();
}

// The text of the visual line at the top of the box's view.
QString TopLine(const TLogBox& box) {
    QTextCursor line = box.cursorForPosition(QPoint(4, 2));
    line.movePosition(QTextCursor::StartOfLine);
    line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    return line.selectedText();
}

} // namespace

class LogBoxTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TLogBox> box_;

    // A box of the window's size and font with the given block size.
    // False when the box did not come up; the caller fails with QVERIFY, which a helper
    // cannot do for it.
    [[nodiscard]] bool MakeBox(int linesPerBlock = SmallBlock,
                               qsizetype maxLength = TLogBox::MaxLength) {
        box_ = std::make_unique<TLogBox>(nullptr, linesPerBlock, maxLength);
        box_->setFont(FormFont());
        box_->resize(593, 169);
        box_->show();
        return QTest::qWaitForWindowExposed(box_.get());
    }

private slots:
    void init() { QVERIFY(MakeBox()); }
    void cleanup() { box_.reset(); }

    void startsEmptyEditableAndWrapped() {
        QCOMPARE(box_->toPlainText(), QString());
        QCOMPARE(box_->isReadOnly(), false);
        QCOMPARE(box_->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box_->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(box_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box_->verticalScrollBar()->isVisible(), true);
        QCOMPARE(box_->maximumBlockCount(), 0);
    }

    void fillGivesEveryLine_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("linesPerBlock");
        QTest::addColumn<int>("sliceBytes");

        QTest::newRow("no lines") << 0 << SmallBlock << 0;
        QTest::newRow("one line") << 1 << SmallBlock << 0;
        QTest::newRow("fewer lines than a block") << 2 << SmallBlock << 0;
        QTest::newRow("exactly one block") << 3 << SmallBlock << 0;
        QTest::newRow("one line past a block") << 4 << SmallBlock << 0;
        QTest::newRow("many blocks in one call") << 100 << SmallBlock << 0;
        QTest::newRow("a line per call") << 10 << SmallBlock << -1;
        QTest::newRow("slices split inside lines and letters") << 10 << SmallBlock << 7;
        QTest::newRow("a block per line") << 5 << 1 << 0;
        QTest::newRow("window block size, several blocks")
            << 3 * TLogBox::DefaultLinesPerBlock + 5 << TLogBox::DefaultLinesPerBlock << 4096;
    }

    void fillGivesEveryLine() {
        QFETCH(int, lineCount);
        QFETCH(int, linesPerBlock);
        QFETCH(int, sliceBytes);
        QVERIFY(MakeBox(linesPerBlock));
        const QStringList lines = LogOf(lineCount);

        Fill(*box_, lines, sliceBytes);

        const QString text = box_->toPlainText();
        QCOMPARE(text, PlainText(lines));
        QCOMPARE(LogLines(*box_), lines);
        QCOMPARE(box_->textCursor().position(), text.size());
        QCOMPARE(box_->isReadOnly(), false);
        QCOMPARE(box_->document()->isUndoAvailable(), false); // the fill is no edit to undo
        // Few blocks, which is what keeps a long log small; the last block is the empty line
        // after the log.
        QCOMPARE(box_->document()->blockCount(),
                 (lineCount + linesPerBlock - 1) / linesPerBlock + 1);
    }

    // While a fill runs, the box shows the complete blocks; the rest shows on Finish.
    void linesShowAsTheirBlocksComplete() {
        const QStringList lines = LogOf(2 * SmallBlock + 1);
        box_->Clear();
        box_->AppendLines(View(PlainText(lines.mid(0, SmallBlock + 1)).toUtf8()));
        QCOMPARE(LogLines(*box_), lines.mid(0, SmallBlock));
        box_->AppendLines(View(PlainText(lines.mid(SmallBlock + 1)).toUtf8()));
        QCOMPARE(LogLines(*box_), lines.mid(0, qsizetype{2} * SmallBlock));
        box_->Finish();
        QCOMPARE(LogLines(*box_), lines);
    }

    void lastLineWithoutItsLineBreakKeepsItsEnd() {
        const QStringList lines = LogOf(SmallBlock + 2);
        box_->Clear();
        box_->AppendLines(View(PlainText(lines).chopped(1).toUtf8()));
        box_->Finish();

        QCOMPARE(box_->toPlainText(), PlainText(lines).chopped(1));
        QCOMPARE(box_->textCursor().atEnd(), true);
    }

    void copyGivesTheLinesWithLineFeeds_data() {
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<int>("lastLine"); // the selection runs from the middle of the first
                                           // line to the middle of the last; -1: select all
        QTest::newRow("select all, Ctrl+A") << 0 << -1;
        QTest::newRow("inside one block") << 0 << 1;
        QTest::newRow("across a block end") << 1 << 4;
        QTest::newRow("across several blocks") << 2 << 9;
    }

    void copyGivesTheLinesWithLineFeeds() {
        QFETCH(int, firstLine);
        QFETCH(int, lastLine);
        const QStringList lines = LogOf(11);
        Fill(*box_, lines);
        const QString text = PlainText(lines);
        const qsizetype lineLength = lines.front().size() + 1;

        qsizetype start = 0;
        qsizetype end = text.size();
        if (lastLine < 0) {
            QTest::keySequence(box_.get(), QKeySequence::SelectAll);
        } else {
            start = firstLine * lineLength + lineLength / 2;
            end = lastLine * lineLength + lineLength / 2;
            QTextCursor selection = box_->textCursor();
            selection.setPosition(static_cast<int>(start));
            selection.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            box_->setTextCursor(selection);
        }
        QApplication::clipboard()->clear();
        QTest::keySequence(box_.get(), QKeySequence::Copy);

        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        QCOMPARE(copied->text(), text.mid(start, end - start));
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
    }

    void typingAfterAFill_data() {
        QTest::addColumn<int>("line");     // where the cursor goes: the end of this line, or
        QTest::addColumn<bool>("atEnd");   // its start
        QTest::addColumn<QString>("keys"); // '\n' is the Enter key

        QTest::newRow("after the last line") << 7 << false << "x";
        QTest::newRow("Enter after the last line") << 7 << false << "x\ny";
        QTest::newRow("end of a line inside a block") << 1 << true << "x";
        QTest::newRow("Enter inside a block splits it") << 4 << true << "\nx";
        QTest::newRow("start of a block") << 3 << false << "x";
        QTest::newRow("end of a block's last line") << 5 << true << "x\n";
    }

    void typingAfterAFill() {
        QFETCH(int, line);
        QFETCH(bool, atEnd);
        QFETCH(QString, keys);
        const QStringList lines = LogOf(7);
        Fill(*box_, lines);
        const QString text = PlainText(lines);
        const qsizetype lineLength = lines.front().size() + 1;
        const qsizetype position = line * lineLength + (atEnd ? lineLength - 1 : 0);

        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(static_cast<int>(position));
        box_->setTextCursor(cursor);
        box_->setFocus();
        const QStringList pieces = keys.split(u'\n');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(box_.get(), Qt::Key_Return);
            }
            QTest::keyClicks(box_.get(), pieces[i]);
        }

        QString expected = text;
        expected.insert(position, keys);
        QCOMPARE(box_->toPlainText(), expected);
        QCOMPARE(box_->textCursor().position(), position + keys.size());
        // What the user types can be undone, back to the log as it came.
        QCOMPARE(box_->document()->isUndoAvailable(), true);
        while (box_->document()->isUndoAvailable()) {
            box_->undo();
        }
        QCOMPARE(box_->toPlainText(), text);
    }

    void cursorEndsAfterTheLastLineInView() {
        const QStringList lines = LogOf(40);
        Fill(*box_, lines, 100);
        QCOMPARE(box_->textCursor().position(), PlainText(lines).size());
        QCOMPARE(box_->textCursor().atEnd(), true);
        QVERIFY(box_->viewport()->rect().contains(box_->cursorRect()));
        QCOMPARE(box_->verticalScrollBar()->value(), box_->verticalScrollBar()->maximum());
    }

    // The scroll bar counts the log's lines, so that it moves through the log line by line.
    void scrollBarGoesLineByLine_data() {
        QTest::addColumn<int>("linesPerBlock");
        QTest::addColumn<int>("topLine");
        QTest::newRow("first line") << SmallBlock << 0;
        QTest::newRow("inside a block") << SmallBlock << 4;
        QTest::newRow("start of a block") << SmallBlock << 30;
        QTest::newRow("far into the log") << SmallBlock << 250;
        QTest::newRow("window's blocks, inside one")
            << TLogBox::DefaultLinesPerBlock << TLogBox::DefaultLinesPerBlock + 7;
        QTest::newRow("window's blocks, start of one")
            << TLogBox::DefaultLinesPerBlock << 2 * TLogBox::DefaultLinesPerBlock;
    }

    void scrollBarGoesLineByLine() {
        QFETCH(int, linesPerBlock);
        QFETCH(int, topLine);
        QVERIFY(MakeBox(linesPerBlock));
        const QStringList lines = LogOf(300);
        Fill(*box_, lines);
        QScrollBar& bar = *box_->verticalScrollBar();
        // The last page shows the log's last lines and the empty line after them.
        QCOMPARE(bar.maximum() + bar.pageStep(), lines.size() + 1);

        bar.setValue(topLine);
        QCOMPARE(TopLine(*box_), lines[topLine]);
    }

    void longLineWraps_data() {
        QTest::addColumn<int>("line");
        QTest::newRow("inside a block") << 1;
        QTest::newRow("last line of a block") << SmallBlock - 1;
        QTest::newRow("last line of the log") << SmallBlock + 1;
    }

    void longLineWraps() {
        QFETCH(int, line);
        QStringList lines = LogOf(SmallBlock + 2);
        lines[line] = QStringLiteral("Для перестановки") + QStringLiteral(" 1 2 3").repeated(60) +
                      QStringLiteral(" время = 900");
        Fill(*box_, lines);
        QCOMPARE(LogLines(*box_), lines);

        // Its end stands lower than its start.
        const int start = static_cast<int>(box_->toPlainText().indexOf(lines[line]));
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(start);
        const QRect first = box_->cursorRect(cursor);
        cursor.setPosition(start + static_cast<int>(lines[line].size()));
        QVERIFY(box_->cursorRect(cursor).top() > first.bottom());
    }

    void clearEmptiesTheBoxBeforeARefill_data() {
        QTest::addColumn<QString>("before"); // "fill", "typed" or "unfinished"
        QTest::newRow("after a fill") << "fill";
        QTest::newRow("after the user typed into it") << "typed";
        QTest::newRow("in the middle of a fill") << "unfinished";
    }

    void clearEmptiesTheBoxBeforeARefill() {
        QFETCH(QString, before);
        const QStringList first = LogOf(10);
        if (before == QStringLiteral("unfinished")) {
            box_->Clear();
            box_->AppendLines(View(PlainText(first).toUtf8().chopped(5)));
        } else {
            Fill(*box_, first);
        }
        if (before == QStringLiteral("typed")) {
            box_->setFocus();
            QTest::keyClicks(box_.get(), QStringLiteral("typed"));
        }
        const QStringList second = {QStringLiteral("Для перестановки 2 1 время = 16"),
                                    QStringLiteral("Для перестановки 1 2 время = 17")};

        Fill(*box_, second);

        QCOMPARE(box_->toPlainText(), PlainText(second));
        QCOMPARE(box_->document()->isUndoAvailable(), false);
        QCOMPARE(box_->isReadOnly(), false);
        QCOMPARE(box_->textCursor().position(), PlainText(second).size());
    }

    // Between Clear and Finish the user cannot type between the log's lines.
    void boxIsReadOnlyWhileItFills() {
        const QStringList lines = LogOf(5);
        box_->setFocus();
        box_->Clear();
        box_->AppendLines(View(PlainText(lines.mid(0, 4)).toUtf8()));
        QCOMPARE(box_->isReadOnly(), true);
        QTest::keyClicks(box_.get(), QStringLiteral("x"));
        box_->AppendLines(View(PlainText(lines.mid(4)).toUtf8()));
        box_->Finish();

        QCOMPARE(box_->toPlainText(), PlainText(lines));
        QCOMPARE(box_->isReadOnly(), false);
        QTest::keyClicks(box_.get(), QStringLiteral("x"));
        QCOMPARE(box_->toPlainText(), PlainText(lines) + u'x');
    }

    // What the accessibility tree shows: the whole text as the value, and line by line the
    // log's lines.
    void accessibleTextGivesTheLines() {
        const QStringList lines = LogOf(8);
        Fill(*box_, lines);
        const QString text = PlainText(lines);

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(box_.get());
        QVERIFY(box != nullptr);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Value), text);
        QAccessibleTextInterface* textOfBox = box->textInterface();
        QVERIFY(textOfBox != nullptr);
        QCOMPARE(textOfBox->characterCount(), text.size());
        QStringList seen;
        int start = 0;
        while (start < textOfBox->characterCount()) {
            int lineStart = -1;
            int lineEnd = -1;
            seen << textOfBox->textAtOffset(start, QAccessible::LineBoundary, &lineStart, &lineEnd);
            QCOMPARE(lineStart, start);
            start = lineEnd + 1;
        }
        QCOMPARE(seen, lines);
        QCOMPARE(textOfBox->cursorPosition(), text.size());
    }

    void tooLongALogEndsTheFillWithAnError() {
        const QStringList lines = LogOf(6);
        const qsizetype lineLength = lines.front().size() + 1;
        QVERIFY(MakeBox(SmallBlock, 4 * lineLength));
        box_->Clear();
        box_->AppendLines(View(PlainText(lines.mid(0, 2)).toUtf8()));
        QString error;
        try {
            box_->AppendLines(View(PlainText(lines.mid(2)).toUtf8()));
        } catch (const std::length_error& tooLong) {
            error = QString::fromUtf8(tooLong.what());
        }

        QCOMPARE(error, QStringLiteral("Журнал не помещается в окно: в нём больше %1 знаков")
                            .arg(4 * lineLength));
        QCOMPARE(box_->toPlainText(), PlainText(lines.mid(0, 2)));
        QCOMPARE(box_->isReadOnly(), false);
        QCOMPARE(box_->textCursor().position(), 2 * lineLength);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::LogBoxTest)
#include "LogBoxTest.moc"
