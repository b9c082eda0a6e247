// Task files that open without the open dialog: named on the command line at start-up, and
// dropped on the window. Each takes the road Open takes once its dialog has named the file.
#include "TempTaskFile.h"
#include "WindowArguments.h"
#include "WindowFixture.h"
#include "WindowProbe.h"
#include "WindowStart.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

const QStringList EmptyGrid = {QStringLiteral("|"), QStringLiteral("|")};

// What becomes of the file: it is read as the current task, it has no time table (the window
// keeps what it showed), or it fails with the error box.
enum Outcome { Shown, Kept, ErrorBox };

QString PathOf(const TempTaskFile& file) {
    return QString::fromStdString(file.Path());
}

} // namespace

class OpenFromAnywhereTest : public TWindowSuite {
    Q_OBJECT

    // Runs what the window's events queued: the open after start-up or after a drop.
    static void HandleQueuedCalls() { QCoreApplication::sendPostedEvents(); }

    void CompareOutcome(Outcome outcome, const QString& fileName, const QString& error) const {
        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QVERIFY(Window().Script().OpenDialogs().empty());
        switch (outcome) {
        case Shown:
            QCOMPARE(RowsOf(Window().Grid()), ExampleGrid);
            QCOMPARE(Window().Label("LabelArr").text(), QStringLiteral("1 2 3"));
            QCOMPARE(Window().Button("ButtonSolve").isEnabled(), true);
            QCOMPARE(TaskText(), ExampleTask);
            // The next Open offers the file, as after a choice in its dialog.
            QCOMPARE(Window().OpenDialog().FileName(), fileName);
            QVERIFY(boxes.empty());
            break;
        case Kept:
            QCOMPARE(RowsOf(Window().Grid()), EmptyGrid);
            QCOMPARE(Window().Button("ButtonSolve").isEnabled(), false);
            QVERIFY(boxes.empty());
            break;
        case ErrorBox:
            QCOMPARE(RowsOf(Window().Grid()), EmptyGrid);
            QCOMPARE(Window().Button("ButtonSolve").isEnabled(), false);
            QCOMPARE(boxes.size(), std::size_t{1});
            QCOMPARE(boxes[0].text, error);
            QCOMPARE(boxes[0].icon, QMessageBox::Critical);
            break;
        }
    }

    // Sends a drag of data onto target, then its drop when the drag was taken; returns whether
    // the drag and the drop were accepted.
    static bool DragAndDrop(QWidget& target, const QMimeData& data, Qt::DropActions actions) {
        const QPoint centre = target.rect().center();
        QDragEnterEvent enter(centre, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        if (enter.dropAction() != Qt::CopyAction) {
            return false;
        }
        QDropEvent drop(centre, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

private slots:
    // bottles FILE: the arguments as Qt leaves them, read by the window's own reader.
    void fileOnTheCommandLineOpensAtStart_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is missing
        QTest::addColumn<bool>("afterEndOfOptions");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("error");

        const QByteArray example = "1 2 3\r\n3 5 2\r\n4 1 6\r\n";
        QTest::newRow("task file") << example << false << int{Shown} << "";
        QTest::newRow("task file after --") << example << true << int{Shown} << "";
        QTest::newRow("no time table keeps the window as it was")
            << QByteArray("1 2 3") << false << int{Kept} << "";
        QTest::newRow("bad number gives the error box")
            << QByteArray("1 x 3\r\n3 5 2\r\n4 1 6\r\n") << false << int{ErrorBox}
            << "Invalid numeric input.";
        QTest::newRow("missing file gives the error box")
            << QByteArray() << false << int{ErrorBox} << "File not found.";
    }

    void fileOnTheCommandLineOpensAtStart() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, afterEndOfOptions);
        QFETCH(int, outcome);
        QFETCH(QString, error);
        const TempTaskFile file(bytes.toStdString());
        const std::string path =
            bytes.isEmpty() ? (file.Folder() / "missing.txt").string() : file.Path();
        std::vector<std::string_view> arguments;
        if (afterEndOfOptions) {
            arguments.emplace_back("--");
        }
        arguments.emplace_back(path);
        const TWindowArguments read = ReadWindowArguments(arguments);
        QCOMPARE(read.error, std::string());

        const QSignalSpy opened(&Window().Form(), &TFormMain::OpenEnded);
        ShowWindowWithTask(Window().Form(), read.taskFile);
        // Nothing is read before the window's events run: the box comes up over the window.
        QCOMPARE(RowsOf(Window().Grid()), EmptyGrid);
        HandleQueuedCalls();
        QVERIFY(Window().Script().FollowRun(opened));

        CompareOutcome(static_cast<Outcome>(outcome), QString::fromStdString(path), error);
    }

