// The notice line at the window's foot: what an Open met in the file, what followed from it and
// what a Solve's wrapped sums mean, in bottles-solve's words, until the next Open replaces it;
// its whole text in view, or in its own box's reach, at the window's size and at scale 2.
#include "TempTaskFile.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <optional>

namespace bottles {

namespace {

// The whole notice for a file that ends while the bottle list is still being read. It stands last
// among the lines a file itself gives, and only the kept-task line follows it.
const QString NoTimeTable =
    QStringLiteral("Файл кончается после списка бутылок: нет таблицы времён");
const QString LineFeeds = QStringLiteral(
    "Предупреждение: строка бутылок кончается переводом строки LF без возврата каретки CR, а "
    "строку кончает только CR, поэтому числа следующих строк прочитаны как бутылки; видимо, файл "
    "сохранён с концами строк Linux: сохраните его с концами строк CR LF (например, unix2dos)");
// Fits each file here that gives four of the six times, such as "3 5 2" and then a lone "4". Such
// a task still loads, with the last two times as 0.
const QString MissingTwoTimes = QStringLiteral(
    "Предупреждение: в таблице не хватает времён: в файле их 4 из 6, недостающие прочитаны как "
    "0, потому что файл кончился раньше (его конец или знак 26, Ctrl-Z); допишите их");
// One bottle of type 1 with times 2147483647 and 1 leaves conveyor 2 at 2147483648. That is one
// more than a signed 32-bit number holds, so the printed time is -2147483648.
const QString WrappedResult = QStringLiteral(
    "Предупреждение: итог неверен: суммы времён не помещаются в 32 бита и переполнились, "
    "напечатано время -2147483648, а на деле оно 2147483648; уменьшите времена (например, "
    "возьмите единицу времени крупнее)");
const QString NumbersAfterTimes =
    QStringLiteral("Предупреждение: после таблицы времён в файле есть ещё числа: они не читаются");
const QString WrappedLog =
    QStringLiteral("Предупреждение: у некоторых порядков суммы времён не помещаются в 32 бита и "
                   "переполнились: их время в журнале неверно");

// Belongs to the bytes "1 2 3\n3 5 2\n4 1 6\n" alone: read as one bottle line they give nine
// numbers, of which 5, 4 and 6 are no bottle type. A test that changes those bytes must change
// this text too.
const QString SkippedLineFeedNumbers = QStringLiteral(
    "Предупреждение: в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 3: 5, 4, "
    "6; бутылок других типов не бывает: видимо, это опечатки, исправьте их");
const QString KeptExample = QStringLiteral("Окно показывает прежнее задание: example.txt");

// The notice holds one message per line and is compared whole, so the order of the list matters as
// much as its words.
QString Lines(const QStringList& lines) {
    return lines.join(u'\n');
}

// Unscoped, so that a value turns into the int the test table stores without a cast and can be
// compared with it again in Prepare.
enum Before { Nothing, OpenExample, EditTask };

} // namespace

// A slot with a _data twin runs once for each row the twin adds. Notices are compared as whole
// texts, so a changed word, a changed order of messages or an extra message fails the row.
class NoticeLineTest : public TWindowSuite {
    Q_OBJECT

    [[nodiscard]] QLabel& Notice() const { return Window().Label("LabelNotice"); }

    // The file object lives only until this returns. A test that needs the path for its expected
    // text keeps a TempTaskFile of its own instead.
    void OpenBytes(const QByteArray& bytes) const {
        const TempTaskFile file(bytes.toStdString());
        Window().Open(QString::fromStdString(file.Path()));
    }

    // Throws where a QVERIFY would not compile: the macro leaves with a bare return, and this
    // method has to return a reference.
    [[nodiscard]] QScrollArea& Box() const {
        auto* box = Window().Form().findChild<QScrollArea*>(QStringLiteral("NoticeBox"));
        if (box == nullptr) {
            throw std::logic_error("the window has no notice box");
        }
        return *box;
    }

