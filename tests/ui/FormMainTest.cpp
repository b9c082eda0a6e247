// The main window driven as a user would: its buttons are clicked, the dialog script answers the
// open dialog and reads and closes the boxes.
#include "OrderSearch.h"
#include "TaskData.h"
#include "TempTaskFile.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <optional>

namespace bottles {

namespace {

// Message boxes are expected to carry this as their title, both the one with a result and the one
// with an error.
const QString Title = QStringLiteral("ui_window_tests"); // from the test program's file name

// RowsOf gives one string per grid row with the cells joined by "|", so a lone "|" is a row of two
// empty cells and the list stands for an empty 2 x 2 grid.
const QStringList EmptyGrid = {QStringLiteral("|"), QStringLiteral("|")};
// The order of these lines is part of the check. It is that of a search that swaps each bottle in
// turn into the first place and then orders the rest: 1 first, then 2, then 3. Hence 3 2 1 comes
// before 3 1 2, which alphabetical order would reverse.
const QStringList ExampleLog = {
    QStringLiteral("Для перестановки 1 2 3 время = 16"),
    QStringLiteral("Для перестановки 1 3 2 время = 14"),
    QStringLiteral("Для перестановки 2 1 3 время = 18"),
    QStringLiteral("Для перестановки 2 3 1 время = 17"),
    QStringLiteral("Для перестановки 3 2 1 время = 14"),
    QStringLiteral("Для перестановки 3 1 2 время = 13"),
};
// 13 is the smallest time in ExampleLog and occurs there once, on the last line, so a search that
// stopped early or kept its first order would name another permutation.
const QString ExampleResult =
    QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2");

// What the user does in the open dialog.
enum Choice { Cancel, FileWith, MissingFile };

// What the window shows and what Solve would work on, taken at one moment.
struct TWindowState {
    QStringList grid;
    QString label;
    bool solveEnabled = false;
    QString task;
    QString log;
};

} // namespace

// Test cases here are the private slots, which Qt Test runs by itself; a slot ending in _data
// fills the table for the slot of the same name. The helpers above them are plain methods, so they
// are not run as tests. Every case, and every row of a table, has to start with nothing loaded: in
// openThatChangesNothing a row that expects Solve to be disabled follows one that loaded and
// solved the example.
class FormMainTest : public TWindowSuite {
    Q_OBJECT

private:
    // The values must stand in the order of TWindowState's fields, since the aggregate is filled
    // by position; label, task and log are all QString, so a swap among them would still compile.
    [[nodiscard]] TWindowState State() const {
        return {RowsOf(Window().Grid()), Window().Label("LabelArr").text(),
                Window().Button("ButtonSolve").isEnabled(), TaskText(),
                Window().Memo().toPlainText()};
    }

    // Fields are compared one by one so that a failure names the one that changed. A failed
    // QCOMPARE returns from this helper only, so the caller has to ask QTest::currentTestFailed()
    // before it goes on.
    static void ExpectSameState(const TWindowState& now, const TWindowState& before) {
        QCOMPARE(now.grid, before.grid);
        QCOMPARE(now.label, before.label);
        QCOMPARE(now.solveEnabled, before.solveEnabled);
        QCOMPARE(now.task, before.task);
        QCOMPARE(now.log, before.log);
    }

