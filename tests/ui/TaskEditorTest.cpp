// The task editor driven as a user would: "Изменить…" is clicked, the dialog script types into
// the editor, saves through its save dialog and clicks its buttons; the window then shows what
// OK made of the task, and Solve works on it.
#include "TaskEditor.h"

#include "CurrentTask.h"
#include "FileContents.h"
#include "MarkedLineEdit.h"
#include "OrderSearch.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TextBuffer.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <sys/stat.h>

namespace bottles {

namespace {

const QStringList EmptyGrid = {QStringLiteral("|"), QStringLiteral("|")};

// The lookup needs both the object name and the type to match, so a part that was renamed or
// changed to an unrelated class ends in the exception, with its name in the message, and not in a
// null dereference further on.
template <typename Part> Part& PartOf(const QDialog& editor, const QString& name) {
    auto* part = editor.findChild<Part*>(name);
    if (part == nullptr) {
        throw std::logic_error("the task editor has no part " + name.toStdString());
    }
    return *part;
}

// findChild also matches through a base class. The same part is fetched as a TMarkedLineEdit in
// invalidListKeepsOkDisabled, and here as the plain QLineEdit that typing and reading need.
QLineEdit& BottlesEdit(const QDialog& editor) {
    return PartOf<QLineEdit>(editor, QStringLiteral("EditBottles"));
}

// Conveyor and type both count from 1 and are joined into the name: conveyor 2 and type 3 give
// "SpinTime23".
QSpinBox& TimeSpin(const QDialog& editor, int conveyor, int type) {
    return PartOf<QSpinBox>(editor, QStringLiteral("SpinTime%1%2").arg(conveyor).arg(type));
}

// The component Tab goes on to from widget.
QWidget* NextTabStop(QWidget& widget) {
    // The focus chain is a ring that also holds widgets Tab passes over, so those without the
    // TabFocus bit are skipped. Coming back to the start ends the loop, and a widget with no other
    // stop gets itself. Only the focus policy is looked at, so a disabled button still counts as a
    // stop.
    QWidget* next = widget.nextInFocusChain();
    while (next != &widget && (next->focusPolicy() & Qt::TabFocus) == 0) {
        next = next->nextInFocusChain();
    }
    return next;
}

QPushButton& EditorButton(const QDialog& editor, const char* name) {
    return PartOf<QPushButton>(editor, QString::fromLatin1(name));
}

// Replaces the text of a line edit or a spin box by typing, as a user who selected it all would.
void TypeOver(QWidget& field, const QString& text) {
    // Real key events are sent, so the field reacts after each key and passes through half-typed
    // texts on the way. The old text goes first through Ctrl+A and Delete; with an empty text no
    // key follows, and the field stays empty.
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

// Types the task's bottles and times into the editor.
void TypeTask(const QDialog& editor, const QString& bottles, const TTimeTable& times) {
    // The list is typed before the times, and each spin box is overwritten even when its value
    // stays the same, so what the editor held before does not matter. The table is indexed from 1
    // both ways: times[2][3] goes into "SpinTime23".
    TypeOver(BottlesEdit(editor), bottles);
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            TypeOver(TimeSpin(editor, conveyor, type), QString::number(times[conveyor][type]));
        }
    }
}

// What the editor showed when it came up.
struct TSeenEditor {
    QString title;
    QString bottles;
    QString count;
    QStringList times; // conveyor 1's, then conveyor 2's
    bool okEnabled = false;
};

// Copies plain values out of the widgets while the editor is up, so a test can compare them after
// the dialog has closed. The initialiser follows the order of the members, with the times left
// empty for the loops below.
TSeenEditor Look(const QDialog& editor) {
    TSeenEditor seen{editor.windowTitle(),
                     BottlesEdit(editor).text(),
                     PartOf<QLabel>(editor, QStringLiteral("LabelCount")).text(),
                     {},
                     EditorButton(editor, "ButtonOk").isEnabled()};
    // The example's rows 3 5 2 and 4 1 6 come out as one flat list, 3 5 2 4 1 6, which is the
    // order the data rows use.
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            seen.times << TimeSpin(editor, conveyor, type).text();
        }
    }
    return seen;
}

// The full search's log and result text for task.
struct TFullSearch {
    QStringList log;
    QString result;
};

