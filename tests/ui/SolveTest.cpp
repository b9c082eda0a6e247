// Solve on lists of every length, driven as a user would: the progress dialog of a long search
// and its Cancel, the question before a search the window will not start by itself with each
// of its answers, the window's events handled throughout, and a log whose memory runs out.
#include "BestOrderWalk.h"
#include "CurrentTask.h"
#include "LogBlocks.h"
#include "OrderSearch.h"
#include "TaskData.h"
#include "TempTaskFile.h"
#include "TextBuffer.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace bottles {

namespace {

const QString ExampleResult =
    QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2");
const QString AtOnce = QStringLiteral("Найти сразу");
const QString FullSearch = QStringLiteral("Полный перебор");
const QString Cancel = QStringLiteral("Отмена");
const QString OutOfMemory =
    QStringLiteral("Не хватило памяти для журнала перебора: перебор остановлен, журнал очищен.");

// A gigabyte and a thousand of them, as the texts count them.
constexpr std::uint64_t Gigabytes = 1000000000;
constexpr std::uint64_t Terabyte = 1000 * Gigabytes;

// A task file with these bottles and the worked example's times.
std::unique_ptr<TempTaskFile> ListFile(const QString& bottles,
                                       const QString& times = QStringLiteral("3 5 2\r\n4 1 6")) {
    return std::make_unique<TempTaskFile>((bottles + QStringLiteral("\r\n") + times).toStdString());
}

QString Mixed(int count) {
    QStringList bottles;
    for (int i = 0; i < count; ++i) {
        bottles << QString::number(i % 3 + 1);
    }
    return bottles.join(u' ');
}

// What the full search gives for the current task: its log and its result text.
struct TFullSearch {
    QString log;
    QString result;
};

TFullSearch FullSearchOfCurrentTask() {
    TTextBuffer log;
    const TSearchResult result = RunSearch(CurrentTask(), log);
    return {QString::fromUtf8(log.View().data(), static_cast<qsizetype>(log.View().size())),
            QString::fromStdString(result.text)};
}

// Hands out log blocks; after FailAfter, that many more, then it fails as a machine out of
// memory would. Set between searches, read by the search's thread.
class TFailingLogMemory : public TLogMemory {
public:
    void FailAfter(int blocks) { allowed_ = blocks; }
    void NeverFail() { allowed_ = std::numeric_limits<int>::max(); }

    TLogBlock Allocate(std::size_t capacity) override {
        if (allowed_.fetch_sub(1) <= 0) {
            throw std::bad_alloc();
        }
        return TLogMemory::Allocate(capacity);
    }

private:
    std::atomic<int> allowed_{std::numeric_limits<int>::max()};
};

// The answer of the best-order walk for the 99-bottle example.
const QString NinetyNineResult = QStringLiteral(
    "Минимальное время: 419 достигается перестановкой 1 2 3 3 3 1 1 3 3 3 2 3 3 3 2 3 2 1 1 3 "
    "1 1 2 1 2 1 3 2 3 2 1 2 2 2 2 2 3 3 3 1 3 2 1 3 3 2 2 2 1 3 3 3 3 2 1 3 2 2 2 2 1 2 3 3 2 "
    "1 2 3 3 2 1 3 2 1 3 2 1 3 2 1 2 1 3 3 3 3 3 3 3 2 1 2 1 2 1 3 3 3 2");

// Counts, while it lives, the paint events of one window: the window's thread handled them.
class TPaintCount : public QObject {
public:
    explicit TPaintCount(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TPaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    TPaintCount(const TPaintCount&) = delete;
    TPaintCount& operator=(const TPaintCount&) = delete;
    TPaintCount(TPaintCount&&) = delete;
    TPaintCount& operator=(TPaintCount&&) = delete;

    [[nodiscard]] int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            ++paints_;
        }
        return false;
    }

private:
    QWidget& window_;
    int paints_ = 0;
};

// The suite is this file's own, as its helpers are: its members and captures use them.
class SolveTest : public TWindowSuite {
    Q_OBJECT

private:
    TFailingLogMemory memory_; // outlives every window

    // Opens the worked example and checks that Solve gives its result; the test stops when not.
    void ExpectExampleOpensAndSolves() {
        Window().Open(Example("example.txt"));
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> box = Window().SolvedBox();
        QCOMPARE(box.value_or(TSeenBox{}).text, ExampleResult);
        Window().Script().ClearSeen();
    }

