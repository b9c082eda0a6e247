// The window under long use: 200 task files of every kind opened and solved in turn, with the
// window, the task data and the search checked against each other after every step; and a task
// file in a Cyrillic folder with a Cyrillic name.
#include "OrderSearch.h"
#include "RandomTasks.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer run-time (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace bottles {

namespace {

// Heap bytes the program holds right now (the sanitizer's count in the address-sanitizer build,
// which keeps freed blocks in quarantine, else the C library's).
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

enum class Kind { Good, NoBottles, NoTimes, BadBottleLine, BadTimes, Missing };

// One task file of the run and what it should do.
struct TTaskCase {
    Kind kind = Kind::Good;
    QByteArray bytes;
    std::vector<int> bottles; // the bottles a successful load gives
    std::array<int, 6> times{};
};

// The task the window should show: the last file that loaded.
struct TShownTask {
    bool loaded = false;
    std::vector<int> bottles;
    std::array<int, 6> times{};
};

QString Join(const std::vector<int>& values) {
    QStringList texts;
    for (const int value : values) {
        texts << QString::number(value);
    }
    return texts.join(u' ');
}

// The moment the last bottle of order leaves conveyor 2, worked out plainly.
std::int64_t CompletionTime(const std::vector<int>& order, const std::array<int, 6>& times) {
    std::int64_t leave1 = 0;
    std::int64_t leave2 = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto type = static_cast<std::size_t>(order[i] - 1);
        leave1 += times[type];
        leave2 = (i == 0 ? leave1 : std::max(leave2, leave1)) + times[3 + type];
    }
    return leave2;
}

std::int64_t BestPossibleTime(std::vector<int> bottles, const std::array<int, 6>& times) {
    std::sort(bottles.begin(), bottles.end());
    std::int64_t best = CompletionTime(bottles, times);
    while (std::next_permutation(bottles.begin(), bottles.end())) {
        best = std::min(best, CompletionTime(bottles, times));
    }
    return best;
}

std::vector<int> ParseOrder(const QString& text) {
    std::vector<int> order;
    for (const QString& value : text.split(u' ', Qt::SkipEmptyParts)) {
        order.push_back(value.toInt());
    }
    return order;
}

bool SameBottles(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Makes the task files: every kind the window meets, in a random mix.
class TTaskMaker {
public:
    explicit TTaskMaker(unsigned seed) : random_(seed) {}

    TTaskCase Make() {
        const int roll = Pick(0, 99);
        TTaskCase task;
        task.kind = roll < 40   ? Kind::Good
                    : roll < 48 ? Kind::NoBottles
                    : roll < 66 ? Kind::NoTimes
                    : roll < 79 ? Kind::BadBottleLine
                    : roll < 92 ? Kind::BadTimes
                                : Kind::Missing;
        task.bottles.resize(static_cast<std::size_t>(Pick(1, 7)));
        for (int& bottle : task.bottles) {
            bottle = Pick(1, 3);
        }
        for (int& time : task.times) {
            time = Pick(-3, 20);
        }
        switch (task.kind) {
        case Kind::Good:
            task.bytes = BottleLine(task.bottles) + "\r\n" + TimeLines(task.times);
            break;
        case Kind::NoBottles:
            task.bottles.clear();
            task.bytes = "5 0 -1\r\n" + TimeLines(task.times);
            break;
        case Kind::NoTimes:
            task.bytes = BottleLine(task.bottles);
            break;
        case Kind::BadBottleLine:
            task.bytes = BottleLine(task.bottles) + " 2x\r\n" + TimeLines(task.times);
            break;
        case Kind::BadTimes:
            task.bytes = BottleLine(task.bottles) + "\r\n4 $G 1\r\n2 2 2\r\n";
            break;
        case Kind::Missing:
            break;
        }
        return task;
    }

private:
    int Pick(int low, int high) { return random_.Between(low, high); }

    // The bottles with now and then a value that is read and dropped.
    QByteArray BottleLine(const std::vector<int>& bottles) {
        QByteArrayList values;
        for (const int bottle : bottles) {
            if (Pick(0, 4) == 0) {
                values << QByteArray::number(Pick(4, 9));
            }
            values << QByteArray::number(bottle);
        }
        return values.join(' ');
    }

    // Six times on two lines, the non-negative ones now and then in hexadecimal.
    QByteArray TimeLines(const std::array<int, 6>& times) {
        QByteArray text;
        for (std::size_t i = 0; i < times.size(); ++i) {
            text += times[i] >= 0 && Pick(0, 3) == 0 ? "$" + QByteArray::number(times[i], 16)
                                                     : QByteArray::number(times[i]);
            text += i % 3 == 2 ? "\r\n" : " ";
        }
        return text;
    }

    TRandomTasks random_;
};

constexpr int FileCount = 200;
constexpr int Round = 50; // the run opens four rounds of the same fifty contents
constexpr unsigned Seed = 20240603;

} // namespace

