// Compares ways of putting the search log into a word-wrapped, editable box set up like the
// window's log box (its font and size), so that the window uses the cheapest. Each way runs in a
// process of its own (fresh heap, its own peak resident size) and prints one row:
//   fill       from clearing the box to the box painted with the cursor after the last line,
//              search included, in wall-clock and thread CPU milliseconds;
//   peak       the process's peak resident size, and what the fill added to it per log line;
//   slices     how many slices the log went in, the median and the longest slice in wall-clock
//              time (the longest stretch the window spends away from its event loop), and the
//              longest in CPU time of the thread (without the time other programs took);
//   scroll     moving the scroll bar to the middle of the log and painting;
//   type       typing one character in the middle of the log and painting;
//   page       one Page Down and painting (median of 20);
//   relay      a change of the box's width, which lays out the document anew, and the memory it
//              adds;
//   copy       select all, copy and read the text back from the clipboard, and the process's
//              peak resident size after it.
//   log_box_compare [--bottles N] [--way NAME]   (default: 10 bottles 1 2 3 1 ..., every way)
#include "FormFont.h"
#include "HeapSetup.h"
#include "LogBox.h"
#include "OrderSearch.h"
#include "ProcessMeasures.h"
#include "TaskSetup.h"
#include "TextBuffer.h"
#include "TextLog.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

double RssMb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r"); statm != nullptr) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counts the log's bytes and lines without keeping it.
class TCountingLog : public TTextLog {
public:
    std::span<char> Space(std::size_t /*minimum*/) override { return block_; }
    void Commit(std::size_t size) override {
        bytes += size;
        lines += static_cast<std::size_t>(
            std::count(block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(size), '\n'));
    }
    std::size_t bytes = 0;
    std::size_t lines = 0;

private:
    std::array<char, std::size_t{1} << 16> block_{};
};

// Hands the log to append in slices of whole lines of up to sliceBytes, as the window takes the
// search's log blocks, timing each slice.
class TTimedFeed : public TTextLog {
public:
    TTimedFeed(std::function<void(std::string_view)> append, std::size_t sliceBytes)
        : append_(std::move(append)), sliceBytes_(sliceBytes) {
        buffer_.Reserve(sliceBytes);
    }
    std::span<char> Space(std::size_t minimum) override {
        if (buffer_.View().size() + minimum > sliceBytes_) {
            Flush();
        }
        return buffer_.Space(minimum);
    }
    void Commit(std::size_t size) override { buffer_.Commit(size); }
    void Flush() {
        if (buffer_.View().empty()) {
            return;
        }
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = ThreadCpuMs();
        append_(buffer_.View());
        sliceCpu.push_back(ThreadCpuMs() - cpuStart);
        slices.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        buffer_.Clear();
    }
    std::vector<double> slices;   // wall-clock ms
    std::vector<double> sliceCpu; // CPU ms of the thread

private:
    std::function<void(std::string_view)> append_;
    std::size_t sliceBytes_;
    TTextBuffer buffer_;
};

// The window's log box before TLogBox: the search log collected as one QString, converted in
// 64 KiB blocks as the search wrote them, then put into a new document with one insertText and
// the document swapped in.
class TWholeTextLog : public TTextLog {
public:
    std::span<char> Space(std::size_t minimum) override {
        if (block_.size() - used_ < minimum) {
            Convert();
        }
        return {block_.data() + used_, block_.size() - used_};
    }
    void Commit(std::size_t size) override { used_ += size; }
    QString TakeText() {
        Convert();
        return std::exchange(text_, QString());
    }

private:
    void Convert() {
        text_ += QString::fromUtf8(block_.data(), static_cast<qsizetype>(used_));
        used_ = 0;
    }
    std::array<char, std::size_t{1} << 16> block_{};
    std::size_t used_ = 0;
    QString text_;
};

void FillDetachedDocument(QPlainTextEdit& memo, const QString& text) {
    QPointer<QTextDocument> previous = memo.document();
    memo.clear();
    auto* document = new QTextDocument(&memo);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(previous->defaultFont());
    document->setDefaultTextOption(previous->defaultTextOption());
    document->setDocumentMargin(previous->documentMargin());
    document->setUndoRedoEnabled(false);
    QTextCursor(document).insertText(text);
    document->setUndoRedoEnabled(true);
    memo.setDocument(document);
    delete previous.data();
    memo.moveCursor(QTextCursor::End);
}