    void OpenList(const QString& bottles, const QString& times = QStringLiteral("3 5 2\r\n4 1 6")) {
        const std::unique_ptr<TempTaskFile> file = ListFile(bottles, times);
        Window().Open(QString::fromStdString(file->Path()));
    }

private slots:
    // Twelve bottles, their search held after two log blocks: the dialog comes up, and Cancel
    // ends the search at once.
    void cancelKeepsTaskAndBestOrder() {
        UseSettings({.progressDelay = DialogAtOnce,
                     .memoryAvailable = Terabyte,
                     .gate = &Gate(),
                     .loadProgressDelay = NoDialog});
        Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}}); // the example's
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        const TBottleArray bestOrder = BestOrder;
        OpenList(Mixed(12));
        const QString task = TaskText();
        Gate().HoldAfter(2); // the search still runs when Cancel is clicked
        Window().Script().AnswerProgress({TProgressAnswer::CancelOnceProgressed, {}});

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();

        QCOMPARE(box.has_value(), false); // no result box
        QCOMPARE(Window().Memo().toPlainText(), QString());
        QCOMPARE(Window().Memo().isReadOnly(), false);
        QCOMPARE(BestTime, 13);
        QCOMPARE(BestOrder == bestOrder, true);
        QCOMPARE(TaskText(), task);
        QCOMPARE(Window().Script().Progress().size(), std::size_t{1});
        const TSeenProgress& seen = Window().Script().Progress()[0];
        // Not a described box: it names the task it solves.
        QCOMPARE(seen.title, QStringLiteral("Решение — task.txt"));
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.search, QStringLiteral("Идёт полный перебор перестановок; журнал "
                                             "заполняется по ходу перебора."));
        QCOMPARE(seen.buttons, QStringList{Cancel});
        QCOMPARE(seen.barMaximum, 1000);
        QCOMPARE(seen.busyCursor, true);
        QCOMPARE(seen.endedByItself, false);
        const QRegularExpression orders(QStringLiteral("^Перестановок: [0-9 ]+ из 27 884 865$"));
        QVERIFY2(orders.match(seen.ordersAnswered).hasMatch(), qPrintable(seen.ordersAnswered));
        const QRegularExpression time(QStringLiteral("^Прошло: .+, осталось около .+$"));
        QVERIFY2(time.match(seen.timeAnswered).hasMatch(), qPrintable(seen.timeAnswered));
    }

    // The dialog waits for the search, whose log and result are those of the full search; a
    // search that ends within the delay shows no dialog at all.
    void progressDialogFollowsTheSearchToItsEnd_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<bool>("dialog"); // at once, or none however long the search takes
        QTest::newRow("example, no dialog") << "example.txt" << false;
        QTest::newRow("seven bottles, dialog") << "seven-bottles.txt" << true;
        QTest::newRow("example, dialog") << "example.txt" << true;
    }

    void progressDialogFollowsTheSearchToItsEnd() {
        QFETCH(QString, example);
        QFETCH(bool, dialog);
        UseSettings(
            {.progressDelay = dialog ? DialogAtOnce : NoDialog, .loadProgressDelay = NoDialog});
        Window().Open(Example(example.toUtf8().constData()));
        const TFullSearch full = FullSearchOfCurrentTask();
        if (dialog) {
            Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}});
        }

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();

        QCOMPARE(box.value_or(TSeenBox{}).text, full.result);
        QCOMPARE(Window().Memo().toPlainText(), full.log);
        QCOMPARE(Window().Memo().textCursor().position(), full.log.size());
        QCOMPARE(Window().Script().Progress().size(), std::size_t{dialog ? 1U : 0U});
        if (dialog) {
            QCOMPARE(Window().Script().Progress()[0].endedByItself, true);
        }
    }

    // The 99-bottle example: far more orders than any memory holds, and the walk answers.
    void questionOnNinetyNineBottles_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("result"); // the result box's text; empty: none
        QTest::newRow("find at once") << AtOnce << NinetyNineResult;
        QTest::newRow("cancel") << Cancel << "";
    }

    void questionOnNinetyNineBottles() {
        QFETCH(QString, choice);
        QFETCH(QString, result);
        UseSettings({.progressDelay = NoDialog,
                     .memoryAvailable = 16 * Gigabytes,
                     .loadProgressDelay = NoDialog});
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString exampleLog = Window().Memo().toPlainText();
        Window().Open(Example("ninety-nine-bottles.txt"));
        Window().Script().AnswerQuestion(choice);

        QVERIFY(Window().Solve());

        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QCOMPARE(boxes.size(), std::size_t{result.isEmpty() ? 1U : 2U});
        const TSeenBox& question = boxes[0];
        QCOMPARE(
            question.text,
            QStringLiteral(
                "Полный перебор даст перестановок: не меньше 2,82·10^108.\n"
                "Его журнал — не меньше 6,96·10^110 байт текста; окну для него нужно не "
                "меньше 1,31·10^111 байт памяти, а доступно 16 ГБ, перебору можно взять 12 ГБ.\n\n"
                "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
                "«Найти сразу» покажет лучшую перестановку без перебора и без журнала."));
        QCOMPARE(question.title, QStringLiteral("Решение — ninety-nine-bottles.txt"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.textFormat, Qt::PlainText);
        QCOMPARE(question.buttons, (QStringList{AtOnce, Cancel}));
        QCOMPARE(question.defaultButton, AtOnce);
        QCOMPARE(question.escapeButton, Cancel);
        QCOMPARE(question.modality, Qt::ApplicationModal);
        if (result.isEmpty()) {
            QCOMPARE(Window().Memo().toPlainText(), exampleLog); // nothing was started
            QCOMPARE(BestTime, 13);
        } else {
            QCOMPARE(boxes[1].text, result);
            QCOMPARE(boxes[1].icon, QMessageBox::NoIcon);
            QCOMPARE(Window().Memo().toPlainText(), QString()); // no stale log
            QCOMPARE(BestTime, 419);
        }
        QVERIFY(Window().Script().Progress().empty());
    }

    // With too little memory for even a short log, the question comes up on short lists too:
    // its direct answer is the one the full search gives with memory enough.
    void atOnceGivesWhatTheFullSearchGives_data() {
        QTest::addColumn<QString>("example");
        QTest::newRow("worked example") << "example.txt";
        QTest::newRow("repeated types") << "repeated-types.txt";
        QTest::newRow("seven bottles") << "seven-bottles.txt";
        QTest::newRow("ten bottles") << "ten-bottles.txt";
    }

    void atOnceGivesWhatTheFullSearchGives() {
        QFETCH(QString, example);
        const QString path = Example(example.toUtf8().constData());
        // Neither Solve shows a progress dialog, however slow the machine.
        UseSettings(
            {.progressDelay = NoDialog, .memoryAvailable = 1 << 20, .loadProgressDelay = NoDialog});
        Window().Open(path);
        const TFullSearch full = FullSearchOfCurrentTask();
        Window().Script().AnswerQuestion(AtOnce);
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> atOnce = Window().SolvedBox();
        const TBottleArray atOnceOrder = BestOrder;
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{2}); // the question, the result
        QCOMPARE(Window().Memo().toPlainText(), QString());
        QCOMPARE(Window().Leftovers(), QStringList());

        // The same task in a window with memory enough: the full search runs.
        UseSettings({.progressDelay = NoDialog, .loadProgressDelay = NoDialog});
        Window().Open(path);
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> fullBox = Window().SolvedBox();

        QCOMPARE(atOnce.value_or(TSeenBox{}).text, full.result);
        QCOMPARE(fullBox.value_or(TSeenBox{}).text, full.result);
        QCOMPARE(BestOrder == atOnceOrder, true);
        QCOMPARE(Window().Memo().toPlainText(), full.log);
    }

    // 21 bottles of three types whose search meets too many suffixes to be counted before it:
    // the count is a lower bound, so the window asks, and offers the full search, since a log of
    // that size would fit. The full search starts and shows its progress; Cancel ends it.
    void questionOnALowerBoundOffersTheFullSearch_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("resultBox");
        QTest::newRow("full search, cancelled") << FullSearch << false;
        QTest::newRow("find at once") << AtOnce << true;
    }

    void questionOnALowerBoundOffersTheFullSearch() {
        QFETCH(QString, choice);
        QFETCH(bool, resultBox);
        UseSettings({.progressDelay = DialogAtOnce,
                     .memoryAvailable = Terabyte,
                     .gate = &Gate(),
                     .loadProgressDelay = NoDialog});
        Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}}); // the example's
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        OpenList(QStringLiteral("1 2 1 1 2 1 2 1 3 1 1 1 1 1 1 1 1 1 1 1 1"));
        Gate().HoldAfter(2); // a full search still runs when Cancel is clicked
        const TSearchResult walk = RunBestOrderWalk(CurrentTask());
        Window().Script().AnswerQuestion(choice);
        if (!resultBox) {
            Window().Script().AnswerProgress({TProgressAnswer::CancelOnceProgressed, {}});
        }

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();

        const TSeenBox& question = Window().Script().Boxes().at(0);
        QCOMPARE(question.text,
                 QStringLiteral(
                     "Полный перебор даст перестановок: не меньше 5 919 292.\n"
                     "Его журнал — не меньше 532 МБ текста; окну для него нужно не меньше "
                     "933 МБ памяти, а доступно 1 ТБ, перебору можно взять 750 ГБ.\n\n"
                     "Точное число перестановок заранее неизвестно. Если журнал не поместится "
                     "в памяти, перебор остановится.\n\n"
                     "«Найти сразу» покажет лучшую перестановку без перебора и без журнала.\n"
                     "«Полный перебор» всё-таки запустит перебор с журналом."));
        QCOMPARE(question.buttons, (QStringList{AtOnce, FullSearch, Cancel}));
        QCOMPARE(Window().Script().Progress().size(), std::size_t{resultBox ? 0U : 1U});
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{resultBox ? 2U : 1U});
        if (resultBox) {
            QCOMPARE(box.value_or(TSeenBox{}).text, QString::fromStdString(walk.text));
        }
        QCOMPARE(Window().Memo().toPlainText(), QString());
        QCOMPARE(BestTime, resultBox ? walk.bestTime : 13);
        // The answer found at once is the one the chart shows; a cancelled search has none.
        QCOMPARE(Window().Button("ButtonChart").isEnabled(), resultBox);
    }

    // Times whose sums wrap: the walk cannot answer, and the log cannot fit either.
    void questionWithNothingToRunOnlyCancels() {
        UseSettings({.progressDelay = NoDialog,
                     .memoryAvailable = 16 * Gigabytes,
                     .loadProgressDelay = NoDialog});
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString exampleLog = Window().Memo().toPlainText();
        OpenList(Mixed(30), QStringLiteral("1073741824 5 2\r\n4 1 1073741824"));
        Window().Script().AnswerQuestion(Cancel);

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();

        QCOMPARE(Window().Script().Boxes().size(), std::size_t{1});
        QCOMPARE(box.value_or(TSeenBox{}).buttons, QStringList{Cancel});
        QCOMPARE(
            box.value_or(TSeenBox{}).text,
            QStringLiteral(
                "Полный перебор даст перестановок: не меньше 1,18·10^25.\n"
                "Его журнал — не меньше 1,26·10^27 байт текста; окну для него нужно не "
                "меньше 2,2·10^27 байт памяти, а доступно 16 ГБ, перебору можно взять 12 ГБ.\n\n"
                "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
                "Сразу найти лучшую перестановку нельзя: у некоторых перестановок время "
                "линии больше 2147483647 и не умещается в 32-битном числе.\n"
                "Решить эту задачу в окне нельзя."));
        QCOMPARE(Window().Memo().toPlainText(), exampleLog);
        QCOMPARE(BestTime, 13);
    }

    // While a search runs, the window repaints after a resize: its thread keeps handling events
    // (how long its pauses are is measured in bench/WindowBench.cpp).
    void windowHandlesItsEventsWhileTheSearchRuns() {
        UseSettings({.progressDelay = DialogAtOnce,
                     .memoryAvailable = Terabyte,
                     .gate = &Gate(),
                     .loadProgressDelay = NoDialog});
        OpenList(Mixed(12));
        Gate().HoldAfter(2); // the search is still running while the window repaints
        bool repainted = false;
        bool running = false;
        const auto probe = [&](QDialog& dialog) {
            const TPaintCount paints(Window().Form());
            Window().Form().resize(Window().Form().size() + QSize(16, 16));
            repainted = QTest::qWaitFor([&] { return paints.Paints() > 0; });
            running = dialog.isVisible();
        };
        Window().Script().AnswerProgress({TProgressAnswer::CancelOnceProgressed, probe});

        QVERIFY(Window().Solve());

        QVERIFY2(repainted, "the window did not repaint after the resize");
        QCOMPARE(running, true);
    }

    // A failed allocation of the log ends Solve with the error box: the log box is empty, the
    // task and the best order are as before, and the program goes on.
    void logAllocationFailureShowsErrorBox_data() {
        QTest::addColumn<bool>("dialog"); // the progress dialog up at once, or never
        QTest::newRow("no dialog") << false;
        QTest::newRow("dialog up") << true;
    }

    void logAllocationFailureShowsErrorBox() {
        QFETCH(bool, dialog);
        memory_.NeverFail(); // whatever an earlier row left
        UseSettings({.progressDelay = dialog ? DialogAtOnce : NoDialog,
                     .logMemory = memory_,
                     .loadProgressDelay = NoDialog});
        if (dialog) {
            Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}}); // the example's
        }
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        const TBottleArray bestOrder = BestOrder;
        Window().Open(Example("ten-bottles.txt"));
        const QString task = TaskText();
        if (dialog) {
            Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}});
        }
        // The first block: later ones may be handed back ones, which need no memory.
        memory_.FailAfter(0);

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();

        memory_.NeverFail();
        QCOMPARE(box.value_or(TSeenBox{}).text, OutOfMemory);
        QCOMPARE(box.value_or(TSeenBox{}).icon, QMessageBox::Critical);
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{1});
        QCOMPARE(Window().Memo().toPlainText(), QString());
        QCOMPARE(TaskText(), task);
        QCOMPARE(BestTime, 13);
        QCOMPARE(BestOrder == bestOrder, true);

        Window().Script().ClearSeen();
        if (dialog) {
            Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}});
        }
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
};

} // namespace

} // namespace bottles

QTEST_MAIN(bottles::SolveTest)
#include "SolveTest.moc"