    // The whole text is laid out and either in view or within the box's scrolling, with the box
    // at the foot of the window's client area, across it, and the window inside its screen.
    void CheckWholeTextReachable() const {
        // A failed check leaves only this helper. The test is marked as failed, but its caller
        // goes on with the next step.
        const QScrollArea& box = Box();
        const QWidget& form = Window().Form();
        // A widget's geometry is given in its parent's coordinates, so the rectangle below means
        // the foot of the form only if the form is the parent.
        QCOMPARE(box.parentWidget(), &form);
        QCOMPARE(box.geometry(),
                 QRect(0, form.height() - box.height(), form.width(), box.height()));
        const QRect room = form.screen()->availableGeometry();
        QVERIFY2(room.contains(form.frameGeometry()), "the window lies inside its screen");
        // A wrapped label shows its whole text only when it is as high as its width demands. The
        // empty notice is left out here; its one-line height is checked in
        // sitsAtTheFootAcrossTheWindow.
        if (!Notice().text().isEmpty()) {
            QCOMPARE(Notice().height(), Notice().heightForWidth(Notice().width()));
        }
        const int lines = Notice().fontMetrics().lineSpacing();
        // The box may grow to five text lines and 6 pixels, and longer notices scroll. With a line
        // spacing of 15 the limit is 81 pixels.
        QVERIFY(box.height() <= 5 * lines + 6);
        // The part of the label that does not fit. A label of 120 pixels in a viewport of 80 gives
        // 40: the bar shows and scrolls by exactly 40. A negative value means spare room, hence
        // the 0 as the lower bound of the maximum.
        const int hidden = Notice().height() - box.viewport()->height();
        QCOMPARE(box.verticalScrollBar()->isVisible(), hidden > 0);
        QCOMPARE(box.verticalScrollBar()->maximum(), std::max(hidden, 0));
        QCOMPARE(box.accessibleDescription(), Notice().text());
        // The canvas above it needs no scrolling where the screen leaves room for both.
        const int needed = Window().Canvas().minimumHeight() + box.height();
        // The title bar and borders also take screen height. If canvas and box need 900, the
        // screen offers 800 and the frame takes 30, the form must be at least 770 high; if they
        // need 500, then 500.
        const int frame = form.frameGeometry().height() - form.height();
        QVERIFY(form.height() >= std::min(needed, room.height() - frame));
    }

    // Takes an int because that is what the row holds; Nothing matches neither branch and leaves
    // the window as it was. The editor's answer is set before the click that brings the editor up.
    void Prepare(int before) const {
        if (before == OpenExample) {
            Window().Open(Example("example.txt"));
        } else if (before == EditTask) {
            Window().Script().AnswerEditor([](QDialog&) { return QStringLiteral("ButtonOk"); });
            QTest::mouseClick(&Window().Button("ButtonEdit"), Qt::LeftButton);
        }
        Window().Script().ClearSeen();
    }

private slots:
    void sitsAtTheFootAcrossTheWindow() {
        const QLabel& notice = Notice();
        QCOMPARE(notice.parentWidget(), Box().viewport());
        QCOMPARE(notice.font(), Window().Form().font());
        QCOMPARE(notice.text(), QString());
        // The notice quotes words from the file, and a label left to guess the format could take
        // some of them for markup.
        QCOMPARE(notice.textFormat(), Qt::PlainText);
        QCOMPARE(notice.wordWrap(), true);
        QCOMPARE(notice.contentsMargins().left(), Window().Memo().x());
        QVERIFY((notice.textInteractionFlags() & Qt::TextSelectableByMouse) != 0);
        QCOMPARE(notice.focusPolicy() & Qt::TabFocus, 0); // the box is the Tab stop
        QVERIFY((Box().focusPolicy() & Qt::TabFocus) != 0);
        QCOMPARE(Box().accessibleName(), QStringLiteral("Замечания"));
        // With no text the box still keeps the height of one line and its margins, and nothing
        // more.
        QCOMPARE(Box().height(), notice.fontMetrics().height() + notice.contentsMargins().top() +
                                     notice.contentsMargins().bottom());
        CheckWholeTextReachable();
        // Read before the resize, so that the check below compares with the old width plus 300 and
        // not with the new width itself.
        const int width = Window().Form().width();
        Window().Form().resize(width + 300, Window().Form().height());
        QCOMPARE(Box().width(), width + 300);
    }