// Runs the search directly on the given task, without the window, to get the expected log and
// result. The task is a parameter, so a test can pass the one it built itself and does not depend
// on what the editor handed over.
TFullSearch FullSearchOf(const TTask& task) {
    TTextBuffer log;
    const TSearchResult result = RunSearch(task, log);
    QStringList lines =
        QString::fromUtf8(log.View().data(), static_cast<qsizetype>(log.View().size()))
            .split(u'\n');
    // Blank lines, and the empty piece that split leaves after a final line break, are dropped, so
    // the list holds only lines with text.
    lines.removeAll(QString());
    return {lines, QString::fromStdString(result.text)};
}

QString PathOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// What the window shows and what Solve would work on, taken at one moment.
struct TWindowState {
    QStringList grid;
    QString label;
    bool solveEnabled = false;
    bool chartEnabled = false;
    QString task;
    QString log;

    // The defaulted comparison covers all members, so a member added here is compared by the tests
    // that expect an unchanged window as soon as State() fills it.
    friend bool operator==(const TWindowState&, const TWindowState&) = default;
};

// The order matters: Prepare compares with >=, so a later value includes the steps of the earlier
// ones. A new stage belongs at the place where its steps come in that sequence. The data rows
// carry the value as an int.
enum Before { Nothing, OpenExample, SolveExample };

// The suite is this file's own, as its helpers are: its members and captures use them.
class TaskEditorTest : public TWindowSuite {
    Q_OBJECT

private:
    [[nodiscard]] TWindowState State() const {
        // The values are matched to the members by position. The two button states are both bool,
        // so swapping them would still compile.
        return {RowsOf(Window().Grid()),
                Window().Label("LabelArr").text(),
                Window().Button("ButtonSolve").isEnabled(),
                Window().Button("ButtonChart").isEnabled(),
                TaskText(),
                Window().Memo().toPlainText()};
    }

    // Brings the window to one of the stages of Before. SolveExample passes both conditions, so
    // the example is opened and then solved; Nothing passes neither and leaves the window as the
    // test got it.
    void Prepare(int before) const {
        if (before >= OpenExample) {
            Window().Open(Example("example.txt"));
        }
        if (before >= SolveExample) {
            QVERIFY(Window().Solve());
        }
        // The result box of a prepared Solve must not count as something the test itself caused,
        // so what the script has seen is cleared last.
        Window().Script().ClearSeen();
    }

