// The window through a task of 99 bottles (ui_memory_limit_window) under address-space limits,
// from close to the least it takes to none: it ends as the user left it, never by an abort or a
// hang. The question box and the result box come up, and the page of all orders shows them or
// says where memory ran out. The least limit is measured on the program as built, as it moves with
// Qt, its plugins and the fonts; below it Qt itself cannot make its dialogs.
#include "AddressLimit.h"
#include "TempTaskFile.h"

#include <QTest>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace bottles {

namespace {

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
const std::string Program = MEMORY_LIMIT_WINDOW;

// examples/ninety-nine-bottles.txt's bottles with times whose count of all orders per time takes
// some 4 MB before it passes its budget and the page shows intervals.
std::string TaskBytes() {
    std::ifstream example(std::string(EXAMPLES_DIR) + "/ninety-nine-bottles.txt");
    std::string line;
    std::getline(example, line, '\r');
    return line + "\r\n72 13 70\r\n15 49 88\r\n";
}

const TempTaskFile& Task() {
    static const TempTaskFile task(TaskBytes());
    return task;
}

const QString Question = QStringLiteral("\nbox: Полный перебор даст перестановок: не меньше ");
const QString Result = QStringLiteral("\nbox: Минимальное время: 5647 достигается перестановкой ");
const QString Estimated = QStringLiteral(
    "landscape: По каждому времени сосчитать не хватило памяти: порядки сосчитаны по интервалам.");
const QString NoLandscape =
    QStringLiteral("landscape: Всех порядков по времени нет: не хватило памяти.");
const QString Shown = QStringLiteral("landscape: shown");
// The chart window could not be made: the error box said so, and the window goes on.
const QString NotShown = QStringLiteral("\nbox: Out of memory.\nlandscape: not shown");

struct TWindowRun {
    LimitedRun run;
    QString out; // with a line break before its first line
};

// Under limit (0: none), and with chartRoomKib more than the window holds once solved when the
// chart opens (none: no limit then).
TWindowRun RunWindow(std::uint64_t limit, int chartRoomKib = -1) {
    std::vector<std::string> arguments{Task().Path()};
    if (chartRoomKib >= 0) {
        arguments.push_back(std::to_string(chartRoomKib));
    }
    TWindowRun window{RunWithAddressLimit(Program, arguments, limit), {}};
    window.out = u'\n' + QString::fromStdString(window.run.out);
    return window;
}

bool Answers(const TWindowRun& window) {
    return window.run.status == 0 && window.out.contains(Question) && window.out.contains(Result);
}

// The least limit at which the window takes the task through to its page of all orders. So close
// to it Qt itself fails now and then (a thread, a picture or a glyph finds no room, and Qt's
// painting then reads through a null pointer), so a limit counts as enough where one of two runs
// gets through, and the rows keep 16 MiB above it, where 40 runs in 40 get through.
std::uint64_t Floor() {
    static const std::uint64_t floor =
        LeastLimit(32 * MiB, 1024 * MiB, 4 * MiB, [](std::uint64_t limit) {
            return Answers(RunWindow(limit)) || Answers(RunWindow(limit));
        });
    return floor;
}

} // namespace

class WindowMemoryLimitTest : public QObject {
    Q_OBJECT

private slots:
    void windowEndsAsTheUserLeftIt_data() {
        QTest::addColumn<int>("aboveFloor");    // MiB above the floor; -1: no limit
        QTest::addColumn<int>("chartRoom");     // KiB left when the chart opens; -1: no limit then
        QTest::addColumn<QStringList>("pages"); // what the page may say
        QTest::addColumn<int>("runs");          // a fault of one run in ten shows in a few
        // The count takes a few MB, far less than the window; how much is left for it close
        // to the floor moves from run to run.
        QTest::newRow("close to the least it takes: the page shows the orders or says why")
            << 16 << -1 << QStringList{Shown, Estimated, NoLandscape} << 1;
        QTest::newRow("room for the count") << 96 << -1 << QStringList{Shown} << 1;
        QTest::newRow("no limit: the page shows every order")
            << -1 << -1 << QStringList{Shown} << 1;
        // Less room as the chart opens than the chart window takes: the error box says so before
        // Qt runs out inside, and the window goes on.
        QTest::newRow("no room once solved: the error box")
            << -1 << 0 << QStringList{NotShown} << 5;
        QTest::newRow("half a MiB once solved") << -1 << 512 << QStringList{NotShown} << 5;
        QTest::newRow("1 MiB once solved") << -1 << 1024 << QStringList{NotShown} << 5;
        QTest::newRow("4 MiB once solved") << -1 << 4 * 1024 << QStringList{NotShown} << 5;
        // The count's programme passes its budget after some 4 MB: 16 MiB more than the window
        // holds is room for it and for the chart window.
        QTest::newRow("room for the count once solved")
            << -1 << 16 * 1024 << QStringList{Shown} << 5;
    }

    void windowEndsAsTheUserLeftIt() {
        if (!AddressLimitsWork) {
            QSKIP("a sanitizer's shadow memory takes more address space than any limit");
        }
        QFETCH(int, aboveFloor);
        QFETCH(int, chartRoom);
        QFETCH(QStringList, pages);
        QFETCH(int, runs);
        const std::uint64_t limit =
            aboveFloor < 0 ? 0 : Floor() + static_cast<std::uint64_t>(aboveFloor) * MiB;
        for (int run = 1; run <= runs; ++run) {
            const TWindowRun window = RunWindow(limit, chartRoom);
            const QByteArray trace = QStringLiteral("run %1, limit %2 MiB, floor %3 MiB:%4\n%5")
                                         .arg(run)
                                         .arg(limit / MiB)
                                         .arg(aboveFloor < 0 ? 0 : Floor() / MiB)
                                         .arg(window.out, QString::fromStdString(window.run.err))
                                         .toUtf8();
            QVERIFY2(window.run.signal == 0, trace.constData());
            QVERIFY2(window.run.status == 0, trace.constData());
            QVERIFY2(window.out.contains(Question), trace.constData());
            QVERIFY2(window.out.contains(Result), trace.constData());
            QVERIFY2(!window.out.contains(QStringLiteral("\nproblem: ")), trace.constData());
            // The page's line comes last, after the error box where the chart did not come up.
            const QString end = window.out.trimmed();
            QVERIFY2(std::any_of(pages.begin(), pages.end(),
                                 [&end](const QString& page) {
                                     return page.startsWith(u'\n') ? end.endsWith(page)
                                                                   : end.section(u'\n', -1) == page;
                                 }),
                     trace.constData());
        }
    }
};

} // namespace bottles

QTEST_GUILESS_MAIN(bottles::WindowMemoryLimitTest)
#include "WindowMemoryLimitTest.moc"