    void noFileOnTheCommandLineChangesNothing() {
        ShowWindowWithTask(Window().Form(), ReadWindowArguments({}).taskFile);
        HandleQueuedCalls();
        CompareOutcome(Kept, QString(), QString());
        QCOMPARE(Window().OpenDialog().FileName(), QString());
    }

    // What a drag holds, and where it goes.
    void droppedFileOpensAsOpenWould_data() {
        QTest::addColumn<QString>("target"); // "window" or "log box"
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text"); // the drag's plain text, if any
        QTest::addColumn<bool>("copyAllowed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("error");

        const QString task = QStringLiteral("TASK");
        QTest::newRow("one file on the window")
            << "window" << QStringList{task} << "" << true << true << int{Shown} << "";
        QTest::newRow("one file on the log box")
            << "log box" << QStringList{task} << "" << true << true << int{Shown} << "";
        QTest::newRow("file with its name as text")
            << "log box" << QStringList{task} << "TASK" << true << true << int{Shown} << "";
        QTest::newRow("missing file gives the error box")
            << "window" << QStringList{QStringLiteral("MISSING")} << "" << true << true
            << int{ErrorBox} << "File not found.";
        QTest::newRow("two files are refused")
            << "window" << QStringList{task, task} << "" << true << false << int{Kept} << "";
        QTest::newRow("a remote file is refused")
            << "window" << QStringList{QStringLiteral("https://example.org/task.txt")} << "" << true
            << false << int{Kept} << "";
        QTest::newRow("text alone is refused")
            << "window" << QStringList{} << "1 2 3" << true << false << int{Kept} << "";
        QTest::newRow("a drag that may only move is refused")
            << "window" << QStringList{task} << "" << false << false << int{Kept} << "";
    }

    void droppedFileOpensAsOpenWould() {
        QFETCH(QString, target);
        QFETCH(QStringList, urls);
        QFETCH(QString, text);
        QFETCH(bool, copyAllowed);
        QFETCH(bool, accepted);
        QFETCH(int, outcome);
        QFETCH(QString, error);
        const TempTaskFile file("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
        const QString missing = QString::fromStdString((file.Folder() / "missing.txt").string());
        QList<QUrl> dragged;
        for (const QString& url : urls) {
            dragged << (url == QStringLiteral("TASK")      ? QUrl::fromLocalFile(PathOf(file))
                        : url == QStringLiteral("MISSING") ? QUrl::fromLocalFile(missing)
                                                           : QUrl(url));
        }
        QMimeData data;
        if (!dragged.isEmpty()) {
            data.setUrls(dragged);
        }
        if (text == QStringLiteral("TASK")) {
            data.setText(PathOf(file));
        } else if (!text.isEmpty()) {
            data.setText(text);
        }
        QWidget& widget =
            target == QStringLiteral("window") ? Window().Form() : *Window().Memo().viewport();
        const QString logBefore = Window().Memo().toPlainText();
        const QSignalSpy opened(&Window().Form(), &TFormMain::OpenEnded);

        QCOMPARE(DragAndDrop(widget, data,
                             copyAllowed ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction),
                 accepted);
        HandleQueuedCalls();
        if (accepted) {
            QVERIFY(Window().Script().FollowRun(opened));
        }

        CompareOutcome(static_cast<Outcome>(outcome), outcome == ErrorBox ? missing : PathOf(file),
                       error);
        // A file dropped on the log box is opened, not written into it.
        QCOMPARE(Window().Memo().toPlainText(), logBefore);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::OpenFromAnywhereTest)
#include "OpenFromAnywhereTest.moc"