    // Clicks "Изменить…" with the editor answered by answer.
    void Edit(TEditorAnswer answer) const {
        // The answer has to be in place before the click, because the click runs the editor to its
        // end. That is why the answers can capture a test's locals by reference and the test can
        // read them right after Edit. An answer returns the name of the button that closes the
        // editor.
        Window().Script().AnswerEditor(std::move(answer));
        QTest::mouseClick(&Window().Button("ButtonEdit"), Qt::LeftButton);
    }

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
    // once for each row, so the two names must stay in step.
    void buttonSitsAfterChartAndIsAlwaysEnabled_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("before any load") << int{Nothing};
        QTest::newRow("after a solve") << int{SolveExample};
    }

    void buttonSitsAfterChartAndIsAlwaysEnabled() {
        QFETCH(int, before);
        Prepare(before);
        QPushButton& edit = Window().Button("ButtonEdit");
        QCOMPARE(edit.parentWidget(), &Window().Canvas());
        QCOMPARE(edit.geometry(), QRect(272, 8, 75, 25));
        QCOMPARE(edit.text(), QStringLiteral("Изменить…"));
        QVERIFY(edit.isEnabled());
        // Tab is expected to go from the chart button to this one and on to the grid. Since
        // NextTabStop ignores the enabled state, the check holds whether or not there is a chart
        // to show.
        QCOMPARE(NextTabStop(Window().Button("ButtonChart")), &edit);
        QCOMPARE(NextTabStop(edit), &Window().Grid());
    }

    void ctrlEOpensTheEditor() {
        bool opened = false;
        // The answer is set directly and not through Edit, which would click the button; here the
        // key alone has to open the editor. The flag is the proof that it came up, as nothing else
        // would show a shortcut that did nothing.
        Window().Script().AnswerEditor([&opened](QDialog&) {
            opened = true;
            return QStringLiteral("ButtonCancel");
        });
        QTest::keyClick(&Window().Form(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(opened);
    }

    void editorStartsFromTheShownTask_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("bottles");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("title");

        // Without a task the editor starts with an empty list and six zeros. The test expects OK
        // to be enabled in this row too: an empty list is a task that can be taken, not an error.
        QTest::newRow("empty before any load")
            << int{Nothing} << ""
            << "Бутылок: 0" << QStringList{"0", "0", "0", "0", "0", "0"}
            << "Задание — новое задание";
        QTest::newRow("the opened example")
            << int{OpenExample} << "1 2 3"
            << "Бутылок: 3" << QStringList{"3", "5", "2", "4", "1", "6"} << "Задание — example.txt";
    }

    void editorStartsFromTheShownTask() {
        QFETCH(int, before);
        QFETCH(QString, bottles);
        QFETCH(QString, count);
        QFETCH(QStringList, times);
        Prepare(before);
        TSeenEditor seen;
        Edit([&seen](QDialog& editor) {
            seen = Look(editor);
            return QStringLiteral("ButtonCancel");
        });
        QFETCH(QString, title);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.bottles, bottles);
        QCOMPARE(seen.count, count);
        QCOMPARE(seen.times, times);
        QVERIFY(seen.okEnabled);
    }

    void partsAreNamedForTheirCells() {
        QStringList names;
        QList<int> ranges;
        QString bottlesName;
        Edit([&](QDialog& editor) {
            bottlesName = BottlesEdit(editor).accessibleName();
            for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
                for (int type = 1; type <= BottleTypeCount; ++type) {
                    const QSpinBox& spin = TimeSpin(editor, conveyor, type);
                    names << spin.accessibleName();
                    // Minimum and maximum are appended as a pair, so even places hold the lower
                    // bounds and odd places the upper ones. The loop below therefore goes in steps
                    // of two over the twelve numbers of six spin boxes.
                    ranges << spin.minimum() << spin.maximum();
                }
            }
            return QStringLiteral("ButtonCancel");
        });
        QCOMPARE(bottlesName, QStringLiteral("Бутылки"));
        QCOMPARE(names, (QStringList{"1 конвейер, 1-литровые", "1 конвейер, 2-литровые",
                                     "1 конвейер, 3-литровые", "2 конвейер, 1-литровые",
                                     "2 конвейер, 2-литровые", "2 конвейер, 3-литровые"}));
        for (qsizetype at = 0; at < ranges.size(); at += 2) {
            // The boxes must take the whole range of int: other rows type -2147483648 and
            // 2147483647 into them and expect these very values in the task and in the saved file.
            QCOMPARE(ranges.at(at), std::numeric_limits<int>::min());
            QCOMPARE(ranges.at(at + 1), std::numeric_limits<int>::max());
        }
    }

    // OK leaves the window as an Open of the same task would, and Solve then gives what the
    // search gives for that task.
    void okShowsTheEditedTaskAndSolveWorksOnIt_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("bottles");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QString>("label");

        QTest::newRow("new task before any load")
            << int{Nothing} << "2 3 1 1" << QList<int>{7, 2, 9, 3, 8, 1} << "2 3 1 1";
        // The blanks before, between and after the words are typed on purpose: " 3  3 1 2 " has to
        // reach the label as "3 3 1 2". The row starts after a solve, so it also covers a chart
        // button that was enabled and must be switched off.
        QTest::newRow("changed example after a solve")
            << int{SolveExample} << " 3  3 1 2 " << QList<int>{3, 5, 2, 4, 1, 6} << "3 3 1 2";
        // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an
        // int, and the minus would then apply to a wider type.
        QTest::newRow("negative and extreme times")
            << int{OpenExample} << "1 2" << QList<int>{-5, 2147483647, 0, -2147483647 - 1, 1, 2}
            << "1 2";
        QTest::newRow("no bottles") << int{OpenExample} << "" << QList<int>{1, 2, 3, 4, 5, 6} << "";
    }

    void okShowsTheEditedTaskAndSolveWorksOnIt() {
        QFETCH(int, before);
        QFETCH(QString, bottles);
        QFETCH(QList<int>, times);
        QFETCH(QString, label);
        Prepare(before);
        const TTimeTable table =
            MakeTimes({times[0], times[1], times[2]}, {times[3], times[4], times[5]});
        std::vector<int> types;
        // The expected types are read from the tidy label, not from the typed text. Empty parts
        // are skipped so that the empty label gives no bottles; otherwise it would give one empty
        // part, which toInt turns into a bottle of type 0.
        for (const QString& type : label.split(u' ', Qt::SkipEmptyParts)) {
            types.push_back(type.toInt());
        }
        const TTask edited = MakeTask(table, types);

        Edit([&](QDialog& editor) {
            TypeTask(editor, bottles, table);
            return QStringLiteral("ButtonOk");
        });

        QCOMPARE(CurrentTask(), edited);
        // The first cell of the header row is empty, hence the leading bar. For the first data row
        // the line after it is "1 конвейер|7|2|9", with the times taken from column 1 on.
        QStringList grid{QStringLiteral("|1-литровые|2-литровые|3-литровые")};
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            grid << QStringLiteral("%1 конвейер|%2|%3|%4")
                        .arg(conveyor)
                        .arg(table[conveyor][1])
                        .arg(table[conveyor][2])
                        .arg(table[conveyor][3]);
        }
        QCOMPARE(RowsOf(Window().Grid()), grid);
        QCOMPARE(Window().Label("LabelArr").text(), label);
        QVERIFY(Window().Button("ButtonSolve").isEnabled());
        // A best order belongs to the task it was found for, so taking an edited task must disable
        // the chart until the next Solve, also when the example had been solved before.
        QVERIFY(!Window().Button("ButtonChart").isEnabled());

        // The expectation comes from the task built in this test and not from CurrentTask(), so a
        // wrong task in the window cannot make both sides wrong in the same way.
        const TFullSearch expected = FullSearchOf(edited);
        QVERIFY(Window().Solve());
        const std::optional<TSeenBox> box = Window().SolvedBox();
        QCOMPARE(LogLines(Window().Memo()), expected.log);
        QCOMPARE(box.value_or(TSeenBox{}).text, expected.result);
        // An empty list has no best order to draw.
        QCOMPARE(Window().Button("ButtonChart").isEnabled(), !types.empty());
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("before any load") << int{Nothing};
        QTest::newRow("after a solve") << int{SolveExample};
    }

    void cancelChangesNothing() {
        QFETCH(int, before);
        Prepare(before);
        const TWindowState was = State();
        const TTask task = CurrentTask();
        Edit([](QDialog& editor) {
            // A valid task that differs from the example in both list and times is typed, so it is
            // Cancel that keeps it out of the window and not a disabled OK.
            TypeTask(editor, QStringLiteral("3 2"), MakeTimes({9, 9, 9}, {8, 8, 8}));
            return QStringLiteral("ButtonCancel");
        });
        QCOMPARE(State(), was);
        QCOMPARE(CurrentTask(), task);
    }

    // A text that is no bottle list has its wrong word marked, says why and where under it, and
    // can be neither taken nor saved; mending it takes the mark away. The count is of bottles.
    void invalidListKeepsOkDisabled_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("markStart");
        QTest::addColumn<int>("markLength");

        // A hundred bottles is one above the limit. Joined by blanks they take 199 characters, and
        // the hundredth begins at 198, so the last row expects a mark of length 1 there: on the
        // first bottle too many, not on the whole list.
        QStringList hundred;
        for (int i = 0; i < 100; ++i) {
            hundred << QString::number(i % 3 + 1);
        }
        // The mark is a start and a length in characters, while the reason counts words from 1. In
        // "2 1 4" the wrong word is the third and stands at 4, and the two right words before it
        // make the count.
        QTest::newRow("other number") << "2 1 4"
                                      << "Бутылок: 2"
                                      << "слово 3: «4» — не 1, 2 или 3" << 4 << 1;
        QTest::newRow("types not separated") << "12"
                                             << "Бутылок: 0"
                                             << "слово 1: «12» — не 1, 2 или 3" << 0 << 2;
        // Right words after the wrong one still count, so 1 and 2 make two bottles. The extra
        // blanks move the mark to character 4 but do not add words: the letter is word 2.
        QTest::newRow("a letter among blanks") << " 1  a 2"
                                               << "Бутылок: 2"
                                               << "слово 2: «a» — не 1, 2 или 3" << 4 << 1;
        // Words are split at blanks only, so the text is a single word of five characters that
        // gives no bottle. A comma gets a reason of its own instead of the one for a wrong number.
        QTest::newRow("commas") << "2,1,3"
                                << "Бутылок: 0"
                                << "слово 1: «2,1,3» — типы разделяются пробелами" << 0 << 5;
        QTest::newRow("comma and blank") << "3, 1"
                                         << "Бутылок: 1"
                                         << "слово 1: «3,» — типы разделяются пробелами" << 0 << 2;
        QTest::newRow("a Cyrillic word") << "2 один"
                                         << "Бутылок: 1"
                                         << "слово 2: «один» — не 1, 2 или 3" << 2 << 4;
        QTest::newRow("a hundred bottles") << hundred.join(u' ') << "Бутылок: 100"
                                           << "больше 99 бутылок" << 198 << 1;
    }

    void invalidListKeepsOkDisabled() {
        QFETCH(QString, text);
        QFETCH(QString, count);
        QFETCH(QString, reason);
        QFETCH(int, markStart);
        QFETCH(int, markLength);
        Prepare(OpenExample);
        const TWindowState was = State();
        // The starting values are the opposite of what the test expects: OK and saving are true,
        // the mended OK is false and the mended mark is -1, -1. If the answer never ran, the
        // checks would fail instead of passing on defaults.
        struct {
            QString count;
            QString reason;
            QString description;
            bool ok = true;
            bool save = true;
            QPair<int, int> marked;
            QColor text;
            QColor plain;
            QString mendedReason;
            bool mendedOk = false;
            QPair<int, int> mendedMarked{-1, -1};
        } seen;
        Edit([&](QDialog& editor) {
            auto& edit = PartOf<TMarkedLineEdit>(editor, QStringLiteral("EditBottles"));
            // The text colour is taken before anything wrong is typed, as the measure for the
            // colour the field has while a word is marked.
            const QColor plain = edit.palette().color(QPalette::Text);
            if (std::all_of(text.cbegin(), text.cend(),
                            [](QChar c) { return c.unicode() < 0x80; })) {
                TypeOver(edit, text);
            } else { // the test's keys are ASCII only: pasted, as a user may
                edit.setFocus();
                edit.selectAll();
                // insert replaces the selection, so the example's "1 2 3" does not stay in front
                // of the new text.
                edit.insert(text);
            }
            seen.count = PartOf<QLabel>(editor, QStringLiteral("LabelCount")).text();
            seen.reason = PartOf<QLabel>(editor, QStringLiteral("LabelReason")).text();
            seen.description = edit.accessibleDescription();
            seen.ok = EditorButton(editor, "ButtonOk").isEnabled();
            seen.save = EditorButton(editor, "ButtonSaveAs").isEnabled();
            seen.marked = edit.Marked();
            seen.text = edit.palette().color(QPalette::Text);
            // Without closing the editor the text is made valid, to see that the reason, the mark
            // and the disabled OK all follow the text and do not stick. No mark reads as 0, 0.
            TypeOver(edit, QStringLiteral("3 1"));
            seen.mendedReason = PartOf<QLabel>(editor, QStringLiteral("LabelReason")).text();
            seen.mendedOk = EditorButton(editor, "ButtonOk").isEnabled();
            seen.mendedMarked = edit.Marked();
            seen.plain = plain;
            return QStringLiteral("ButtonCancel");
        });
        QCOMPARE(seen.count, count);
        QCOMPARE(seen.reason, reason);
        // The reason is also the field's accessible description, so a screen reader can give it
        // along with the field.
        QCOMPARE(seen.description, reason);
        QVERIFY(!seen.ok);
        QVERIFY(!seen.save);
        QCOMPARE(seen.marked, qMakePair(markStart, markLength));
        QCOMPARE(seen.text, seen.plain); // only the word is marked, not the whole field
        QCOMPARE(seen.mendedReason, QString());
        QVERIFY(seen.mendedOk);
        QCOMPARE(seen.mendedMarked, qMakePair(0, 0));
        QCOMPARE(State(), was);
    }

    // Times that are negative or whose sums may wrap get a warning under the table, in the notice
    // line's words, and OK still takes them.
    void timeWarningsDoNotBlockOk_data() {
        QTest::addColumn<QString>("bottles");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QString>("warnings");

        const QString negative = QStringLiteral(
            "Предупреждение: в таблице есть отрицательное время: программа считает и с ним, но "
            "бутылка не проходит конвейер быстрее, чем за 0; видимо, это опечатка");
        const QString above = QStringLiteral(
            "Предупреждение: суммы времён некоторых порядков больше 2147483647 и переполняются: "
            "время в журнале и итог могут быть неверны; уменьшите времена");
        QTest::newRow("plain times") << "1 2" << QList<int>{3, 5, 2, 4, 1, 6} << "";
        // The negative time belongs to type 3 and the list is empty: this warning looks at the
        // table alone, whether or not a bottle uses the time.
        QTest::newRow("a negative time, no bottle of its type")
            << "" << QList<int>{3, 5, -2, 4, 1, 6} << negative;
        // Two bottles of type 1 need 2 × 2147483647 on the first conveyor, which no 32-bit int
        // holds. The row after this has one bottle with 2147483647 and 0, a sum that just fits, so
        // a large time by itself must not warn.
        QTest::newRow("sums above 32 bits")
            << "1 1" << QList<int>{2147483647, 0, 0, 1, 0, 0} << above;
        QTest::newRow("large times, one bottle: no sum wraps")
            << "1" << QList<int>{2147483647, 0, 0, 0, 0, 0} << "";
        // Both conditions hold at once: -1 for a type that is not in the list, and two bottles of
        // 2147483647. The texts are expected on separate lines, the negative time first.
        QTest::newRow("both") << "3 3" << QList<int>{-1, 0, 2147483647, 0, 0, 5}
                              << negative + u'\n' + above;
    }

    void timeWarningsDoNotBlockOk() {
        QFETCH(QString, bottles);
        QFETCH(QList<int>, times);
        QFETCH(QString, warnings);
        const TTimeTable table =
            MakeTimes({times[0], times[1], times[2]}, {times[3], times[4], times[5]});
        QString seen;
        bool shown = false;
        Edit([&](QDialog& editor) {
            TypeTask(editor, bottles, table);
            const auto& label = PartOf<QLabel>(editor, QStringLiteral("LabelTimeWarnings"));
            seen = label.text();
            // isVisibleTo asks whether the label would show when the editor does, so an empty
            // label that still takes up room under the table would be noticed.
            shown = label.isVisibleTo(&editor);
            return QStringLiteral("ButtonOk");
        });
        QCOMPARE(seen, warnings);
        QCOMPARE(shown, !warnings.isEmpty());
        // The table has to arrive in the task unchanged, with the warning or without. For the rows
        // that expect no warning this is also the check that the answer ran at all.
        QCOMPARE(CurrentTask().times, table);
    }

    // "Случайное" writes a random task of as many bottles as the list holds (7 for none) into the
    // fields; the seed comes through the editor's seam. Cancel keeps the window's task.
    void randomTaskFillsTheFields_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("bottles");
        QTest::addColumn<QStringList>("times");

        // Both three-bottle rows share these times: with the seed fixed, the outcome depends only
        // on the number of bottles. The values belong to this seed, so a change in how the random
        // task is drawn means new expected values here.
        const QStringList threeTimes{"9", "6", "4", "1", "1", "7"};
        QTest::newRow("empty list: seven bottles")
            << ""
            << "3 1 1 3 3 1 1" << QStringList{"1", "7", "6", "9", "5", "8"};
        QTest::newRow("as many as the list holds") << "1 1 1"
                                                   << "3 1 1" << threeTimes;
        // Only the right words count: "2 x 2 2" holds three bottles, so three new ones are drawn
        // and the wrong word is gone with the old text, which leaves OK enabled.
        QTest::newRow("the bottles of a list with a wrong word") << "2 x 2 2"
                                                                 << "3 1 1" << threeTimes;
    }

    void randomTaskFillsTheFields() {
        QFETCH(QString, before);
        QFETCH(QString, bottles);
        QFETCH(QStringList, times);
        Prepare(OpenExample);
        const TWindowState was = State();
        TSeenEditor seen;
        QString name;
        Edit([&](QDialog& editor) {
            // The seed source has to be replaced before the button is clicked, or the task drawn
            // would differ from run to run. The script hands over a QDialog, so the cast is needed
            // to reach SetSeeds.
            qobject_cast<TTaskEditor*>(&editor)->SetSeeds([] { return std::uint64_t{2026}; });
            TypeOver(BottlesEdit(editor), before);
            QPushButton& random = EditorButton(editor, "ButtonRandom");
            name = random.text() + u'|' + random.accessibleName();
            QTest::mouseClick(&random, Qt::LeftButton);
            seen = Look(editor);
            return QStringLiteral("ButtonCancel");
        });
        QCOMPARE(name, QStringLiteral("Случайное|Случайное задание"));
        QCOMPARE(seen.bottles, bottles);
        QCOMPARE(seen.times, times);
        QVERIFY(seen.okEnabled);
        QCOMPARE(State(), was);
    }

    // The caption names the file the task is in: the one it was opened from, the one it was saved
    // to, and none once OK has taken a changed task.
    void captionFollowsTheTaskFile() {
        const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
        Window().Open(QString::fromStdString(task.Path()));
        const QString lesson = PathOf(task.Folder() / "lesson1.txt");
        // The file for the save dialog is chosen before the editor opens, because that dialog
        // comes up inside the editor's own answer, while Edit is still running.
        Window().Script().ChooseSaveFile(lesson);
        QStringList titles;
        // The first editor gives two captions, before and after saving. Its OK takes the very task
        // that was just saved, so the second editor still names lesson1.txt; that one changes the
        // list without saving, and the third therefore shows a new task.
        Edit([&titles](QDialog& editor) {
            titles << editor.windowTitle();
            TypeOver(BottlesEdit(editor), QStringLiteral("3 3"));
            QTest::mouseClick(&EditorButton(editor, "ButtonSaveAs"), Qt::LeftButton);
            titles << editor.windowTitle();
            return QStringLiteral("ButtonOk");
        });
        Edit([&titles](QDialog& editor) {
            titles << editor.windowTitle();
            TypeOver(BottlesEdit(editor), QStringLiteral("3 3 1"));
            return QStringLiteral("ButtonOk");
        });
        Edit([&titles](QDialog& editor) {
            titles << editor.windowTitle();
            return QStringLiteral("ButtonCancel");
        });
        const QString opened = QString::fromStdString(task.Path()).section(u'/', -1);
        QCOMPARE(titles, (QStringList{"Задание — " + opened, "Задание — lesson1.txt",
                                      "Задание — lesson1.txt", "Задание — новое задание"}));
    }

    // "Сохранить как…" writes the task file in the program's own format, asks before it replaces
    // a file and shows why a file could not be written.
    void saveAsWritesTheTaskFile_data() {
        QTest::addColumn<QString>("name");      // typed in the save dialog
        QTest::addColumn<QByteArray>("before"); // the file there before; empty: none
        QTest::addColumn<QString>("answer");    // to the question before replacing, if it comes
        QTest::addColumn<QString>("written");   // the file the bytes should be in
        QTest::addColumn<QByteArray>("bytes");  // what that file holds afterwards
        QTest::addColumn<QString>("error");     // the error box, if any ("%1": the folder)

        // The bytes TypeTask's values must become: the bottles, then one line for each conveyor,
        // each line ended by \r\n, the last one included.
        const QByteArray task = "3 1 2\r\n-1 2147483647 0\r\n-2147483648 40 5\r\n";
        QTest::newRow("new file") << "new.txt" << QByteArray() << ""
                                  << "new.txt" << task << "";
        // The name goes to the dialog without its extension, and the bytes are looked for in
        // new.txt: the suffix has to be added on the way.
        QTest::newRow("name without extension gets txt") << "new" << QByteArray() << ""
                                                         << "new.txt" << task << "";
        QTest::newRow("replaces after the question")
            << "old.txt" << QByteArray("1\r\n") << "Заменить"
            << "old.txt" << task << "";
        QTest::newRow("keeps the file on Cancel") << "old.txt" << QByteArray("1\r\n") << "Отмена"
                                                  << "old.txt" << QByteArray("1\r\n") << "";
        // A FIFO already exists under this name, so the question about replacing is answered first
        // and the refusal comes after it. The written name stays empty because reading a FIFO that
        // nobody writes to would block the test.
        QTest::newRow("FIFO refused")
            << "fifo.txt" << QByteArray() << "Заменить"
            << "" << QByteArray()
            << "Задание не записано в «%1/fifo.txt»: это канал (FIFO), а не файл.";
    }

    void saveAsWritesTheTaskFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const TempTaskFile folder(""); // its own task.txt is not in the way
        const std::filesystem::path target = folder.Folder() / name.toStdString();
        if (!before.isEmpty()) {
            // Binary mode keeps the \r\n as it is. The stream is a temporary, closed at the end of
            // the statement, so the file is complete before the editor opens.
            std::ofstream(target, std::ios::binary).write(before.constData(), before.size());
        }
        if (name.startsWith(QStringLiteral("fifo"))) {
            QCOMPARE(::mkfifo(target.c_str(), 0600), 0);
        }
        if (!answer.isEmpty()) {
            Window().Script().AnswerQuestion(answer);
        }
        Window().Script().ChooseSaveFile(PathOf(target));
        Edit([](QDialog& editor) {
            TypeTask(editor, QStringLiteral("3 1 2"),
                     MakeTimes({-1, 2147483647, 0}, {-2147483647 - 1, 40, 5}));
            QTest::mouseClick(&EditorButton(editor, "ButtonSaveAs"), Qt::LeftButton);
            // The editor is left through Cancel, so a file with the new bytes can only come from
            // the save button and not from taking the task.
            return QStringLiteral("ButtonCancel");
        });

        if (!written.isEmpty()) {
            const std::string path = (folder.Folder() / written.toStdString()).string();
            QCOMPARE(QByteArray::fromStdString(ReadWholeFile(path)), bytes);
        }
        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QString shown;
        for (const TSeenBox& box : boxes) {
            // The question before replacing is recorded among the boxes as well, so only a
            // critical one counts as the error.
            if (box.icon == QMessageBox::Critical) {
                shown = box.text;
            }
        }
        // The folder is filled in only when an error is expected, since arg on a text without a
        // placeholder would print a Qt warning.
        QCOMPARE(shown, error.isEmpty() ? QString() : error.arg(PathOf(folder.Folder())));
        // The refused target must still be a FIFO afterwards: a save that replaced it with an
        // ordinary file would be caught here. For the other rows both sides are false.
        QCOMPARE(std::filesystem::is_fifo(target), name.startsWith(QStringLiteral("fifo")));
        const std::vector<TSeenSaveDialog>& dialogs = Window().Script().SaveDialogs();
        QCOMPARE(dialogs.size(), std::size_t{1});
        QCOMPARE(dialogs.front().nameFilters, QStringList{QStringLiteral("Файл задания (*.txt)")});
        QCOMPARE(dialogs.front().defaultSuffix, QStringLiteral("txt"));
        // The file dialog must leave the overwrite question to the program, which asks with its
        // own box; otherwise the user would be asked twice.
        QVERIFY(!dialogs.front().confirmsOverwrite);
    }

    // The first save offers the file the shown task came from, a later one the name chosen
    // last, also in a later editor.
    void saveOffersTaskFileThenLastName() {
        const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
        Window().Open(QString::fromStdString(task.Path()));
        const QString chosen = PathOf(task.Folder() / "new.txt");
        // The first round really writes new.txt and then cancels the editor. The second opens a
        // new editor and must still be offered that name, so the name outlives the editor, and
        // Cancel does not forget it.
        for (int editor = 0; editor < 2; ++editor) {
            Window().Script().ChooseSaveFile(chosen);
            if (editor > 0) { // it exists now
                Window().Script().AnswerQuestion(QStringLiteral("Отмена"));
            }
            Edit([](QDialog& dialog) {
                QTest::mouseClick(&EditorButton(dialog, "ButtonSaveAs"), Qt::LeftButton);
                return QStringLiteral("ButtonCancel");
            });
        }
        const std::vector<TSeenSaveDialog>& dialogs = Window().Script().SaveDialogs();
        QCOMPARE(dialogs.size(), std::size_t{2});
        QCOMPARE(dialogs.at(0).offered, QStringList{QString::fromStdString(task.Path())});
        QCOMPARE(dialogs.at(1).offered, QStringList{chosen});
    }
};

} // namespace

} // namespace bottles

// The macro supplies main, creates the application object the widgets need and runs the private
// slots as tests. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(bottles::TaskEditorTest)
#include "TaskEditorTest.moc"
