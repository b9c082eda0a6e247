// Open reads its file on a thread of its own: what is no regular file gives the error box at once,
// and a long load shows the progress dialog, whose Cancel leaves the window as it was.
#include "LoadProgressDialog.h"
#include "ModalDialogHook.h"
#include "SocketNode.h"
#include "TempTaskFile.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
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

namespace {

// Longer than any load a test waits for, even in the sanitizer builds.
constexpr int LongestWait = 120000;

const QStringList ExampleGrid = {
    QStringLiteral("|1-литровые|2-литровые|3-литровые"),
    QStringLiteral("1 конвейер|3|5|2"),
    QStringLiteral("2 конвейер|4|1|6"),
};
const QString ExampleTask = QStringLiteral("1 2 3 / 3 5 2 / 4 1 6");

// What the load progress dialog showed, and how it went.
struct TSeenLoad {
    QString title;
    Qt::WindowModality modality = Qt::NonModal;
    QString load;
    QString bytesAnswered; // the bytes read when it was answered
    QStringList buttons;
    bool endedByItself = false;
};

QString TextOf(const QDialog& dialog, const char* name) {
    const auto* label = dialog.findChild<const QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

// Stands in for the user at one Open: chooses path in the open dialog, and at the load progress
// dialog either waits for the load to end or clicks Cancel once some bytes are read. Any other
// dialog is noted and rejected.
class TOpenUser {
public:
    enum Action { WaitForEnd, CancelOnceRead };

    TOpenUser(QString path, Action action)
        : path_(std::move(path)), action_(action),
          hook_([this](QDialog& dialog) { return Answer(dialog); }) {}

    std::vector<TSeenLoad> loads;
    QStringList problems;
    // Runs while the progress dialog is up, before it is answered.
    std::function<void()> meanwhile;

private:
    int Answer(QDialog& dialog) {
        if (auto* open = qobject_cast<QFileDialog*>(&dialog); open != nullptr) {
            open->selectFile(path_);
            dialog.accept();
        } else if (qobject_cast<TLoadProgressDialog*>(&dialog) != nullptr) {
            AnswerLoad(dialog);
        } else {
            problems
                << QStringLiteral("unexpected dialog %1").arg(dialog.metaObject()->className());
            dialog.reject();
        }
        return dialog.result();
    }

    void AnswerLoad(QDialog& dialog) {
        dialog.show();
        TSeenLoad seen;
        seen.title = dialog.windowTitle();
        seen.modality = dialog.windowModality();
        seen.load = TextOf(dialog, "LabelLoad");
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            seen.buttons << button->text();
        }
        if (meanwhile) {
            meanwhile();
        }
        if (action_ == WaitForEnd) {
            static_cast<void>(QTest::qWaitFor([&] { return !dialog.isVisible(); }, LongestWait));
        } else {
            const QString none = QStringLiteral("Прочитано: 0 ");
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    return !dialog.isVisible() || !TextOf(dialog, "LabelBytes").startsWith(none);
                },
                LongestWait));
        }
        seen.bytesAnswered = TextOf(dialog, "LabelBytes");
        seen.endedByItself = !dialog.isVisible();
        if (dialog.isVisible()) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonCancel")),
                              Qt::LeftButton);
        }
        loads.push_back(seen);
    }

    QString path_;
    Action action_;
    TModalDialogHook hook_;
};

} // namespace

class OpenLoadTest : public TWindowSuite {
    Q_OBJECT

    void OpenAs(TOpenUser& user) const {
        QTest::mouseClick(&Window().Button("ButtonOpen"), Qt::LeftButton);
        QCOMPARE(user.problems, QStringList());
    }

private slots:
    // Each is refused on the open descriptor before anything is read. No progress dialog comes
    // up however long the window would wait, and the window keeps its task.
    void notRegularFilesGiveTheErrorBoxAtOnce_data() {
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

    void notRegularFilesGiveTheErrorBoxAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        UseSettings({.loadProgressDelay = std::chrono::hours(1)});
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
            Window().Form().OpenFile(QString::fromStdString(path.string()));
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
                 QString::fromStdString(path.string()) + QStringLiteral(": ") + error.chopped(1));
    }

    // Without a delay the dialog comes up for every load and closes itself as it ends; the long
    // load of a sparse file of zero bytes, which the reader scans for its first number, is
    // cancelled once it has read something. The window meanwhile takes no other input.
    void cancelledLoadLeavesTheWindowAsItWas() {
        UseSettings({.loadProgressDelay = std::chrono::milliseconds(0)});
        {
            TOpenUser user(Example("example.txt"), TOpenUser::WaitForEnd);
            OpenAs(user);
            QCOMPARE(user.loads.size(), std::size_t{1});
            QCOMPARE(user.loads[0].endedByItself, true);
            QCOMPARE(TaskText(), ExampleTask);
        }
        const TempTaskFile large("1 2 3\r\n");
        QCOMPARE(::truncate(large.Path().c_str(), off_t{4} << 30), 0);
        const QString label = Window().Label("LabelArr").text();

        TOpenUser user(QString::fromStdString(large.Path()), TOpenUser::CancelOnceRead);
        user.meanwhile = [this] {
            QTest::mouseClick(&Window().Button("ButtonSolve"), Qt::LeftButton);
            QTest::keyClick(&Window().Form(), Qt::Key_O, Qt::ControlModifier);
        };
        OpenAs(user);

        QCOMPARE(user.loads.size(), std::size_t{1});
        const TSeenLoad& seen = user.loads[0];
        QCOMPARE(seen.title, QStringLiteral("ui_open_load_tests"));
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
