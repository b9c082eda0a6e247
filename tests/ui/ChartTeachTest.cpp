// The chart window as a class uses it: the rule's page and the page of how far each time may
// move, the tiles read without their colours and reachable at any length, undo and redo of the
// order, and the window that belongs to one solved task. Run at scale 1 and again at scale 2.
#include "BestOrderWalk.h"
#include "ChartWindow.h"
#include "OrderTiles.h"
#include "TempTaskFile.h"
#include "ULoad.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The first line lists the bottles by type, the second gives the time of types 1 to 3 on conveyor
// 1, the third their time on conveyor 2. For the order 3 1 2, conveyor 1 is done at 2, 5 and 10,
// and conveyor 2 at 8, 12 and 13, hence the best time of 13.
const QByteArray ExampleBytes = "1 2 3\r\n3 5 2\r\n4 1 6\r\n";
// Two bottles of type 1 need 4000000000 on conveyor 1 alone, which is more than the 2147483647
// that a 32-bit sum can hold. The pages then show a message in place of their results.
const QByteArray WrapBytes = "1 1\r\n2000000000 5 2\r\n1 1 6\r\n";

// The example's captions under the tiles (its orders: 3 1 2 takes 13, 1 3 2 14, 1 2 3 16).
const QString Best312 = QStringLiteral(
    "Время: 13, лучшее время: 13 - порядок лучший, ни один выбор не стоил времени. По скорости "
    "среди всех различных порядков: место 1 из 6; быстрее этого: 0, так же быстрых (вместе с "
    "этим): 1, медленнее: 5.");
// The place is a range because 3 2 1 takes 14 as well. The six orders take 13, 14, 14, 16, 17 and
// 18, so one is faster and three are slower.
const QString Order132 = QStringLiteral(
    "Время: 14, лучшее время: 13, порядок медленнее на 1. Первое дорогое место: 1 (тип 1); "
    "лучшее время сохранили бы там типы: 3. По скорости среди всех различных порядков: место "
    "2–3 из 6; быстрее этого: 1, так же быстрых (вместе с этим): 2, медленнее: 3.");
// With 16 this order is alone in fourth place. The first dear place is already place 1, since no
// order that starts with type 1 gets below 14.
const QString Order123 = QStringLiteral(
    "Время: 16, лучшее время: 13, порядок медленнее на 3. Первое дорогое место: 1 (тип 1); "
    "лучшее время сохранили бы там типы: 3. По скорости среди всех различных порядков: место 4 "
    "из 6; быстрее этого: 3, так же быстрых (вместе с этим): 1, медленнее: 2.");

// Finds a part by its object name at any depth under the window. A missing part becomes an
// exception that names it, so callers can use the reference without a null check.
template <typename Part> Part& PartOf(const QWidget& window, const char* name) {
    auto* part = window.findChild<Part*>(QString::fromLatin1(name));
    if (part == nullptr) {
        throw std::logic_error(std::string("the chart window has no part ") + name);
    }
    return *part;
}

// What a screen reader hears of each tile.
QStringList TileNames(TOrderTiles& tiles) {
    QStringList names;
    // If the row has no accessible interface, the loop does not run and the list stays empty,
    // which fails the caller's comparison. Children count from 0, while the places in their names
    // count from 1.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(&tiles);
    for (int index = 0; row != nullptr && index < row->childCount(); ++index) {
        names << row->child(index)->text(QAccessible::Name);
    }
    return names;
}

// Copied into a QList so that it can be compared directly with the lists of the test tables.
QList<int> TilesOf(const QWidget& chart) {
    const std::vector<std::int32_t>& order = PartOf<TOrderTiles>(chart, "OrderTiles").Order();
    return {order.begin(), order.end()};
}

} // namespace

// Most tests drive the main window: open a task, solve it and click the chart button, then read
// the parts of the chart window by object name. SolveAndChart does these steps in that order and
// gives null if one fails, so each caller checks its result first.
// tileRowKeepsTheSelectedTileInView builds its chart window directly from a task it has solved
// itself.
class ChartTeachTest : public TWindowSuite {
    Q_OBJECT

private:
    // Null until a chart has been made. A chart window that was closed can still be found here, so
    // a pointer alone does not show that it is open; chartWindowBelongsToOneTask checks isVisible
    // for that.
    [[nodiscard]] TChartWindow* Chart() const {
        return Window().Form().findChild<TChartWindow*>(QStringLiteral("ChartWindow"));
    }