class LongUseTest : public TWindowSuite {
    Q_OBJECT

private:
    // The window, the task data and Solve all agree with shown.
    void ExpectWindowShows(const TShownTask& shown) {
        if (!shown.loaded) {
            QCOMPARE(RowsOf(Window().Grid()),
                     (QStringList{QStringLiteral("|"), QStringLiteral("|")}));
            QCOMPARE(Window().Button("ButtonSolve").isEnabled(), false);
            QCOMPARE(Window().Label("LabelArr").text(), QString());
            return;
        }
        const auto& t = shown.times;
        QCOMPARE(
            RowsOf(Window().Grid()),
            (QStringList{QStringLiteral("|1-литровые|2-литровые|3-литровые"),
                         QStringLiteral("1 конвейер|%1|%2|%3").arg(t[0]).arg(t[1]).arg(t[2]),
                         QStringLiteral("2 конвейер|%1|%2|%3").arg(t[3]).arg(t[4]).arg(t[5])}));
        QCOMPARE(Window().Button("ButtonSolve").isEnabled(), true);
        QCOMPARE(Window().Label("LabelArr").text(), Join(shown.bottles));
        QCOMPARE(Window().Label("LabelArr").size(), Window().Label("LabelArr").sizeHint());
        QCOMPARE(TaskText(), Join(shown.bottles) + QStringLiteral(" / %1 %2 %3 / %4 %5 %6")
                                                       .arg(t[0])
                                                       .arg(t[1])
                                                       .arg(t[2])
                                                       .arg(t[3])
                                                       .arg(t[4])
                                                       .arg(t[5]));
    }

    // Solve works on the shown task: every log line is an order of its bottles with that order's
    // time, the first is the bottles as shown, and the result names the best time and the first
    // logged order that reaches it.
    void ExpectSolveWorksOn(const TShownTask& shown) {
        const std::size_t boxesBefore = Window().Script().Boxes().size();
        const QString logBefore = Window().Memo().toPlainText();
        QVERIFY(Window().Solve());
        if (!shown.loaded) {
            QCOMPARE(Window().Script().Boxes().size(), boxesBefore);
            QCOMPARE(Window().Memo().toPlainText(), logBefore);
            return;
        }
        QCOMPARE(Window().Script().Boxes().size(), boxesBefore + 1);
        const TSeenBox& box = Window().Script().Boxes().back();
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        const QStringList lines = LogLines(Window().Memo());
        if (shown.bottles.empty()) {
            QCOMPARE(lines, QStringList());
            QCOMPARE(box.text, QString::fromUtf8(EmptyListResult.data(),
                                                 static_cast<qsizetype>(EmptyListResult.size())));
            return;
        }

        static const QRegularExpression logLine(
            QStringLiteral("^Для перестановки ([0-9 ]+) время = (-?[0-9]+)$"));
        QVERIFY(!lines.isEmpty());
        QString firstBest;
        const std::int64_t best = BestPossibleTime(shown.bottles, shown.times);
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = logLine.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const std::vector<int> order = ParseOrder(match.captured(1));
            QVERIFY2(SameBottles(order, shown.bottles), qPrintable(line));
            QCOMPARE(match.captured(2).toLongLong(), CompletionTime(order, shown.times));
            if (firstBest.isEmpty() && match.captured(2).toLongLong() == best) {
                firstBest = match.captured(1);
            }
        }
        QCOMPARE(lines.front(), QStringLiteral("Для перестановки %1 время = %2")
                                    .arg(Join(shown.bottles))
                                    .arg(CompletionTime(shown.bottles, shown.times)));
        QCOMPARE(box.text, QStringLiteral("Минимальное время: %1 достигается перестановкой %2")
                               .arg(best)
                               .arg(firstBest));
    }

