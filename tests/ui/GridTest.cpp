// The string grid and ShowTimeTable, on a grid of their own.
#include "StringGrid.h"
#include "TaskTypes.h"
#include "UDraw.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace bottles {

// Checks how a TStringGrid behaves by itself and once ShowTimeTable has filled it with times for
// two conveyors and three bottle types. Qt Test runs init before each test function and each data
// row, leaving a shown 2 by 2 grid in grid_, and cleanup destroys it afterwards, so no state
// carries over. Tests that need times call ShowExample, then read the grid through its own methods
// or through the table widget beneath. The grid's own methods take the column first, but item and
// the model's index take the row first.
class GridTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TStringGrid> grid_;

    // A grid set up as the window's, showing the example's times.
    void ShowExample() {
        TTimeTable times;
        // Conveyors are indexed from 1, so times[1] fills grid row 1; its second value, 5, lands
        // in Cell(2, 1).
        times[1] = {{3, 5, 2}};
        times[2] = {{4, 1, 6}};
        ShowTimeTable(*grid_, times);
    }

    // visualRect answers in viewport coordinates, so the click must go to the viewport, not to the
    // grid itself.
    void ClickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = grid_->visualRect(grid_->model()->index(row, col));
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

private slots:
    void init() {
        grid_ = std::make_unique<TStringGrid>();
        // Room for the whole example: 4 columns of 65 take 260 pixels and 3 rows of 25 take 75,
        // before grid lines.
        grid_->resize(601, 89);
        grid_->SetDefaultColWidth(65);
        grid_->SetDefaultRowHeight(25);
        // Smaller than the example needs, so the later check for 4 by 3 proves that ShowTimeTable
        // sets the size itself.
        grid_->SetColCount(2);
        grid_->SetRowCount(2);
        grid_->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
    }

    void cleanup() { grid_.reset(); }

    void timeTableFillsTheCells_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("corner cell stays empty") << 0 << 0 << "";
        QTest::newRow("type 1 header") << 1 << 0 << "1-литровые";
        QTest::newRow("type 2 header") << 2 << 0 << "2-литровые";
        QTest::newRow("type 3 header") << 3 << 0 << "3-литровые";
        QTest::newRow("conveyor 1 header") << 0 << 1 << "1 конвейер";
        QTest::newRow("conveyor 2 header") << 0 << 2 << "2 конвейер";
        QTest::newRow("conveyor 1, type 1") << 1 << 1 << "3";
        QTest::newRow("conveyor 1, type 2") << 2 << 1 << "5";
        QTest::newRow("conveyor 1, type 3") << 3 << 1 << "2";
        QTest::newRow("conveyor 2, type 1") << 1 << 2 << "4";
        QTest::newRow("conveyor 2, type 2") << 2 << 2 << "1";
        QTest::newRow("conveyor 2, type 3") << 3 << 2 << "6";
    }

    void timeTableFillsTheCells() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        ShowExample();
        QCOMPARE(grid_->ColCount(), 4);
        QCOMPARE(grid_->RowCount(), 3);
        QCOMPARE(grid_->Cell(col, row), text);
    }

    void timeTableShowsNegativeAndLargeTimes() {
        TTimeTable times;
        times[1] = {{-2, 0, 2147483647}};
        // The smallest int is written as a subtraction because 2147483648 does not fit in int.
        times[2] = {{-2147483647 - 1, 10, 99}};
        ShowTimeTable(*grid_, times);
        QCOMPARE(grid_->Cell(1, 1), QStringLiteral("-2"));
        QCOMPARE(grid_->Cell(3, 1), QStringLiteral("2147483647"));
        QCOMPARE(grid_->Cell(1, 2), QStringLiteral("-2147483648"));
    }

    void cornerCellKeepsWhatItHeld() {
        // Written before the table is shown, so the test fails if ShowTimeTable clears or labels
        // the corner.
        grid_->SetCell(0, 0, QStringLiteral("x"));
        ShowExample();
        QCOMPARE(grid_->Cell(0, 0), QStringLiteral("x"));
    }

    void headerCellsAreFixed_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("corner") << 0 << 0 << true;
        QTest::newRow("header row") << 2 << 0 << true;
        QTest::newRow("header column") << 0 << 2 << true;
        QTest::newRow("time cell") << 2 << 2 << false;
    }

    void headerCellsAreFixed() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, fixed);
        ShowExample();
        const QTableWidgetItem* cell = grid_->item(row, col);
        QVERIFY(cell != nullptr);
        QCOMPARE(TStringGrid::IsFixed(col, row), fixed);
        QCOMPARE(cell->flags().testFlag(Qt::ItemIsSelectable), !fixed);
        // Holds for time cells too: they can be selected but not edited.
        QCOMPARE(cell->flags().testFlag(Qt::ItemIsEditable), false);
        if (fixed) {
            QCOMPARE(cell->background().color(), grid_->palette().color(QPalette::Button));
        }
    }

    // visualRect leaves out the grid line, so a 65 pixel cell needs a column one pixel wider.
    void cellsAre65By25InsideGridLines() {
        ShowExample();
        for (int col = 0; col < grid_->ColCount(); ++col) {
            QCOMPARE(grid_->visualRect(grid_->model()->index(0, col)).width(), 65);
        }
        for (int row = 0; row < grid_->RowCount(); ++row) {
            QCOMPARE(grid_->visualRect(grid_->model()->index(row, 0)).height(), 25);
        }
        QCOMPARE(grid_->showGrid(), true);
        QCOMPARE(grid_->gridStyle(), Qt::SolidLine);
    }

    // In the initial 2 by 2 grid this is the only cell that is not fixed; growing the grid must
    // not move it.
    void currentCellStartsAtOneOne() {
        QCOMPARE(grid_->Col(), 1);
        QCOMPARE(grid_->Row(), 1);
        ShowExample();
        QCOMPARE(grid_->Col(), 1);
        QCOMPARE(grid_->Row(), 1);
    }

    void shiftClickSelectsARange() {
        ShowExample();
        ClickCell(1, 1);
        ClickCell(3, 2, Qt::ShiftModifier);
        const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges[0].leftColumn(), 1);
        QCOMPARE(ranges[0].topRow(), 1);
        QCOMPARE(ranges[0].rightColumn(), 3);
        QCOMPARE(ranges[0].bottomRow(), 2);
        // Columns 1 to 3 by rows 1 to 2 give 3 * 2 = 6 cells.
        QCOMPARE(grid_->selectedItems().size(), 6);
    }

    void userCannotEditACell() {
        ShowExample();
        const QRect cell = grid_->visualRect(grid_->model()->index(1, 2));
        QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(grid_->viewport(), Qt::Key_F2);
        QTest::keyClicks(grid_->viewport(), QStringLiteral("7"));
        QCOMPARE(grid_->findChild<QLineEdit*>(), nullptr); // no editor came up
        QCOMPARE(grid_->Cell(2, 1), QStringLiteral("5"));
    }

    void scrollBarsComeWhenTheCellsDoNotFit() {
        QCOMPARE(grid_->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(grid_->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        ShowExample();
        // Polled, since the scroll bars may be updated only once pending layout events are
        // handled.
        QTRY_COMPARE(grid_->horizontalScrollBar()->isVisible(), false);
        // Now 20 * 65 = 1300 pixels exceed the width of 601, and 10 * 25 = 250 exceed the height
        // of 89.
        grid_->SetColCount(20);
        grid_->SetRowCount(10);
        QTRY_COMPARE(grid_->horizontalScrollBar()->isVisible(), true);
        QTRY_COMPARE(grid_->verticalScrollBar()->isVisible(), true);
        QCOMPARE(grid_->Cell(19, 0), QString()); // new fixed cells start empty
        QCOMPARE(grid_->item(9, 0)->flags().testFlag(Qt::ItemIsSelectable), false);
    }

    void cellsOutsideReadEmptyIgnoreWrites() {
        grid_->SetCell(5, 5, QStringLiteral("x"));
        QCOMPARE(grid_->Cell(5, 5), QString());
        QCOMPARE(grid_->Cell(-1, 0), QString());
        // The ignored write must not have grown the grid to reach column 5.
        QCOMPARE(grid_->ColCount(), 2);
    }
};

} // namespace bottles

// Supplies a main with the QApplication that widgets need.
QTEST_MAIN(bottles::GridTest)
#include "GridTest.moc"