    // One row per trap of the format: the file's bytes, what the line says after the Open ("%1"
    // stands for the file's path), and the error box the Open showed, if any.
    void openSaysWhatTheReaderMet_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("error");

        QTest::newRow("clean file") << QByteArray("1 2 3\r\n3 5 2\r\n4 1 6\r\n") << ""
                                    << "";
        // Without a CR the bottle line never ends: 1 2 3 3 2 1 become bottles, 5, 4 and 6 are
        // skipped, and no number is left for the times. That gives three messages, yet no error
        // box.
        QTest::newRow("line feeds alone")
            << QByteArray("1 2 3\n3 5 2\n4 1 6\n")
            << Lines({LineFeeds, SkippedLineFeedNumbers, NoTimeTable}) << "";
        QTest::newRow("no time table") << QByteArray("1 2 3") << NoTimeTable << "";
        // The literal is split after \xBF because a hexadecimal escape takes every hex digit that
        // follows, and the 1 would become part of it. The warning comes first, then the read error
        // it explains.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF"
                          "1 2 3\r\n3 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: файл начинается с метки порядка байтов UTF-8 (EF "
                              "BB BF), и программа читает её как часть первого числа; сохраните "
                              "файл без метки (UTF-8 без BOM или ASCII)\n"
                              "%1: строка 1, слово «\uFEFF1»: Invalid numeric input")
            << "Invalid numeric input.";
        QTest::newRow("blank first line")
            << QByteArray("\r\n3 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: файл начинается с пустой строки, поэтому список "
                              "бутылок пуст, а времена прочитаны со второй строки и дальше; "
                              "видимо, пустая строка лишняя: уберите её")
            << "";
        // The extra line "3 2 1" is what gets drawn into the bottles. The two lines after it still
        // give six times, so no other message joins this one.
        QTest::newRow("blank after the last bottle")
            << QByteArray("1 2 3 \r\n3 2 1\r\n3 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: после последнего числа строки бутылок стоит пробел "
                              "(или другой невидимый знак), и строка на этом не кончилась: бутылки "
                              "взяты и из следующей строки, а времена - из тех, что за ней; "
                              "видимо, пробел лишний: уберите его")
            << "";
        // Four values are dropped (5, 0, 9, 7), but only the first three are listed, with "..."
        // for the rest. Exactly three are listed without dots, as in SkippedLineFeedNumbers.
        QTest::newRow("skipped values")
            << QByteArray("1 5 2 0 9 7\r\n3 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: в строке бутылок пропущены числа, которые не 1, 2 "
                              "и не 3, всего их 4: 5, 0, 9, ...; бутылок других типов не бывает: "
                              "видимо, это опечатки, исправьте их")
            << "";
        // Of the 100 ones 99 are stored and the last is read as the first time. The times become 1
        // 3 5 2 4 1, and the 6 left over brings the second message.
        QTest::newRow("more than 99 bottles")
            << (QByteArray("1 ").repeated(100) + "\r\n3 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: в строке бутылок больше 99 бутылок: программа "
                              "хранит 99, а следующие числа этой строки прочитаны как времена; "
                              "разбейте задание на части не длиннее 99 бутылок") +
                   u'\n' + NumbersAfterTimes
            << "";
        // The first 32 characters are read as 0 and the rest as 3, so the times are 0 3 5 2 4 1
        // and the final 6 stays unread.
        QTest::newRow("split number")
            << QByteArray("1 2\r\n000000000000000000000000000000003 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: число длиннее 32 знаков "
                              "(\"00000000000000000000000000000000...\") прочитано как два: "
                              "программа берёт не больше 32 знаков подряд; видимо, в числе лишние "
                              "знаки (например, ведущие нули): сократите его") +
                   u'\n' + NumbersAfterTimes
            << "";
        QTest::newRow("missing times")
            << QByteArray("1 2\r\n3 5 2\r\n4\r\n") << MissingTwoTimes << "";
        // Reading stops at the byte, so the bottles are 1 2 and the time table after it counts as
        // absent.
        QTest::newRow("byte 26 in the bottle line")
            << QByteArray("1 2\x1a 3\r\n3 5 2\r\n4 1 6\r\n")
            << Lines({QStringLiteral("Предупреждение: в строке 1 стоит знак 26 (Ctrl-Z), а для "
                                     "программы это конец файла: числа за ним не прочитаны; "
                                     "видимо, знак попал в файл случайно: уберите его"),
                      NoTimeTable})
            << "";
        QTest::newRow("numbers after the times")
            << QByteArray("1 2 3\r\n3 5 2\r\n4 1 6\r\n7 8\r\n") << NumbersAfterTimes << "";
        // 4294967295 less 2 to the power of 32 is -1. The file loads all the same, so no box is
        // expected.
        QTest::newRow("hexadecimal above 7FFFFFFF")
            << QByteArray("1 2 3\r\n$FFFFFFFF 5 2\r\n4 1 6\r\n")
            << QStringLiteral("Предупреждение: шестнадцатеричное число \"$FFFFFFFF\" (4294967295) "
                              "не помещается в 32-битное целое со знаком и прочитано как -1; если "
                              "нужно именно -1, запишите его так, иначе возьмите число от "
                              "-$80000000 до $7FFFFFFF")
            << "";
        QTest::newRow("bad word on line 2") << QByteArray("1 2 3\r\n3 x 2\r\n4 1 6\r\n")
                                            << "%1: строка 2, слово «x»: Invalid numeric input"
                                            << "Invalid numeric input.";
        // The bytes that are not plain printable characters must appear as visible escapes, four
        // characters each, while the y between them stays as it is.
        QTest::newRow("word that could steer the line")
            << QByteArray("1 2 3\r\n3 \xe2\x80\xaey\x7f 2\r\n")
            << "%1: строка 2, слово «\\xe2\\x80\\xaey\\x7f»: Invalid numeric input"
            << "Invalid numeric input.";
    }

    void openSaysWhatTheReaderMet() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        QFETCH(QString, error);

        const TempTaskFile file(bytes.toStdString());
        const QString path = QString::fromStdString(file.Path());
        Window().Open(path);

        // replace changes a string in place, so it works on a copy. Unlike arg, it lets rows
        // without "%1" through unchanged and without a warning.
        QCOMPARE(Notice().text(), QString(notice).replace(QStringLiteral("%1"), path));
        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        // Warnings alone raise no box. A wrong count ends the test here, so boxes[0] below is read
        // only when there is one.
        QCOMPARE(boxes.size(), error.isEmpty() ? std::size_t{0} : std::size_t{1});
        if (!error.isEmpty()) {
            QCOMPARE(boxes[0].text, error);
        }
        CheckWholeTextReachable();
    }

    // An Open that loads no task says which task the window still shows, after why; one that
    // loads a task, or comes before any task was shown, says nothing of it.
    void openThatLoadsNoTaskNamesTheKeptTask_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice"); // "%1": the file's path

        // A task that came from the editor has no file name to show, so the line calls it a new
        // task.
        const QString keptNew = QStringLiteral("Окно показывает прежнее задание: новое задание");
        const QString badWord = QStringLiteral("%1: строка 2, слово «x»: Invalid numeric input");
        QTest::newRow("no time table after an Open")
            << int{OpenExample} << QByteArray("3 3 1 2") << Lines({NoTimeTable, KeptExample});
        QTest::newRow("read error after an Open")
            << int{OpenExample} << QByteArray("1 2\r\n3 x 2\r\n") << Lines({badWord, KeptExample});
        QTest::newRow("line feeds after an Open")
            << int{OpenExample} << QByteArray("1 2 3\n3 5 2\n4 1 6\n")
            << Lines({LineFeeds, SkippedLineFeedNumbers, NoTimeTable, KeptExample});
        QTest::newRow("no time table after the editor")
            << int{EditTask} << QByteArray("3 3 1 2") << Lines({NoTimeTable, keptNew});
        // The same bytes as in the rows above, but with no earlier task there is nothing to name,
        // and the kept-task line must be absent.
        QTest::newRow("no time table before any task")
            << int{Nothing} << QByteArray("3 3 1 2") << NoTimeTable;
        QTest::newRow("a task loaded")
            << int{OpenExample} << QByteArray("1\r\n1 2 3\r\n4 5 6\r\n") << "";
    }

    void openThatLoadsNoTaskNamesTheKeptTask() {
        QFETCH(int, before);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        Prepare(before);
        const TempTaskFile file(bytes.toStdString());
        const QString path = QString::fromStdString(file.Path());
        Window().Open(path);
        QCOMPARE(Notice().text(), QString(notice).replace(QStringLiteral("%1"), path));
        CheckWholeTextReachable();
    }

    // A file that cannot be opened: the box keeps the platform's words, the line names the file,
    // with what could steer its layout escaped as bottles-solve escapes it.
    void missingFileIsNamedOnTheLine() {
        // Only the folder of this file is used: it exists, while the name added to it below does
        // not.
        const TempTaskFile folder("");
        const std::string folderPath = folder.Folder().string();
        Window().Open(QString::fromStdString(folderPath + "/нет\\\x1b[2J.txt"));

        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, QStringLiteral("File not found."));
        // The name holds a backslash and then an escape character. The backslash is doubled and
        // the escape character is written as \x1b, so a real backslash cannot be mistaken for the
        // start of an escape.
        QCOMPARE(Notice().text(), QString::fromStdString(folderPath) +
                                      QStringLiteral("/нет\\\\\\x1b[2J.txt: File not found"));
    }

    // The Open's lines stay while Solve adds its own; the next Open that reads a file replaces
    // both, a cancelled one keeps them.
    void solveAddsTheWrapNoticeUntilTheNextOpen() {
        // Only four times are given, so the Open leaves a message of its own, and the Solve after
        // it has something to add to.
        OpenBytes("1\r\n2147483647 0 0\r\n1\r\n");
        QCOMPARE(Notice().text(), MissingTwoTimes);

        QVERIFY(Window().Solve());

        const std::optional<TSeenBox> box = Window().SolvedBox();
        // Without a box the empty TSeenBox makes the comparison fail with both texts printed,
        // where reading an empty optional would be undefined.
        QCOMPARE(box.value_or(TSeenBox{}).text,
                 QStringLiteral("Минимальное время: -2147483648 достигается перестановкой 1"));
        QCOMPARE(Notice().text(), Lines({MissingTwoTimes, WrappedResult, WrappedLog}));
        CheckWholeTextReachable();

        Window().CancelOpen();
        QCOMPARE(Notice().text(), Lines({MissingTwoTimes, WrappedResult, WrappedLog}));

        Window().Open(Example("example.txt"));
        QCOMPARE(Notice().text(), QString());
        // No sum wraps in this task, so Solve must leave the notice empty.
        QVERIFY(Window().Solve());
        QCOMPARE(Window().SolvedBox().value_or(TSeenBox{}).text,
                 QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2"));
        QCOMPARE(Notice().text(), QString());
    }

    // A file without a time table keeps the task, and its line, through the Solve after it.
    void noTimeTableKeepsTheTaskAndSaysWhy() {
        Window().Open(Example("example.txt"));
        OpenBytes("3 3 1 2");
        QCOMPARE(Notice().text(), Lines({NoTimeTable, KeptExample}));
        // The new file's bottles 3 3 1 2 must not reach the window, not even in part: the label
        // and the Solve below still belong to the example.
        QCOMPARE(Window().Label("LabelArr").text(), QStringLiteral("1 2 3"));
        QVERIFY(Window().Solve());
        QCOMPARE(Window().SolvedBox().value_or(TSeenBox{}).text,
                 QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2"));
        QCOMPARE(Notice().text(), Lines({NoTimeTable, KeptExample}));
    }
};

} // namespace bottles

QTEST_MAIN(bottles::NoticeLineTest)
#include "NoticeLineTest.moc"
