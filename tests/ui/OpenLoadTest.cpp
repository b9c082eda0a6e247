// Open reads its file on a thread of its own: what is no regular file gives the error box at once,
// and a long load shows the progress dialog, whose Cancel leaves the window as it was.
#include "SocketNode.h"
#include "TempTaskFile.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace bottles {

namespace fs = std::filesystem;

class OpenLoadTest : public TWindowSuite {
    Q_OBJECT

private slots:
    // Each is refused on the open descriptor before anything is read. No progress dialog comes
    // up however long the window would wait, and the window keeps its task.
    void notRegularFileGivesErrorBoxAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");

        QTest::newRow("fifo") << "fifo"
                              << "Это канал (FIFO), а не файл.";
        QTest::newRow("socket") << "socket"
                                << "Это сокет, а не файл.";
        QTest::newRow("device") << "device"
                                << "Это устройство, а не файл.";
        QTest::newRow("folder") << "folder"
                                << "Это папка, а не файл.";
    }

    void notRegularFileGivesErrorBoxAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const TempTaskFile folder("");
        fs::path path = folder.Folder();
        if (kind == QStringLiteral("fifo")) {
            path /= "pipe";
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == QStringLiteral("socket")) {
            path = MakeSocketNode(path / "socket");
        } else if (kind == QStringLiteral("device")) {
            // A private node that works as a null device does; only root may make one.
            path /= "device";
            if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                QSKIP("only root may make a device node");
            }
        }
        Window().Open(Example("example.txt"));

        // The open dialog goes into a folder it is given; one comes from a drop or the command
        // line.
        if (kind == QStringLiteral("folder")) {
            Window().OpenFile(QString::fromStdString(path.string()));
        } else {
            Window().Open(QString::fromStdString(path.string()));
        }

        const std::vector<TSeenBox>& boxes = Window().Script().Boxes();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, error);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(RowsOf(Window().Grid()), ExampleGrid);
        QCOMPARE(TaskText(), ExampleTask);
        // The line names the file, which the box does not.
        QCOMPARE(Window().Label("LabelNotice").text(),
                 QString::fromStdString(path.string()) + QStringLiteral(": ") + error.chopped(1) +
                     QStringLiteral("\nОкно показывает прежнее задание: example.txt"));
    }

    // Without a delay the dialog comes up for every load and closes itself as it ends; the long
    // load of a sparse file of zero bytes, which the reader scans for its first number, is
    // cancelled once it has read something. The window meanwhile takes no other input.
    void cancelledLoadChangesNothing() {
        UseSettings({.progressDelay = NoDialog, .loadProgressDelay = DialogAtOnce});
        Window().Script().AnswerProgress({TProgressAnswer::WaitForEnd, {}});
        Window().Open(Example("example.txt"));
        QCOMPARE(Window().Script().Progress().size(), std::size_t{1});
        QCOMPARE(Window().Script().Progress()[0].endedByItself, true);
        QCOMPARE(TaskText(), ExampleTask);
        Window().Script().ClearSeen();
        const TempTaskFile large("1 2 3\r\n");
        QCOMPARE(::truncate(large.Path().c_str(), off_t{4} << 30), 0);
        const QString label = Window().Label("LabelArr").text();

        Window().Script().AnswerProgress(
            {TProgressAnswer::CancelOnceProgressed, [this](QDialog& /*dialog*/) {
                 QTest::mouseClick(&Window().Button("ButtonSolve"), Qt::LeftButton);
                 QTest::keyClick(&Window().Form(), Qt::Key_O, Qt::ControlModifier);
             }});
        Window().Open(QString::fromStdString(large.Path()));

        QCOMPARE(Window().Script().Progress().size(), std::size_t{1});
        const TSeenProgress& seen = Window().Script().Progress()[0];
        QCOMPARE(seen.title, QStringLiteral("Открытие — task.txt")); // the file it reads
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.load, QStringLiteral("Идёт чтение файла задания."));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("Отмена")});
        QCOMPARE(seen.endedByItself, false);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Прочитано: [1-9][0-9 ]* из 4 294 967 296 байт$"))
                .match(seen.bytesAnswered)
                .hasMatch(),
            qPrintable(seen.bytesAnswered));
        // Neither the clicks nor the key meanwhile did anything.
        QCOMPARE(Window().Script().Boxes().size(), std::size_t{0});
        QCOMPARE(Window().Script().OpenDialogs().size(), std::size_t{1});
        QCOMPARE(RowsOf(Window().Grid()), ExampleGrid);
        QCOMPARE(Window().Label("LabelArr").text(), label);
        QCOMPARE(TaskText(), ExampleTask);
        QCOMPARE(Window().Label("LabelNotice").text(), QString());
        QCOMPARE(Window().Button("ButtonSolve").isEnabled(), true);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::OpenLoadTest)
#include "OpenLoadTest.moc"