    // Opens the worked example and checks that Solve gives its result; the test stops when not.
    void ExpectExampleOpensAndSolves() {
        Window().Open(Example("example.txt"));
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> box = Window().SolvedBox();
        // Without a box, value_or gives an empty text, so the comparison fails with a readable
        // message instead of reading an empty optional.
        QCOMPARE(box.value_or(TSeenBox{}).text, ExampleResult);
        // Forgets the dialogs and boxes of this preparation, so a test that goes on from here
        // counts just what its own steps bring up.
        Window().Script().ClearSeen();
    }

private slots:
    void componentsStartWhereTheWindowPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size"); // empty: the component sizes itself to its text
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("Open button")
            << "ButtonOpen" << QPoint(32, 8) << QSize(75, 25) << "Открыть" << true;
        QTest::newRow("Solve button starts disabled")
            << "ButtonSolve" << QPoint(112, 8) << QSize(75, 25) << "Решить" << false;
        QTest::newRow("Chart button starts disabled")
            << "ButtonChart" << QPoint(192, 8) << QSize(75, 25) << "График" << false;
        QTest::newRow("label over the grid")
            << "LabelTypes" << QPoint(8, 40) << QSize()
            << "Заданные значения времён для типов бутылок:" << true;
        QTest::newRow("time-table grid")
            << "SGMain" << QPoint(8, 64) << QSize(601, 89) << "" << true;
        QTest::newRow("label over the bottle list") << "LabelV" << QPoint(16, 168) << QSize()
                                                    << "Имеются бутылки следующих объемов:" << true;
        QTest::newRow("bottle list starts empty")
            << "LabelArr" << QPoint(16, 200) << QSize() << "" << true;
        QTest::newRow("log box") << "MemoMain" << QPoint(16, 232) << QSize(593, 169) << "" << true;
    }

