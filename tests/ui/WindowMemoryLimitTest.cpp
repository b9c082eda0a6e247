// The window through a task of 99 bottles (ui_memory_limit_window) under address-space limits,
// from close to the least it takes to none: it ends as the user left it, never by an abort or a
// hang. The question box and the result box come up, and the page of all orders says where
// memory ran out. The least limit is measured on the program as built, as it moves with Qt, its
// plugins and the fonts; below it Qt itself cannot make its dialogs.
#include "AddressLimit.h"
#include "TempTaskFile.h"

#include <QTest>
#include <fstream>
#include <string>

namespace bottles {

namespace {

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
const std::string Program = MEMORY_LIMIT_WINDOW;

// examples/ninety-nine-bottles.txt's bottles with times whose exact count of all orders takes
// some 50 MB more than the window: below that the page shows the estimate and says why.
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

struct TWindowRun {
    LimitedRun run;
    QString out; // with a line break before its first line
};

TWindowRun RunWindow(std::uint64_t limit) {
    TWindowRun window{RunWithAddressLimit(Program, {Task().Path()}, limit), {}};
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
        QTest::addColumn<QStringList>("pages"); // what the page may say
        QTest::newRow("close to the least it takes: the page says that memory ran out")
            << 16 << QStringList{Estimated, NoLandscape};
        QTest::newRow("room for the exact count") << 96 << QStringList{Shown};
        QTest::newRow("no limit: the page shows every order") << -1 << QStringList{Shown};
    }

    void windowEndsAsTheUserLeftIt() {
        if (!AddressLimitsWork) {
            QSKIP("a sanitizer's shadow memory takes more address space than any limit");
        }
        QFETCH(int, aboveFloor);
        QFETCH(QStringList, pages);
        const std::uint64_t limit =
            aboveFloor < 0 ? 0 : Floor() + static_cast<std::uint64_t>(aboveFloor) * MiB;
        const TWindowRun window = RunWindow(limit);
        const QByteArray trace = QStringLiteral("limit %1 MiB, floor %2 MiB:%3")
                                     .arg(limit / MiB)
                                     .arg(Floor() / MiB)
                                     .arg(window.out)
                                     .toUtf8();
        QVERIFY2(window.run.signal == 0, trace.constData());
        QVERIFY2(window.run.status == 0, trace.constData());
        QVERIFY2(window.out.contains(Question), trace.constData());
        QVERIFY2(window.out.contains(Result), trace.constData());
        QVERIFY2(!window.out.contains(QStringLiteral("\nproblem: ")), trace.constData());
        // The page's line comes last.
        QVERIFY2(pages.contains(window.out.trimmed().section(u'\n', -1)), trace.constData());
    }
};

} // namespace bottles

QTEST_GUILESS_MAIN(bottles::WindowMemoryLimitTest)
#include "WindowMemoryLimitTest.moc"