struct TWay {
    const char* name;
    int linesPerBlock; // 0: the previous fill; -1: no box, the UTF-8 log and a line index
    std::size_t sliceBytes;
};

const std::vector<TWay>& Ways() {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    static const std::vector<TWay> ways = {
        {"previous: one QString, detached document", 0, 0},
        {"floor of a view of our own: UTF-8 + index", -1, 0},
        {"blocks of 1 line (a block per line)", 1, MiB},
        {"blocks of 16 lines", 16, MiB},
        {"blocks of 64 lines", 64, MiB},
        {"blocks of 256 lines", 256, MiB},
        {"blocks of 1024 lines", 1024, MiB},
        {"blocks of 4096 lines", 4096, MiB},
        {"blocks of 64 lines, 64 KiB slices", 64, MiB / 16},
        {"blocks of 64 lines, 256 KiB slices", 64, MiB / 4},
        {"blocks of 64 lines, 4 MiB slices", 64, 4 * MiB},
        {"blocks of 256 lines, 256 KiB slices", 256, MiB / 4},
    };
    return ways;
}

template <typename Box> void SetUpLikeTheWindow(Box& box) {
    box.setFont(FormFont());
    box.resize(593, 169);
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        std::fputs("log_box_compare: the box did not come up\n", stderr);
    }
}