    void componentsStartWhereTheWindowPutsThem() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);

        // findChild searches the whole tree below the canvas, so the parent is checked next: pos()
        // is relative to the parent and would mean something else for a deeper widget.
        const auto* component = Window().Canvas().findChild<QWidget*>(name);
        QVERIFY(component != nullptr);
        QCOMPARE(component->parentWidget(), &Window().Canvas());
        QCOMPARE(component->pos(), topLeft);
        // Labels are measured against their own size hint, because the width of a text depends on
        // the fonts of the machine; their rows leave size as QSize(), which is not read here.
        // Captions are compared for labels and buttons only, so the "" in the grid and log rows is
        // a filler.
        if (const auto* label = qobject_cast<const QLabel*>(component); label != nullptr) {
            QCOMPARE(component->size(), label->sizeHint());
            QCOMPARE(label->wordWrap(), false);
            QCOMPARE(label->text(), caption);
        } else if (const auto* button = qobject_cast<const QPushButton*>(component)) {
            QCOMPARE(component->size(), size);
            QCOMPARE(button->text(), caption);
        } else {
            QCOMPARE(component->size(), size);
        }
        QCOMPARE(component->isEnabled(), enabled);
    }

    void windowHasItsCaptionFontAndBounds() {
        const TFormMain& form = Window().Form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Задание 3"));
        // QFont::family() returns the name that was asked for, not the font that was found, so
        // this holds on a machine without MS Sans Serif too.
        QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form.font().pointSize(), 8);
        // The button stands for the child widgets: the form's font has to reach them as well.
        QCOMPARE(Window().Button("ButtonOpen").font().family(), QStringLiteral("MS Sans Serif"));
        // No window manager here: the client area is what a 632 x 464 framed window leaves.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(204, 119));
        QCOMPARE(form.size(), QSize(624, 437));
        // The scroll area takes the client area above the notice box at the foot.
        const auto* notice = form.findChild<QWidget*>(QStringLiteral("NoticeBox"));
        QVERIFY(notice != nullptr);
        QCOMPARE(Window().ScrollArea().geometry(),
                 QRect(0, 0, form.width(), form.height() - notice->height()));
        QCOMPARE(notice->geometry(),
                 QRect(0, form.height() - notice->height(), form.width(), notice->height()));
    }

    // Follows Qt's focus chain, a ring through the widgets of the window, from the Open button
    // until it comes round to it again. The loop tests at its end because it starts on the very
    // widget that stops it.
    void tabGoesOpenSolveChartEditGridLogNotice() {
        QWidget* const open = &Window().Button("ButtonOpen");
        QList<QWidget*> tabStops;
        QWidget* widget = open;
        do {
            // The chain also holds widgets that Tab passes over, so the policy is tested as bits:
            // StrongFocus (11) contains TabFocus (1) and counts, ClickFocus (2) does not. Whether
            // a widget is enabled plays no part, so the Solve and Chart buttons are in the list
            // although they start disabled.
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 &&
                Window().Form().isAncestorOf(widget)) {
                tabStops << widget;
            }
            widget = widget->nextInFocusChain();
        } while (widget != open);
        const QList<QWidget*> expected = {
            open,
            &Window().Button("ButtonSolve"),
            &Window().Button("ButtonChart"),
            &Window().Button("ButtonEdit"),
            &Window().Grid(),
            &Window().Memo(),
            Window().Form().findChild<QWidget*>(QStringLiteral("NoticeBox"))};
        QCOMPARE(tabStops, expected);
        // focusWidget() of the form tells which child would have the focus, even when the window
        // is not the active one.
        QCOMPARE(Window().Form().focusWidget(), open);
    }

    void gridAndLogStartAsTheWindowSetsThem() {
        const TStringGrid& grid = Window().Grid();
        QCOMPARE(grid.ColCount(), 2);
        QCOMPARE(grid.RowCount(), 2);
        QCOMPARE(grid.DefaultColWidth(), 65);
        QCOMPARE(grid.DefaultRowHeight(), 25);
        // Columns and rows count from 0, so the selected cell is the one at the lower right of the
        // 2 x 2 grid, past the heading row and column.
        QCOMPARE(grid.Col(), 1);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(RowsOf(grid), EmptyGrid);

        const QPlainTextEdit& memo = Window().Memo();
        QCOMPARE(memo.toPlainText(), QString());
        QCOMPARE(memo.isReadOnly(), false);
        QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // 0 means no limit. With a limit the memo would drop the first lines of a long log, and Qt
        // would turn its undo history off.
        QCOMPARE(memo.maximumBlockCount(), 0);
        QCOMPARE(Window().OpenDialog().FileName(), QString());
    }

    void typicalRoadOpensAndSolvesTheExample() {
        Window().Open(Example("example.txt"));
        QCOMPARE(RowsOf(Window().Grid()), ExampleGrid);
        QCOMPARE(Window().Label("LabelArr").text(), QStringLiteral("1 2 3"));
        // The label has to take a new size along with its new text, or a longer list would be cut
        // off.
        QCOMPARE(Window().Label("LabelArr").size(), Window().Label("LabelArr").sizeHint());
        QCOMPARE(Window().Button("ButtonSolve").isEnabled(), true);
        QCOMPARE(TaskText(), ExampleTask);
        // Checked before Solve, which brings up a box of its own: a successful open shows none.
        QVERIFY(Window().Script().Boxes().empty());

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();
        // Has to come before the box-> lines below, which read the optional without asking.
        QVERIFY(box.has_value());
        QCOMPARE(LogLines(Window().Memo()), ExampleLog);
        QCOMPARE(box->text, ExampleResult);
        QCOMPARE(box->title, Title);
        QCOMPARE(box->icon, QMessageBox::NoIcon);
        QCOMPARE(box->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box->okIsDefault, true);
        // With OK as the escape button too, the Esc key closes the box just as Enter does.
        QCOMPARE(box->okIsEscape, true);
        QCOMPARE(box->modality, Qt::ApplicationModal);
        // The search also leaves its result in BestTime, which must agree with the 13 in the box.
        QCOMPARE(BestTime, 13);
    }

    void logEndsWithALineBreakAndTheCursorAfterIt() {
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString text = Window().Memo().toPlainText();
        // join puts 5 breaks between the 6 lines; the sixth, added here, ends the last line.
        QCOMPARE(text, ExampleLog.join(u'\n') + u'\n');
        // The cursor stands on the empty line after the last break, so text typed next starts a
        // line of its own.
        QCOMPARE(Window().Memo().textCursor().position(), text.size());
        // The fill is one edit that the user cannot undo line by line.
        QCOMPARE(Window().Memo().document()->isUndoAvailable(), false);
    }

    void logBoxKeepsItsSettingsAcrossFills() {
        QPlainTextEdit& memo = Window().Memo();
        // These values are copied before the first fill, and document() is asked for again after
        // the last one, because a fill may give the memo another QTextDocument. A pointer kept
        // from here could then point to a deleted one.
        const QFont font = memo.document()->defaultFont();
        const QTextOption option = memo.document()->defaultTextOption();
        const qreal margin = memo.document()->documentMargin();
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The second fill starts from a memo that a solve has already filled, so settings lost, or
        // a document left behind, by a repeated fill show up as well.
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }

        QCOMPARE(memo.document()->defaultFont(), font);
        QCOMPARE(memo.document()->defaultFont().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(memo.document()->defaultTextOption().wrapMode(), option.wrapMode());
        QCOMPARE(memo.document()->defaultTextOption().wrapMode(),
                 QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(memo.document()->documentMargin(), margin);
        // As its child, the document is deleted together with the memo.
        QCOMPARE(memo.document()->parent(), &memo);
        QCOMPARE(memo.findChildren<QTextDocument*>().size(), 1); // old logs do not pile up

        // What the user types into the log afterwards can be undone.
        QTest::keyClicks(&memo, QStringLiteral("x"));
        // The x lands after the final line break, where the fill left the cursor.
        QCOMPARE(memo.toPlainText(), ExampleLog.join(u'\n') + QStringLiteral("\nx"));
        // The fill itself cannot be undone, so undo has to be working again by the time the user
        // types.
        QCOMPARE(memo.document()->isUndoAvailable(), true);
    }

    // The log must be replaced, not added to: 6 lines after the second solve, not 12. It must also
    // begin with 1 2 3 again, which fails if the first solve leaves the bottles in another order.
    void solvingTwiceGivesTheSameLogOnce() {
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> box = Window().SolvedBox();
        QCOMPARE(box.value_or(TSeenBox{}).text, ExampleResult);
        QCOMPARE(LogLines(Window().Memo()), ExampleLog);
    }

    // Opens that leave the window and the task Solve works on as they were: a cancelled dialog,
    // a file without a time table (which may have had new bottles), one that fails to read
    // (maybe after new bottles and times), and a missing one. An error shows the error box.
    void openThatChangesNothing_data() {
        QTest::addColumn<bool>("loadFirst");
        // Holds a Choice as an int, a type that Qt Test can store in a column without further
        // declaration.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QByteArray>("bytes"); // the chosen file's content
        QTest::addColumn<QString>("error");    // the error box text; empty: no box

        QTest::newRow("cancel, before the first load")
            << false << int{Cancel} << QByteArray() << "";
        QTest::newRow("cancel, after a load and a solve")
            << true << int{Cancel} << QByteArray() << "";
        QTest::newRow("no time table, before any load")
            << false << int{FileWith} << QByteArray("1 2 3") << "";
        // Four new bottles are read before the table turns out to be missing; the label and the
        // task must still show the old three.
        QTest::newRow("no time table, after a load")
            << true << int{FileWith} << QByteArray("3 3 1 2") << "";
        QTest::newRow("bad number on the bottle line")
            << true << int{FileWith} << QByteArray("2 x 3\r\n3 5 2\r\n4 1 6\r\n")
            << "Invalid numeric input.";
        // The bottle line is good and the first row fails at its second time, so both the new
        // bottles and the 7 have to be dropped.
        QTest::newRow("bad time, after new bottles")
            << true << int{FileWith} << QByteArray("2 2 1 1\r\n7 x 9\r\n1 2 3\r\n")
            << "Invalid numeric input.";
        // Here the whole first row is read before the y in the second one fails, and with nothing
        // loaded earlier Solve must stay disabled.
        QTest::newRow("bad time, before any load")
            << false << int{FileWith} << QByteArray("2 2 1\r\n7 8 9\r\n1 y 3\r\n")
            << "Invalid numeric input.";
        QTest::newRow("missing file, before the first load")
            << false << int{MissingFile} << QByteArray() << "File not found.";
        QTest::newRow("missing file, after a load and a solve")
            << true << int{MissingFile} << QByteArray() << "File not found.";
    }

    void openThatChangesNothing() {
        QFETCH(bool, loadFirst);
        QFETCH(int, choice);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        if (loadFirst) {
            ExpectExampleOpensAndSolves();
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Taken after the optional load, so it includes the example's log where there is one.
        const TWindowState before = State();
        const QString chosenBefore = Window().OpenDialog().FileName();
        // Made for every row, also where it is not opened: the missing file's path needs a folder
        // that exists, so that only the file itself is absent.
        const TempTaskFile file(bytes.toStdString());

        if (choice == Cancel) {
            Window().CancelOpen();
        } else {
            Window().Open(QString::fromStdString(
                choice == FileWith ? file.Path() : (file.Folder() / "missing.txt").string()));
        }

        ExpectSameState(State(), before);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The chosen name is compared for a cancelled dialog only; this test says nothing about
        // the name after a file was picked and failed to load.
        if (choice == Cancel) {
            QCOMPARE(Window().OpenDialog().FileName(), chosenBefore);
        }
        // Exactly one, also in rows that loaded the example first, because the helper cleared the
        // record of that dialog.
        QCOMPARE(Window().Script().OpenDialogs().size(), std::size_t{1});
        const std::vector<TSeenBox> boxes = Window().Script().Boxes();
        if (error.isEmpty()) {
            QVERIFY(boxes.empty());
        } else {
            // A wrong count ends the test here, before boxes[0] is read.
            QCOMPARE(boxes.size(), std::size_t{1});
            QCOMPARE(boxes[0].text, error);
            QCOMPARE(boxes[0].icon, QMessageBox::Critical);
            QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
            QCOMPARE(boxes[0].title, Title);
            QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
        }
        // Solve() has to return true even when the button is disabled, since the rows without a
        // first load come through here too. SolvedBox() must then be empty although some of those
        // rows have already recorded an error box.
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> solved = Window().SolvedBox();
        if (loadFirst) {
            QCOMPARE(solved.value_or(TSeenBox{}).text, ExampleResult);
            QCOMPARE(LogLines(Window().Memo()), ExampleLog);
        } else {
            // No solved box may turn up, for a failed first open must not enable Solve.
            QCOMPARE(solved.has_value(), false); // Solve is still disabled
        }
    }

    // Three dialogs in a row: cancelled, answered with the example, cancelled. The third shows
    // what the second left behind, and the last choice must survive its being cancelled.
    void openDialogOffersTheNameChosenLast() {
        Window().CancelOpen();
        Window().Open(Example("example.txt"));
        Window().CancelOpen();

        const std::vector<TSeenOpenDialog>& dialogs = Window().Script().OpenDialogs();
        QCOMPARE(dialogs.size(), std::size_t{3});
        // Before any choice it offers no name, only a folder: the current one the first time in
        // a run, else the one Qt's dialog visited last.
        QCOMPARE(dialogs[0].offered.size(), 1);
        QCOMPARE(QFileInfo(dialogs[0].offered[0]).isDir(), true);
        QCOMPARE(dialogs[2].offered, QStringList{Example("example.txt")});
        QCOMPARE(Window().OpenDialog().FileName(), Example("example.txt"));
        for (const TSeenOpenDialog& dialog : dialogs) {
            QCOMPARE(dialog.fileMode, int{QFileDialog::AnyFile}); // no "must exist" check
            QCOMPARE(dialog.sizeGrip, true);
            QCOMPARE(dialog.nameFilters, QStringList{QStringLiteral("All Files (*)")});
        }
    }

    void secondFileReplacesGridLabelAndLog() {
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The list has no bottle of type 3, yet the table still gives a time for it, so the grid
        // is expected to keep all three columns.
        const TempTaskFile second("2 1\r\n7 8 9\r\n1 2 3\r\n");

        Window().Open(QString::fromStdString(second.Path()));
        // The extra parentheses around the list keep its commas from being taken as separators of
        // the macro's arguments.
        QCOMPARE(
            RowsOf(Window().Grid()),
            (QStringList{QStringLiteral("|1-литровые|2-литровые|3-литровые"),
                         QStringLiteral("1 конвейер|7|8|9"), QStringLiteral("2 конвейер|1|2|3")}));
        QCOMPARE(Window().Label("LabelArr").text(), QStringLiteral("2 1"));
        QCOMPARE(Window().Label("LabelArr").size(), Window().Label("LabelArr").sizeHint());
        QCOMPARE(LogLines(Window().Memo()), ExampleLog); // the log changes on Solve only

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();
        // By hand for 2 1: the first row is busy until 8, then until 8 + 7 = 15; the second takes
        // bottle 2 from 8 to 10 and bottle 1 from 15 to 16. For 1 2 the first row ends at 7 and
        // 15, and the second takes bottle 2 from 15 to 17. So 16 wins.
        QCOMPARE(box.value_or(TSeenBox{}).text,
                 QStringLiteral("Минимальное время: 16 достигается перестановкой 2 1"));
        // The order of the file, 2 1, is tried first, not the sorted one.
        QCOMPARE(LogLines(Window().Memo()),
                 (QStringList{QStringLiteral("Для перестановки 2 1 время = 16"),
                              QStringLiteral("Для перестановки 1 2 время = 17")}));
    }

    // Loads the example first, so that a label or a log that is not cleared would show. The grid
    // is no proof of the new load, as both files give the same one; the empty label and the bottle
    // count are.
    void emptyBottleLineSolvesToEmptyText() {
        ExpectExampleOpensAndSolves();
        if (QTest::currentTestFailed()) {
            return;
        }
        Window().Open(Example("no-bottles.txt"));
        QCOMPARE(RowsOf(Window().Grid()), ExampleGrid);
        QCOMPARE(Window().Label("LabelArr").text(), QString());
        QCOMPARE(BottleCount, 0);
        QCOMPARE(Window().Button("ButtonSolve").isEnabled(), true);

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();
        // Built from data and size, so the constant need not end in a null character.
        QCOMPARE(box.value_or(TSeenBox{}).text,
                 QString::fromUtf8(EmptyListResult.data(), EmptyListResult.size()));
        QCOMPARE(box->icon, QMessageBox::NoIcon);
        QCOMPARE(Window().Memo().toPlainText(), QString());
    }

    void wideBottleListScrollsTheWindow() {
        QScrollBar* across = Window().ScrollArea().horizontalScrollBar();
        QCOMPARE(across->isVisible(), false);

        QStringList bottles;
        // Gives 1 2 3 1 2 3 and so on: 99 digits and 98 spaces, 197 characters. The list is only
        // opened, not solved, since a search through the orders of 99 bottles would not come to an
        // end.
        for (int i = 0; i < 99; ++i) {
            bottles << QString::number(i % 3 + 1);
        }
        const TempTaskFile wide(bottles.join(u' ').toStdString() + "\r\n3 5 2\r\n4 1 6\r\n");
        Window().Open(QString::fromStdString(wide.Path()));

        const QLabel& label = Window().Label("LabelArr");
        QCOMPARE(label.text(), bottles.join(u' '));
        QCOMPARE(label.size(), label.sizeHint());
        // Makes sure the list really runs past the window on this machine's fonts; otherwise the
        // checks below would prove nothing.
        QVERIFY(label.geometry().right() >= Window().Form().width());
        // The scroll bar may appear only after pending layout events have run, so QTRY_COMPARE
        // handles events and tries again until it does or the time is up.
        QTRY_COMPARE(across->isVisible(), true);
        // QRect::right() is the last pixel inside, left + width - 1, hence the + 1: a label at x =
        // 16 and w wide needs a canvas of 16 + w.
        QCOMPARE(Window().Canvas().width(), label.geometry().right() + 1);

        // Scrolled all the way, the end of the list is in view.
        across->setValue(across->maximum());
        const QWidget* viewport = Window().ScrollArea().viewport();
        // The point at x = width() lies just past the label's last pixel, so it falls on the
        // viewport's width when the end of the list touches the right edge.
        QTRY_COMPARE(label.mapTo(viewport, QPoint(label.width(), 0)).x(), viewport->width());
    }
};

} // namespace bottles

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included after
// it because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(bottles::FormMainTest)
#include "FormMainTest.moc"