    // Waits until the window system has really shown the chart, as sizes, visibility and mouse
    // positions are not settled before that. Gives null both when there is no chart window and
    // when it does not appear in time.
    [[nodiscard]] TChartWindow* ClickChart() const {
        QTest::mouseClick(&Window().Button("ButtonChart"), Qt::LeftButton);
        TChartWindow* chart = Chart();
        return chart != nullptr && QTest::qWaitForWindowExposed(chart) ? chart : nullptr;
    }

    [[nodiscard]] TChartWindow* SolveAndChart(const QString& path) const {
        Window().Open(path);
        if (!Window().Solve() || !Window().SolvedBox()) {
            return nullptr;
        }
        return ClickChart();
    }

    // The chart of a task file written for the test, which outlives the window's Solve.
    [[nodiscard]] TChartWindow* SolveAndChart(const TempTaskFile& file) const {
        return SolveAndChart(QString::fromStdString(file.Path()));
    }

    // Clicks "Правка" and closes the editor with OK, the task as it was.
    void EditAndAccept() const {
        // The answer has to be in place before the click that opens the editor.
        Window().Script().AnswerEditor(
            [](QDialog& /*editor*/) { return QStringLiteral("ButtonOk"); });
        QTest::mouseClick(&Window().Button("ButtonEdit"), Qt::LeftButton);
    }

private slots:
    // The lines of bottles-solve --explain's section under "Правило Джонсона:", one a line.
    void johnsonPageSaysTheRule_data() {
        QTest::addColumn<QString>("file"); // an example, or "wrap" for a task whose sums may wrap
        QTest::addColumn<QString>("text");

        // Types 3 (2 and 6) and 1 (3 and 4) take no longer on conveyor 1 than on conveyor 2, so
        // they go first by rising conveyor 1 time. Type 2 (5 and 1) goes last, which gives 3 1 2.
        QTest::newRow("example: the search's first optimum is the rule's order")
            << "example.txt"
            << "Первая группа (время конвейера 1 не больше времени конвейера 2), по возрастанию "
               "времени конвейера 1: тип 3 (2 и 6), тип 1 (3 и 4)\n"
               "Вторая группа (время конвейера 1 больше времени конвейера 2), по убыванию "
               "времени конвейера 2: тип 2 (5 и 1)\n"
               "Порядок правила (бутылки каждого типа подряд): 3 1 2, время 13 - лучшее\n"
               "Первый лучший порядок перебора - это и есть порядок правила";
        // Conveyor 1 needs 28 in all, and after its last bottle at least the smallest conveyor 2
        // time, 2, has to follow. That makes the lower bound of 30, which both orders reach. They
        // first differ at place 2, where the rule has type 2 and the search type 1.
        QTest::newRow("seven bottles: the first optimum parts from the rule")
            << "seven-bottles.txt"
            << "Первая группа (время конвейера 1 не больше времени конвейера 2), по возрастанию "
               "времени конвейера 1: тип 2 (2 и 6)\n"
               "Вторая группа (время конвейера 1 больше времени конвейера 2), по убыванию "
               "времени конвейера 2: тип 1 (4 и 3), тип 3 (7 и 2)\n"
               "Порядок правила (бутылки каждого типа подряд): 2 2 2 1 1 3 3, время 30 - "
               "лучшее\n"
               "Первый лучший порядок перебора другой: 2 1 1 2 3 2 3, он расходится с правилом "
               "с места 2 (тип 1 вместо 2)\n"
               "Лучшие оба: у обоих время 30, равное нижней границе, а быстрее неё не может "
               "быть ни один порядок";
        QTest::newRow("sums that may wrap: no rule")
            << "wrap"
            << "Пояснения нет: суммы времён некоторых порядков больше 2147483647 и "
               "переполняются";
    }

    void johnsonPageSaysTheRule() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        // Written for each row, though only the "wrap" row opens it. It is declared out here so
        // that the file is still there while the chart is being checked.
        const TempTaskFile wrap(WrapBytes.toStdString());
        // The temporary byte array behind constData lives until the end of the whole expression,
        // so the pointer is good for the call to Example.
        TChartWindow* chart = file == QStringLiteral("wrap")
                                  ? SolveAndChart(wrap)
                                  : SolveAndChart(Example(file.toUtf8().constData()));
        QVERIFY(chart != nullptr);

