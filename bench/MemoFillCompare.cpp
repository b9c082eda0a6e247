// Compares ways of putting a large search log into a word-wrapped, editable QPlainTextEdit set up
// like the window's log box, so that FillMemo uses the fastest. Prints one line per way: the
// median of five runs, from putting the text in until the box has been painted once, in CPU
// time of the window's thread (steady on a busy machine) and in wall-clock time; once into an
// empty box and once over a box that holds the same log (a second Solve). Each way runs in a
// process of its own, so that none profits from the heap an earlier one has grown.
//   memo_fill_compare [BOTTLES...]     (default: 1 2 3 1 2 3 1 2 3 1, a 25.6 MB log)
#include "MemoFill.h"
#include "OrderSearch.h"
#include "TextBuffer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Odd, so that the sorted figures have one middle value: 5 / 2 = 2, the third of five.
constexpr int Runs = 5;

// Counts only time this thread spends on a processor, so waits and other programs stay out: 2 s
// and 500,000,000 ns give 2500.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's figures keep their order. Needs at least one value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// CPU and wall-clock milliseconds of one fill and paint.
struct TCost {
    double cpu = 0;
    double wall = 0;
};

// The braces evaluate from left to right, so the CPU time is read before the wall clock; the
// wall-clock span encloses the CPU span.
template <typename Step> TCost Measure(Step step) {
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ThreadCpuMs();
    step();
    return {ThreadCpuMs() - cpuStart, static_cast<double>(clock.nsecsElapsed()) / 1e6};
}

// Called outside Measure, so that creating, showing and exposing the box stays out of the figures.
// A box that does not come up gives only a message, and the run goes on.
std::unique_ptr<QPlainTextEdit> MakeMemo() {
    auto memo = std::make_unique<QPlainTextEdit>();
    memo->resize(593, 169);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->show();
    if (!QTest::qWaitForWindowExposed(memo.get())) {
        std::fputs("memo_fill_compare: the box did not come up\n", stderr);
    }
    return memo;
}

using TFill = std::function<void(QPlainTextEdit&, const QString&)>;

// Clears first, as the second fill of a run would otherwise add to the log already there. The
// local cursor ends after the inserted text, and handing it to the box puts the box's cursor there
// too.
void InsertWithCursor(QPlainTextEdit& memo, const QString& text) {
    memo.clear();
    QTextCursor cursor(memo.document());
    cursor.insertText(text);
    memo.setTextCursor(cursor);
}

// The place in this list is the number that --way takes. Each way has to replace the old text and
// leave the cursor at the end, which main checks after the first fill.
const std::vector<std::pair<const char*, TFill>>& Ways() {
    static const std::vector<std::pair<const char*, TFill>> ways = {
        {"FillMemo: clear, fill a detached document, swap", FillMemo},
        {"setPlainText, cursor to end",
         [](QPlainTextEdit& memo, const QString& text) {
             memo.setPlainText(text);
             memo.moveCursor(QTextCursor::End);
         }},
        {"clear + one QTextCursor::insertText, undo on", InsertWithCursor},
        {"clear + one insertText, undo off during the fill",
         [](QPlainTextEdit& memo, const QString& text) {
             memo.setUndoRedoEnabled(false);
             InsertWithCursor(memo, text);
             memo.setUndoRedoEnabled(true);
         }},
        {"document()->setPlainText, cursor to end",
         [](QPlainTextEdit& memo, const QString& text) {
             memo.document()->setPlainText(text);
             memo.moveCursor(QTextCursor::End);
         }},
        {"fill a detached document, then setDocument",
         [](QPlainTextEdit& memo, const QString& text) {
             // The document is filled before the box is attached to it, so the box does not follow
             // the insertion. QPlainTextEdit accepts only a document with a
             // QPlainTextDocumentLayout, hence the layout set first.
             auto* document = new QTextDocument(&memo);
             document->setDocumentLayout(new QPlainTextDocumentLayout(document));
             document->setDefaultFont(memo.font());
             document->setPlainText(text);
             // The guarded pointer turns null if setDocument has already deleted the old document,
             // and the delete below then does nothing.
             QPointer<QTextDocument> previous = memo.document();
             memo.setDocument(document);
             delete previous.data(); // setDocument deletes only the box's own first document
             memo.moveCursor(QTextCursor::End);
         }},
        {"updates off during setPlainText",
         [](QPlainTextEdit& memo, const QString& text) {
             memo.setUpdatesEnabled(false);
             memo.setPlainText(text);
             memo.moveCursor(QTextCursor::End);
             memo.setUpdatesEnabled(true);
         }},
        {"one appendPlainText after clear",
         [](QPlainTextEdit& memo, const QString& text) {
             memo.clear();
             // Relies on the log ending in a line break: of "a\nb\n" it appends "a\nb", then puts
             // the last "\n" in at the end.
             memo.appendPlainText(text.chopped(1));
             memo.moveCursor(QTextCursor::End);
             memo.insertPlainText(QStringLiteral("\n"));
         }},
    };
    return ways;
}

} // namespace