private slots:
    void windowStaysTrueOverTwoHundredFiles() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        TTaskMaker maker(Seed);
        std::vector<TTaskCase> contents;
        contents.reserve(Round);
        for (int i = 0; i < Round; ++i) {
            contents.push_back(maker.Make());
        }

        TShownTask shown;
        std::vector<std::size_t> heap;
        heap.reserve(FileCount);
        std::array<int, 6> kinds{};
        for (int step = 0; step < FileCount; ++step) {
            const TTaskCase& task = contents[static_cast<std::size_t>(step % Round)];
            ++kinds[static_cast<std::size_t>(task.kind)];
            const QString path =
                folder.filePath(QStringLiteral("task-%1.txt").arg(step, 3, 10, QChar(u'0')));
            if (task.kind != Kind::Missing) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write(task.bytes), task.bytes.size());
            }

            const std::size_t boxesBefore = Window().Script().Boxes().size();
            Window().Open(path);

            const bool loads = task.kind == Kind::Good || task.kind == Kind::NoBottles;
            if (loads) {
                shown = {true, task.bottles, task.times};
            }
            const std::optional<QString> error =
                task.kind == Kind::BadBottleLine || task.kind == Kind::BadTimes
                    ? std::optional<QString>(QStringLiteral("Invalid numeric input."))
                : task.kind == Kind::Missing
                    ? std::optional<QString>(QStringLiteral("File not found."))
                    : std::nullopt;
            QCOMPARE(Window().Script().Boxes().size(), boxesBefore + (error ? 1 : 0));
            if (error) {
                QCOMPARE(Window().Script().Boxes().back().text, *error);
                QCOMPARE(Window().Script().Boxes().back().icon, QMessageBox::Critical);
            }

            ExpectWindowShows(shown);
            if (QTest::currentTestFailed()) {
                qInfo("step %d, file:\n%s", step, task.bytes.constData());
                return;
            }
            ExpectSolveWorksOn(shown);
            if (QTest::currentTestFailed()) {
                qInfo("step %d (Solve), file:\n%s", step, task.bytes.constData());
                return;
            }
            Window().Script().ClearSeen();
            // Between two clicks the program's event loop takes the window-system events that
            // showing the dialogs queued; without this they pile up in Qt.
            QCoreApplication::processEvents();
            heap.push_back(HeapInUse());
        }

        const auto roundEnd = [&heap](int round) {
            return heap[static_cast<std::size_t>(round * Round - 1)];
        };
        // Rounds two to four repeat the same steps; once the first round has filled Qt's caches,
        // a round that leaves more behind than the one before is growth without bound.
        constexpr std::size_t Allowance = std::size_t{64} * 1024;
        QVERIFY2(
            roundEnd(4) <= roundEnd(2) + Allowance,
            qPrintable(QStringLiteral("the heap grew by %1 bytes over rounds three and four; "
                                      "in use after each round of %2 files: %3, %4, %5, %6 "
                                      "bytes, at most %7; files: %8 good, %9 without bottles, "
                                      "%10 without times, %11 bad bottle line, %12 bad "
                                      "times, %13 missing")
                           .arg(static_cast<qint64>(roundEnd(4)) - static_cast<qint64>(roundEnd(2)))
                           .arg(Round)
                           .arg(roundEnd(1))
                           .arg(roundEnd(2))
                           .arg(roundEnd(3))
                           .arg(roundEnd(4))
                           .arg(*std::max_element(heap.begin(), heap.end()))
                           .arg(kinds[0])
                           .arg(kinds[1])
                           .arg(kinds[2])
                           .arg(kinds[3])
                           .arg(kinds[4])
                           .arg(kinds[5])));
    }

    void cyrillicFolderAndFileNameOpen() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString cyrillicFolder = folder.filePath(QStringLiteral("Задачи для линии"));
        QVERIFY(QDir().mkpath(cyrillicFolder));
        const QString path = cyrillicFolder + QStringLiteral("/пример ёлка.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("3 1 2\r\n3 5 2\r\n4 1 6\r\n");
        file.close();

        Window().Open(path);
        QVERIFY(Window().Script().Boxes().empty());
        QCOMPARE(Window().Label("LabelArr").text(), QStringLiteral("3 1 2"));
        QCOMPARE(TaskText(), QStringLiteral("3 1 2 / 3 5 2 / 4 1 6"));
        QCOMPARE(Window().OpenDialog().FileNameBytes(),
                 path.toStdString()); // UTF-8, as the file system has it

        QVERIFY(Window().Solve());
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{1});
        QCOMPARE(Window().Script().Boxes()[0].text,
                 QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2"));

        // A missing file beside it is reported by its own name's rule, not as a garbled name.
        Window().Open(cyrillicFolder + QStringLiteral("/нет такого.txt"));
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{2});
        QCOMPARE(Window().Script().Boxes()[1].text, QStringLiteral("File not found."));
        QCOMPARE(Window().Label("LabelArr").text(), QStringLiteral("3 1 2"));
    }
};

} // namespace bottles

QTEST_MAIN(bottles::LongUseTest)
#include "LongUseTest.moc"