        auto& pages = PartOf<QTabWidget>(*chart, "ChartPages");
        QCOMPARE(pages.tabText(2), QStringLiteral("Правило Джонсона"));
        QCOMPARE(PartOf<QLabel>(*chart, "LabelJohnson").text(), text);
    }

    // The table of bottles-solve --sensitivity, a row per time.
    void sensitivityPageHoldsTheTable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("instead");

        // Take the first row, type 1 on conveyor 1. At 5 the order 3 1 2 still takes 13, at 6 it
        // takes 14. At 1 the order 1 3 2 gets down to 12, so both the best order and the best time
        // change below 2.
        QTest::newRow("example")
            << ExampleBytes
            << QList<QStringList>{{"1", "1", "3", "от 2, сверху без границы", "от 2 до 5"},
                                  {"1", "2", "5", "от 1, сверху без границы", "от 1 до 7"},
                                  {"1", "3", "2", "до 3, снизу без границы", "от 2 до 2"},
                                  {"2", "1", "4", "от 1, сверху без границы", "от 4 до 4"},
                                  {"2", "2", "1", "без границы", "от 1 до 1"},
                                  {"2", "3", "6", "от 1, сверху без границы", "от 6 до 6"}}
            << "";
        // With two bottles of type 1 there is just one order, so it stays the best whatever the
        // times are. Its time is 3 + 4 + 4 = 11, and changing either the 3 or the 4 changes it at
        // once, hence ranges of a single value.
        QTest::newRow("types not in the task")
            << QByteArray("1 1\r\n3 5 2\r\n4 1 6\r\n")
            << QList<QStringList>{{"1", "1", "3", "без границы", "от 3 до 3"},
                                  {"1", "2", "5", "не важно: бутылок типа 2 в задании нет", ""},
                                  {"1", "3", "2", "не важно: бутылок типа 3 в задании нет", ""},
                                  {"2", "1", "4", "без границы", "от 4 до 4"},
                                  {"2", "2", "1", "не важно: бутылок типа 2 в задании нет", ""},
                                  {"2", "3", "6", "не важно: бутылок типа 3 в задании нет", ""}}
            << "";
        // No rows are expected here, and the test takes the empty list as the sign that the
        // message has to be shown instead of the table.
        QTest::newRow("sums that may wrap") << WrapBytes << QList<QStringList>{}
                                            << "Диапазонов времён нет: суммы времён некоторых "
                                               "порядков больше 2147483647 и переполняются";
    }

    void sensitivityPageHoldsTheTable() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, instead);
        const TempTaskFile file(bytes.toStdString());
        TChartWindow* chart = SolveAndChart(file);
        QVERIFY(chart != nullptr);
        auto& pages = PartOf<QTabWidget>(*chart, "ChartPages");
        QCOMPARE(pages.tabText(3), QStringLiteral("Чувствительность"));
        // The page has to be brought to the front first: a widget on a tab that is not current
        // counts as not visible, and the isVisible checks below would then fail for the table.
        pages.setCurrentIndex(3);

        auto& table = PartOf<QTableWidget>(*chart, "SensitivityTable");
        const bool shown = !rows.isEmpty();
        // Exactly one of the table and the message may be seen. While the table is shown, the
        // message's text has to be empty too.
        QCOMPARE(table.isVisible(), shown);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoSensitivity").isVisible(), !shown);
        QCOMPARE(PartOf<QLabel>(*chart, "LabelNoSensitivity").text(), instead);
        QStringList headers;
        for (int column = 0; column < table.columnCount(); ++column) {
            headers << table.horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headers, (QStringList{"Конвейер", "Тип", "Время", "Порядок остаётся лучшим",
                                       "Лучшее время не меняется"}));
        QList<QStringList> cells;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList line;
            for (int column = 0; column < table.columnCount(); ++column) {
                // A cell without an item is read as an empty string, so the expected rows need not
                // tell it from an item with no text.
                const QTableWidgetItem* item = table.item(row, column);
                line << (item == nullptr ? QString() : item->text());
            }
            cells << line;
        }
        QCOMPARE(cells, rows);
        if (shown) {
            QCOMPARE(PartOf<QLabel>(*chart, "LabelSensitivityTitle").text(),
                     QStringLiteral("Насколько может меняться каждое время, пока остальные "
                                    "прежние:"));
            QCOMPARE(PartOf<QLabel>(*chart, "LabelSensitivityNote").text(),
                     QStringLiteral("«Без границы» - вплоть до значений, при которых суммы "
                                    "времён порядков переполнились бы"));
        }
    }

    // Each tile is read as its place and type, and the names follow the order.
    void tileNamesSayPlaceAndType() {
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        QCOMPARE(TileNames(tiles),
                 (QStringList{"место 1, тип 3", "место 2, тип 1", "место 3, тип 2"}));

        // The click selects type 3 at place 1, and Ctrl+Right then swaps it with its right
        // neighbour: 3 1 2 becomes 1 3 2.
        QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.TileRect(1).center());
        QTest::keyClick(&tiles, Qt::Key_Right, Qt::ControlModifier);

        QCOMPARE(TileNames(tiles),
                 (QStringList{"место 1, тип 1", "место 2, тип 3", "место 3, тип 2"}));
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(&tiles);
        QVERIFY(row != nullptr);
        QCOMPARE(row->role(), QAccessible::List);
        // Child 1 is place 2. The selection moved along with the tile and did not stay at the
        // place that was clicked.
        QCOMPARE(row->child(1)->state().selected, true);
        QCOMPARE(row->child(0)->state().selected, false);
        // Where the tile is drawn, so that a screen reader's pointer finds it.
        const QPoint centre = tiles.mapToGlobal(tiles.TileRect(2).center());
        // childAt takes screen coordinates, hence mapToGlobal above. The pointers themselves are
        // compared, so both calls have to hand out the same object for a tile.
        QCOMPARE(row->childAt(centre.x(), centre.y()), row->child(1));
    }

    // Steps on the example's tiles (best order 3 1 2): "move" (the tile at place 1 a place to
    // the right, or the selected one), "undo" (Ctrl+Z), "redo" (Ctrl+Shift+Z), "best" (the
    // button), "undo button", "redo button". The caption after each step is checked.
    void undoAndRedoEveryChange_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QList<int>>>("orders"); // after each step
        QTest::addColumn<QStringList>("captions");     // after each step
        QTest::addColumn<bool>("canUndo");             // at the end
        QTest::addColumn<bool>("canRedo");
        QTest::addColumn<int>("selected"); // at the end: an undone move selects where it was

        // The orders go 3 1 2, 1 3 2, 1 2 3, then back and forth again. The type 3 tile stays
        // selected through all of it and ends at place 3, with nothing left to redo.
        QTest::newRow("two moves undone and redone")
            << QStringList{"move", "move", "undo", "undo", "redo", "redo"}
            << QList<QList<int>>{{1, 3, 2}, {1, 2, 3}, {1, 3, 2}, {3, 1, 2}, {1, 3, 2}, {1, 2, 3}}
            << QStringList{Order132, Order123, Order132, Best312, Order132, Order123} << true
            << false << 3;
        // No tile has been clicked, so the selection is still 0, which stands for none.
        QTest::newRow("undo at the start does nothing")
            << QStringList{"undo"} << QList<QList<int>>{{3, 1, 2}} << QStringList{Best312} << false
            << false << 0;
        // The button's change can be undone and redone like a move, but it leaves no tile
        // selected, so the last value is 0.
        QTest::newRow("the best order is a step too")
            << QStringList{"move", "best", "undo", "redo"}
            << QList<QList<int>>{{1, 3, 2}, {3, 1, 2}, {1, 3, 2}, {3, 1, 2}}
            << QStringList{Order132, Best312, Order132, Best312} << true << false << 0;
        // After the undo, place 1 is selected again, so the second move shifts the same tile
        // without a new click. That move empties the list of undone steps, and the final redo
        // changes nothing.
        QTest::newRow("a new change drops what was undone")
            << QStringList{"move", "undo", "move", "redo"}
            << QList<QList<int>>{{1, 3, 2}, {3, 1, 2}, {1, 3, 2}, {1, 3, 2}}
            << QStringList{Order132, Best312, Order132, Order132} << true << false << 2;
        // Ends on an undo back to the starting order: nothing more to undo, one step to redo, and
        // the tile selected at place 1 where it was before the move.
        QTest::newRow("the buttons")
            << QStringList{"move", "undo button", "redo button", "undo button"}
            << QList<QList<int>>{{1, 3, 2}, {3, 1, 2}, {1, 3, 2}, {3, 1, 2}}
            << QStringList{Order132, Best312, Order132, Best312} << false << true << 1;
    }

    void undoAndRedoEveryChange() {
        QFETCH(QStringList, steps);
        QFETCH(QList<QList<int>>, orders);
        QFETCH(QStringList, captions);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        QFETCH(int, selected);
        TChartWindow* chart = SolveAndChart(Example("example.txt"));
        QVERIFY(chart != nullptr);
        // Qt lets a window's shortcuts fire only while that window is active, so the test waits
        // for this before it presses any keys.
        QVERIFY(QTest::qWaitForWindowActive(chart));
        auto& tiles = PartOf<TOrderTiles>(*chart, "OrderTiles");
        auto& caption = PartOf<QLabel>(*chart, "LabelOrder");

        for (int at = 0; at < steps.size(); ++at) {
            const QString& step = steps[at];
            if (step == QStringLiteral("move")) {
                // Only the first move needs the click. Clicking place 1 again later would pick
                // whichever tile stands there by then, rather than carry on with the selected one.
                if (tiles.Selected() == 0) {
                    QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.TileRect(1).center());
                }
                QTest::keyClick(&tiles, Qt::Key_Right, Qt::ControlModifier);
            } else if (step == QStringLiteral("undo")) {
                QTest::keyClick(&tiles, Qt::Key_Z, Qt::ControlModifier);
            } else if (step == QStringLiteral("redo")) {
                QTest::keyClick(&tiles, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step == QStringLiteral("best")) {
                QTest::mouseClick(&PartOf<QPushButton>(*chart, "ButtonBestOrder"), Qt::LeftButton);
            } else {
                // Whatever is not one of the four steps above lands here, and anything that does
                // not start with "undo" presses the redo button.
                const char* button =
                    step.startsWith(QStringLiteral("undo")) ? "ButtonUndo" : "ButtonRedo";
                QTest::mouseClick(&PartOf<QPushButton>(*chart, button), Qt::LeftButton);
            }
            QCOMPARE(TilesOf(*chart), orders[at]);
            QCOMPARE(caption.text(), captions[at]);
        }
        // The buttons are checked once, after the last step, while the order and the caption are
        // checked after every step.
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonUndo").isEnabled(), canUndo);
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonRedo").isEnabled(), canRedo);
        QCOMPARE(tiles.Selected(), selected);
    }

    // At 99 bottles in a narrow window the tiles wrap into more rows than their box shows: the
    // box scrolls so that the selected tile is always seen, to the last one and back, and the
    // pages keep at least half of the window.
    void tileRowKeepsTheSelectedTileInView() {
        const std::string path = Example("ninety-nine-bottles.txt").toStdString();
        TTask task;
        QVERIFY(LoadTask(path, task));
        TChartWindow chart({}, nullptr);
        // The walk over the orders has to be done beforehand, as the window is handed its finished
        // result together with the task and the path.
        chart.ShowSolved({task, RunBestOrderWalk(task), path});
        const QSize room = chart.screen()->availableGeometry().size();
        // Limited by the free area of the screen, which has fewer logical pixels at scale 2, so
        // that the window is not asked to be larger than the screen.
        chart.resize(std::min(560, room.width()), std::min(700, room.height()));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto& tiles = PartOf<TOrderTiles>(chart, "OrderTiles");
        auto& row = PartOf<QScrollArea>(chart, "TileRow");
        // The scroll range is set only once the layout has settled, hence the retries. It also
        // makes sure that the tiles really overflow; if they all fitted, the checks below would
        // prove nothing.
        QTRY_VERIFY(row.verticalScrollBar()->maximum() > 0);
        QVERIFY2(PartOf<QTabWidget>(chart, "ChartPages").height() * 2 >= chart.height(),
                 qPrintable(QStringLiteral("pages %1 of a window %2 high")
                                .arg(PartOf<QTabWidget>(chart, "ChartPages").height())
                                .arg(chart.height())));

        tiles.setFocus(Qt::TabFocusReason);
        // The tile's corner is moved into the coordinates of the scroll area's viewport, and the
        // whole tile has to lie inside it, not just a part.
        const auto inView = [&](int position) {
            const QRect tile(tiles.mapTo(row.viewport(), tiles.TileRect(position).topLeft()),
                             tiles.TileRect(position).size());
            return row.viewport()->rect().contains(tile);
        };
        // Nothing is selected at first, so the first press of Right selects place 1 and the 99th
        // reaches the last tile. The check after each press catches a tile that is out of view
        // only for a moment.
        for (int position = 1; position <= 99; ++position) {
            QTest::keyClick(&tiles, Qt::Key_Right);
            QCOMPARE(tiles.Selected(), position);
            QVERIFY2(inView(position), qPrintable(QStringLiteral("tile %1").arg(position)));
        }
        // The last tile moved to the front by keys alone, in view all the way.
        const int last = TilesOf(chart).back();
        // The selected tile stands at place 99, so the first press brings it to 98 and the 98th to
        // place 1.
        for (int position = 98; position >= 1; --position) {
            QTest::keyClick(&tiles, Qt::Key_Left, Qt::ControlModifier);
            QCOMPARE(tiles.Selected(), position);
            QVERIFY2(inView(position), qPrintable(QStringLiteral("tile %1").arg(position)));
        }
        QCOMPARE(TilesOf(chart).front(), last);
        // Having followed the tile all the way, the box has to be scrolled fully back to the top.
        QCOMPARE(row.verticalScrollBar()->value(), 0);
    }

    // Steps: "open FILE" (an example), "edit" (the editor's OK), "solve", "chart". The window's
    // caption names the task and its best time; once the main window's task changes, the chart
    // window closes rather than show a task that is not the window's any more.
    void chartWindowBelongsToOneTask_data() {
        // Each row ends with whether the chart window is open and with its title. A closed window
        // keeps the title of the task it was made for, so the rows that close it still expect the
        // old one.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("title");

        const QString example = QStringLiteral("График — example.txt, минимальное время 13");
        QTest::newRow("the solved task's file and time")
            << QStringList{"open example.txt", "solve", "chart"} << true << example;
        QTest::newRow("an Open of another task closes it")
            << QStringList{"open example.txt", "solve", "chart", "open repeated-types.txt"} << false
            << example;
        QTest::newRow("and it comes back with the other task")
            << QStringList{"open example.txt",        "solve", "chart",
                           "open repeated-types.txt", "solve", "chart"}
            << true << "График — repeated-types.txt, минимальное время 14";
        // A failed Open leaves the main window with the task it had, so the chart still belongs to
        // it and stays open.
        QTest::newRow("an Open that loads no task leaves it")
            << QStringList{"open example.txt", "solve", "chart", "open bad-number.txt"} << true
            << example;
        QTest::newRow("an Open without times leaves it")
            << QStringList{"open example.txt", "solve", "chart", "open no-times.txt"} << true
            << example;
        // The editor is closed with nothing altered, yet OK alone is enough to count as a new task
        // and to close the chart.
        QTest::newRow("the editor's OK closes it")
            << QStringList{"open example.txt", "solve", "chart", "edit"} << false << example;
        // The times are the same, so the best time is still 13, but the edited task no longer
        // carries the file's name.
        QTest::newRow("an edited task is a new one")
            << QStringList{"open example.txt", "solve", "chart", "edit", "solve", "chart"} << true
            << "График — новое задание, минимальное время 13";
    }

    void chartWindowBelongsToOneTask() {
        QFETCH(QStringList, steps);
        QFETCH(bool, shown);
        QFETCH(QString, title);
        for (const QString& step : steps) {
            if (step == QStringLiteral("solve")) {
                QVERIFY(Window().Solve());
            } else if (step == QStringLiteral("chart")) {
                QVERIFY(ClickChart() != nullptr);
            } else if (step == QStringLiteral("edit")) {
                EditAndAccept();
            } else {
                // Everything after the first space is the file's name, so a step may name a file
                // that itself contains spaces.
                Window().Open(Example(step.section(u' ', 1).toUtf8().constData()));
            }
        }
        // Looked up only after all the steps, as they may have closed the window or shown it for
        // another task. It has to be found even where the row expects it to be closed.
        TChartWindow* chart = Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(chart->isVisible(), shown);
        QCOMPARE(chart->windowTitle(), title);
        // The zoom level and the button that resets it read differently.
        QCOMPARE(PartOf<QLabel>(*chart, "LabelZoom").text(), QStringLiteral("100 %"));
        QCOMPARE(PartOf<QPushButton>(*chart, "ButtonActualSize").text(),
                 QStringLiteral("Сбросить масштаб"));
    }
};

} // namespace bottles

QTEST_MAIN(bottles::ChartTeachTest)
#include "ChartTeachTest.moc"