// Milliseconds of one step followed by a paint of the box.
template <typename Step> double PaintedMs(QPlainTextEdit& box, Step step) {
    QElapsedTimer clock;
    clock.start();
    step();
    box.viewport()->repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Scrolling, typing and paging in the filled box; prints the three times, each the median of
// several places in the log.
void UseTheBox(QPlainTextEdit& box) {
    QScrollBar& bar = *box.verticalScrollBar();
    box.setFocus();
    std::vector<double> scrolls;
    std::vector<double> types;
    for (int tenth = 1; tenth <= 9; tenth += 2) {
        scrolls.push_back(
            PaintedMs(box, [&bar, tenth] { bar.setValue(bar.maximum() / 10 * tenth); }));
        QTextCursor place = box.cursorForPosition(QPoint(10, 10));
        place.movePosition(QTextCursor::EndOfLine);
        box.setTextCursor(place);
        types.push_back(PaintedMs(box, [&box] { QTest::keyClick(&box, Qt::Key_X); }));
    }
    constexpr int Pages = 20;
    std::vector<double> pages;
    pages.reserve(Pages);
    for (int page = 0; page < Pages; ++page) {
        pages.push_back(PaintedMs(box, [&box] { QTest::keyClick(&box, Qt::Key_PageDown); }));
    }
    // A change of width lays the whole document out anew.
    const double rssBefore = RssMb();
    const double relayout = PaintedMs(box, [&box] { box.resize(box.width() - 1, box.height()); });
    const double relayoutMb = RssMb() - rssBefore;
    qsizetype copied = 0;
    const double copy = PaintedMs(box, [&box, &copied] {
        box.selectAll();
        box.copy();
        copied = QApplication::clipboard()->text().size();
    });
    std::printf(" %7.1f %7.1f %7.1f %7.0f %6.0f %7.0f %6.0f", Median(scrolls), Median(types),
                Median(pages), relayout, relayoutMb, copy, PeakRssMegabytes());
    if (copied != box.document()->characterCount() - 1) {
        std::printf(" COPY WRONG");
    }
}

int MeasureWay(const TWay& way, const TTask& task, const TCountingLog& expected) {
    const double rssBefore = RssMb();
    QElapsedTimer clock;
    std::vector<double> slices;
    std::vector<double> sliceCpu;
    double cpu = 0;
    bool right = true;
    auto report = [&](double wall) {
        const double peak = PeakRssMegabytes();
        const double perLine = (peak - rssBefore) * 1048576.0 /
                               static_cast<double>(std::max<std::size_t>(1, expected.lines));
        std::printf("%-45s %7.0f %7.0f %7.0f %6.0f %7zu %6.1f %6.1f %6.1f", way.name, wall, cpu,
                    peak, perLine, slices.size(), Median(slices),
                    slices.empty() ? wall : *std::max_element(slices.begin(), slices.end()),
                    sliceCpu.empty() ? cpu : *std::max_element(sliceCpu.begin(), sliceCpu.end()));
    };
    // What toPlainText() would give: one '\n' per line, the Cyrillic letters one unit each.
    const auto expectedLength = static_cast<qsizetype>(expected.bytes - 20 * expected.lines);

    if (way.linesPerBlock < 0) {
        clock.start();
        const double cpuStart = ThreadCpuMs();
        TTextBuffer log;
        RunSearch(task, log);
        std::vector<std::uint32_t> lineStarts{0};
        lineStarts.reserve(expected.lines + 1);
        const std::string_view text = log.View();
        for (std::size_t at = text.find('\n'); at != std::string_view::npos;
             at = text.find('\n', at + 1)) {
            lineStarts.push_back(static_cast<std::uint32_t>(at + 1));
        }
        cpu = ThreadCpuMs() - cpuStart;
        right = lineStarts.size() == expected.lines + 1;
        report(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    } else if (way.linesPerBlock == 0) {
        QPlainTextEdit box;
        SetUpLikeTheWindow(box);
        clock.start();
        const double cpuStart = ThreadCpuMs();
        box.clear();
        {
            TWholeTextLog log;
            RunSearch(task, log);
            FillDetachedDocument(box, log.TakeText());
        }
        box.viewport()->repaint();
        cpu = ThreadCpuMs() - cpuStart;
        report(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        right = box.document()->characterCount() == expectedLength + 1 &&
                box.textCursor().position() == expectedLength;
        UseTheBox(box);
    } else {
        TLogBox box(nullptr, way.linesPerBlock);
        SetUpLikeTheWindow(box);
        clock.start();
        const double cpuStart = ThreadCpuMs();
        box.Clear();
        {
            TTimedFeed feed([&box](std::string_view lines) { box.AppendLines(lines); },
                            way.sliceBytes);
            RunSearch(task, feed);
            feed.Flush();
            slices = feed.slices;
            sliceCpu = feed.sliceCpu;
        }
        box.Finish();
        box.viewport()->repaint();
        cpu = ThreadCpuMs() - cpuStart;
        report(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        right = box.document()->characterCount() == expectedLength + 1 &&
                box.textCursor().position() == expectedLength;
        UseTheBox(box);
    }
    std::printf("%s\n", right ? "" : "  WRONG TEXT OR CURSOR");
    return right ? 0 : 1;
}

} // namespace

int Run(int argc, char* argv[]) {
    SetUpHeapForLargeLogs(); // as the program does
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    int bottles = 10;
    QString onlyWay;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QStringLiteral("--bottles")) {
            bottles = arguments.at(i + 1).toInt();
        } else if (arguments.at(i) == QStringLiteral("--way")) {
            onlyWay = arguments.at(i + 1);
        }
    }
    const TTask task = BenchTask(MixedBottles(bottles));

    TCountingLog expected;
    RunSearch(task, expected);

    if (onlyWay.isEmpty()) {
        std::printf("%d bottles: %zu lines, %.1f MB of UTF-8\n", bottles, expected.lines,
                    static_cast<double>(expected.bytes) / 1e6);
        std::printf("%-45s %7s %7s %7s %6s %7s %6s %6s %6s %7s %7s %7s %7s %6s %7s %6s\n", "way",
                    "fill", "cpu", "peak", "B/line", "slices", "median", "max", "maxcpu", "scroll",
                    "type", "page", "relay", "+MB", "copy", "peak");
        std::printf("%-45s %7s %7s %7s %6s %7s %6s %6s %6s %7s %7s %7s %7s %6s %7s %6s\n", "", "ms",
                    "ms", "MB", "", "", "ms", "ms", "ms", "ms", "ms", "ms", "ms", "", "ms", "MB");
        std::fflush(stdout);
        int failures = 0;
        for (const TWay& way : Ways()) {
            QProcess measure;
            measure.setProcessChannelMode(QProcess::ForwardedChannels);
            measure.start(QApplication::applicationFilePath(),
                          {QStringLiteral("--bottles"), QString::number(bottles),
                           QStringLiteral("--way"), QString::fromUtf8(way.name)});
            if (!measure.waitForFinished(-1) || measure.exitCode() != 0) {
                std::printf("%-45s failed\n", way.name);
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }
    for (const TWay& way : Ways()) {
        if (onlyWay == QString::fromUtf8(way.name)) {
            return MeasureWay(way, task, expected);
        }
    }
    std::fprintf(stderr, "log_box_compare: no way named %s\n", qPrintable(onlyWay));
    return 2;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
