// The window from the keyboard: Tab through the time table, the commands' shortcuts and their
// tooltips, and the keys that close the chart window.
#include "ChartWindow.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace bottles {

namespace {

const QString ExampleResult =
    QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2");

// What is done before the keys are pressed.
enum Before { Nothing, OpenExample, OpenAndSolveExample };

} // namespace

class KeysTest : public TWindowSuite {
    Q_OBJECT

    void Prepare(Before before) const {
        if (before == OpenExample || before == OpenAndSolveExample) {
            Window().Open(Example("example.txt"));
        }
        if (before == OpenAndSolveExample) {
            QVERIFY(Window().Solve());
            QVERIFY(Window().SolvedBox().has_value());
        }
    }

    [[nodiscard]] TChartWindow* Chart() const {
        return Window().Form().findChild<TChartWindow*>(QStringLiteral("ChartWindow"));
    }

    // Shortcuts work in the active window only. A window that has just come up is exposed
    // first; until then the window it belongs to may still be the active one.
    static bool Activate(QWidget& window) {
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) && QApplication::activeWindow() == &window;
    }

private slots:
    // From the grid's first time cell, with a task loaded (so "Решить" takes focus and
    // "График" does not).
    void gridTakesArrowsAndLetsTabGo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus"); // the component with the focus afterwards
        QTest::addColumn<int>("col");       // the grid's current cell afterwards
        QTest::addColumn<int>("row");

        QTest::newRow("Tab goes on to the log box")
            << int{Qt::Key_Tab} << int{Qt::NoModifier} << "MemoMain" << 1 << 1;
        QTest::newRow("Shift+Tab goes back to Edit")
            << int{Qt::Key_Backtab} << int{Qt::ShiftModifier} << "ButtonEdit" << 1 << 1;
        QTest::newRow("Right moves to the next cell")
            << int{Qt::Key_Right} << int{Qt::NoModifier} << "SGMain" << 2 << 1;
        QTest::newRow("Down moves to the next conveyor")
            << int{Qt::Key_Down} << int{Qt::NoModifier} << "SGMain" << 1 << 2;
    }

    void gridTakesArrowsAndLetsTabGo() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(int, col);
        QFETCH(int, row);
        Prepare(OpenExample);
        QVERIFY(Activate(Window().Form()));
        TStringGrid& grid = Window().Grid();
        grid.setFocus(Qt::TabFocusReason);
        QCOMPARE(grid.Col(), 1);
        QCOMPARE(grid.Row(), 1);

        QTest::keyClick(&grid, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));

        const QWidget* focused = Window().Form().focusWidget();
        QCOMPARE(focused != nullptr ? focused->objectName() : QString(), focus);
        QCOMPARE(grid.Col(), col);
        QCOMPARE(grid.Row(), row);
    }

    void commandsNameTheirShortcuts_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Open") << "ButtonOpen"
                              << "Открыть файл задания (Ctrl+O)";
        QTest::newRow("Solve") << "ButtonSolve"
                               << "Найти лучший порядок бутылок (Ctrl+R)";
        QTest::newRow("Chart") << "ButtonChart"
                               << "Показать расписание лучшего порядка (Ctrl+G)";
        QTest::newRow("Edit") << "ButtonEdit"
                              << "Составить задание или изменить показанное (Ctrl+E)";
    }

    void commandsNameTheirShortcuts() {
        QFETCH(QString, button);
        QFETCH(QString, tooltip);
        QCOMPARE(Window().Button(button.toLatin1().constData()).toolTip(), tooltip);
    }

    // A shortcut does what a click on its button does, and nothing while the button is
    // disabled.
    void shortcutsClickTheirButtons_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("openDialogs"); // open dialogs that came up
        QTest::addColumn<QString>("box");     // the box that came up, if any
        QTest::addColumn<bool>("chartShown");

        QTest::newRow("Ctrl+O brings up the open dialog")
            << int{Nothing} << "Ctrl+O" << 1 << "" << false;
        QTest::newRow("Ctrl+O with a task loaded")
            << int{OpenAndSolveExample} << "Ctrl+O" << 1 << "" << false;
        QTest::newRow("Ctrl+R solves the task")
            << int{OpenExample} << "Ctrl+R" << 0 << ExampleResult << false;
        QTest::newRow("Ctrl+R does nothing before a task")
            << int{Nothing} << "Ctrl+R" << 0 << "" << false;
        QTest::newRow("Ctrl+G shows the solved chart")
            << int{OpenAndSolveExample} << "Ctrl+G" << 0 << "" << true;
        QTest::newRow("Ctrl+G does nothing before a solve")
            << int{OpenExample} << "Ctrl+G" << 0 << "" << false;
    }

    void shortcutsClickTheirButtons() {
        QFETCH(int, before);
        QFETCH(QString, keys);
        QFETCH(int, openDialogs);
        QFETCH(QString, box);
        QFETCH(bool, chartShown);
        Prepare(static_cast<Before>(before));
        QVERIFY(Activate(Window().Form()));
        Window().Script().ClearSeen();
        if (openDialogs > 0) {
            Window().Script().CancelFile();
        }

        const QSignalSpy solved(&Window().Form(), &TFormMain::SolveEnded);
        QTest::keySequence(&Window().Form(), QKeySequence(keys));
        if (!box.isEmpty()) { // a Solve ran
            QVERIFY(Window().Script().FollowRun(solved));
        }

        QCOMPARE(Window().Script().OpenDialogs().size(), static_cast<std::size_t>(openDialogs));
        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QCOMPARE(boxes.empty() ? QString() : boxes.back().text, box);
        const TChartWindow* chart = Chart();
        QCOMPARE(chart != nullptr && chart->isVisible(), chartShown);
    }

    void chartWindowClosesWithKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Ctrl+W") << "Ctrl+W";
    }

    void chartWindowClosesWithKeys() {
        QFETCH(QString, keys);
        Prepare(OpenAndSolveExample);
        QTest::mouseClick(&Window().Button("ButtonChart"), Qt::LeftButton);
        TChartWindow* chart = Chart();
        // QFAIL, as the static analyser does not know that a failed QVERIFY returns.
        if (chart == nullptr) {
            QFAIL("the chart window did not open");
        }
        QVERIFY(Activate(*chart));

        QTest::keySequence(chart, QKeySequence(keys));

        QCOMPARE(chart->isVisible(), false);
        QCOMPARE(Window().Form().isVisible(), true);
        // Only closed: "График" brings it back.
        QTest::mouseClick(&Window().Button("ButtonChart"), Qt::LeftButton);
        QCOMPARE(chart->isVisible(), true);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::KeysTest)
#include "KeysTest.moc"