// Plays two parts: without --way it prints the headings and starts itself once for each way; with
// --way it measures that one and prints its row.
int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    // "--way N": measure way N only, in this process.
    std::optional<std::size_t> onlyWay;
    if (arguments.size() >= 2 && arguments.front() == QStringLiteral("--way")) {
        onlyWay = arguments.at(1).toULong();
        arguments = arguments.mid(2);
    }
    QStringList bottles = arguments;
    if (bottles.isEmpty()) {
        bottles = QStringLiteral("1 2 3 1 2 3 1 2 3 1").split(u' ');
    }
    TTask task;
    for (const QString& bottle : bottles) {
        // The count rises before it serves as the index, so the first bottle goes to place 1, and
        // the default list ends with a count of 10.
        task.bottles[++task.bottleCount] = bottle.toInt();
    }
    task.times[1] = {{3, 5, 2}};
    task.times[2] = {{4, 1, 6}};

    TTextBuffer log;
    const TCost search = Measure([&] { RunSearch(task, log); });
    const std::string_view logText = log.View();
    QString text;
    // Converted once and timed apart, so that every way starts from the same QString and none is
    // charged for the conversion.
    const TCost convert = Measure(
        [&] { text = QString::fromUtf8(logText.data(), static_cast<qsizetype>(logText.size())); });

    if (!onlyWay) {
        std::printf("log: %zu bytes, %lld lines; search %.0f ms, UTF-8 to QString %.0f ms (cpu)\n",
                    logText.size(),
                    static_cast<long long>(std::count(logText.begin(), logText.end(), '\n')),
                    search.cpu, convert.cpu);
        std::printf("%-50s %17s %17s\n", "", "into empty box", "over a full box");
        std::printf("%-50s %8s %8s %8s %8s\n", "way", "cpu ms", "wall ms", "cpu ms", "wall ms");
        // The child processes write to the same output themselves; headings still in this
        // process's buffer could otherwise come out after their rows.
        std::fflush(stdout);
        for (std::size_t way = 0; way < Ways().size(); ++way) {
            QProcess measure;
            measure.setProcessChannelMode(QProcess::ForwardedChannels);
            // Passes the bottles on, since the child searches again to make the same log.
            measure.start(QApplication::applicationFilePath(),
                          QStringList{QStringLiteral("--way"), QString::number(way)} + bottles);
            // Waits without a time limit before the next way starts, so that no two measure at
            // once.
            if (!measure.waitForFinished(-1) || measure.exitCode() != 0) {
                std::fprintf(stderr, "memo_fill_compare: way %zu failed\n", way);
                return 1;
            }
        }
        return 0;
    }
    if (*onlyWay >= Ways().size()) {
        return 1;
    }

    const auto& [name, fill] = Ways()[*onlyWay];
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> cpuAgain;
    std::vector<double> wallAgain;
    bool right = true;
    for (int run = 0; run < Runs; ++run) {
        // A new box for each run makes its first fill one into an empty box.
        auto memo = MakeMemo();
        QPlainTextEdit& box = *memo;
        // A plain reference for the lambdas below, as C++17 does not let them capture a structured
        // binding.
        const TFill& fillBox = fill;
        const TCost first = Measure([&] {
            fillBox(box, text);
            // Paints at once, inside the measured step; update() would leave the painting to the
            // event loop.
            box.repaint();
        });
        // Stands between the two measured fills, so that reading the whole text back counts in
        // neither. One failure marks the whole row.
        right = right && box.toPlainText() == text && box.textCursor().position() == text.size();
        const TCost again = Measure([&] {
            fillBox(box, text);
            box.repaint();
        });
        cpu.push_back(first.cpu);
        wall.push_back(first.wall);
        cpuAgain.push_back(again.cpu);
        wallAgain.push_back(again.wall);
    }
    std::printf("%-50s %8.0f %8.0f %8.0f %8.0f%s\n", name, Median(cpu), Median(wall),
                Median(cpuAgain), Median(wallAgain), right ? "" : "  WRONG TEXT OR CURSOR");
    return 0;
}
