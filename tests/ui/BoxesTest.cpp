// The application title, the plain message box and the error box, read as they come up.
#include "AddressReserve.h"
#include "ApplicationTitle.h"
#include "DialogScript.h"
#include "EInOutError.h"
#include "ErrorBox.h"
#include "OpenDialog.h"
#include "QtTranslation.h"
#include "RunCommand.h"
#include "ShowMessage.h"
#include "TaskCaption.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

// The tables of commandErrorsEndInTheErrorBox and outOfMemoryShowsTheBoxMadeBeforehand hold
// commands in a column of this type, and QTest keeps and fetches column values by their meta type.
// The macro has to stand outside any namespace, as it specialises a template of Qt's.
Q_DECLARE_METATYPE(std::function<void()>)

namespace bottles {

namespace {
// Every title check below rests on this name, so renaming the test program means changing it here
// and in the copied text that the Ctrl+C test spells out in full.
const QString Title = QStringLiteral("ui_boxes_tests"); // from the test program's file name
}

// Each slot with a _data partner runs once per row of that table. The tests that bring up a box
// make a TDialogScript first, call the code under test, and read the recorded TSeenBox entries
// after the call has returned. One test needs to press keys while the box is still open, so it
// uses a TModalDialogHook instead.
class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix how the title is cut: the folder goes first, then everything from the first
    // dot, and then all but the first character is put in lower case. So "/opt/My.Program.exe"
    // gives "My.Program.exe" and then "My".
    void applicationTitleComesFromTheProgramFile_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/bottles"
                                    << "bottles";
        QTest::newRow("rest in lower case, first character kept") << "/opt/BOTTLES"
                                                                  << "Bottles";
        QTest::newRow("cut at the first dot") << "/opt/My.Program.exe"
                                              << "My";
        // This row fails if the cut at the dot comes before the folder is dropped, as the dot in
        // "a.b" would then end the name.
        QTest::newRow("dots in folders do not count") << "/home/a.b/Solver"
                                                      << "Solver";
        QTest::newRow("no folder") << "bottles.bin"
                                   << "bottles";
        // The lower case has to reach beyond ASCII letters.
        QTest::newRow("Cyrillic name") << "/x/ЗАДАЧА.bin"
                                       << "Задача";
        // The first character is kept as it is and not raised to a capital.
        QTest::newRow("lower-case first character stays") << "/x/bOTTLES"
                                                          << "bottles";
        // The first dot is at the very start, so nothing is left and an empty title is a valid
        // result.
        QTest::newRow("name that starts with a dot") << "/x/.hidden"
                                                     << "";
        QTest::newRow("one character") << "/x/Q"
                                       << "Q";
    }

    void applicationTitleComesFromTheProgramFile() {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(programFile), title);
    }

    // This takes the name of the running program, not a path given by the test, so it holds only
    // while the program's file is called ui_boxes_tests.
    void applicationTitleOfThisProgram() { QCOMPARE(ApplicationTitle(), Title); }

    // The caption is the given word, a dash and the part of the path after the last slash. When
    // that part is empty, the words for a new task stand in its place.
    void taskCaptionNamesTheTaskFile_data() {
        QTest::addColumn<QByteArray>("taskFile");
        QTest::addColumn<QString>("caption");
        QTest::newRow("file in a folder")
            << QByteArray("/home/u/lesson1.txt") << QStringLiteral("Задание — lesson1.txt");
        QTest::newRow("relative name")
            << QByteArray("examples/example.txt") << QStringLiteral("Задание — example.txt");
        QTest::newRow("no folder") << QByteArray("a b.txt") << QStringLiteral("Задание — a b.txt");
        // The path is plain bytes, and they have to be read as UTF-8 for this caption to come out
        // right.
        QTest::newRow("Cyrillic name")
            << QByteArray("/x/урок.txt") << QStringLiteral("Задание — урок.txt");
        QTest::newRow("from no file") << QByteArray() << QStringLiteral("Задание — новое задание");
        // Nothing follows the last slash, so a path that is not empty still counts as having no
        // file name.
        QTest::newRow("folder only")
            << QByteArray("/tmp/") << QStringLiteral("Задание — новое задание");
    }

    void taskCaptionNamesTheTaskFile() {
        QFETCH(QByteArray, taskFile);
        QFETCH(QString, caption);
        QCOMPARE(TaskCaption(QStringLiteral("Задание"), taskFile.toStdString()), caption);
    }

    // The stop is added by comparing the last character with the dot, U+002E, and not by asking
    // whether it is punctuation. A character that sorts after the dot gets one, while the dot
    // itself and those before it do not.
    void errorTextEndsWithAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 32"
                               << "I/O error 32.";
        QTest::newRow("Cyrillic letter") << "Ошибка"
                                         << "Ошибка.";
        QTest::newRow("question mark sorts after the dot") << "Why?"
                                                           << "Why?.";
        // The slash is U+002F, right after the dot, so this is the nearest case that still gains a
        // stop.
        QTest::newRow("slash sorts after the dot") << "a/"
                                                   << "a/.";
        QTest::newRow("full stop stays single") << "Done."
                                                << "Done.";
        QTest::newRow("exclamation mark sorts before the dot") << "Stop!"
                                                               << "Stop!";
        QTest::newRow("closing bracket sorts before the dot") << "(a)"
                                                              << "(a)";
        // The hyphen is U+002D, right before the dot, so together with the slash it pins the
        // comparison from both sides.
        QTest::newRow("hyphen sorts before the dot") << "a-"
                                                     << "a-";
        // There is no last character to look at, and the text has to stay empty rather than become
        // a lone stop.
        QTest::newRow("empty message") << ""
                                       << "";
    }

    void errorTextEndsWithAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void messageBoxIsPlainWithOneOkButton() {
        TDialogScript script;
        // The message ends in a digit, to which the error box would add a full stop. The plain box
        // has to show it unchanged.
        ShowMessage(QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2"));
        QCOMPARE(script.Boxes().size(), std::size_t{1});
        const TSeenBox& box = script.Boxes()[0];
        QCOMPARE(box.text, QStringLiteral("Минимальное время: 13 достигается перестановкой 3 1 2"));
        QCOMPARE(box.title, Title);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.okIsDefault, true);
        QCOMPARE(box.okIsEscape, true);
        QCOMPARE(box.modality, Qt::ApplicationModal);
        // One pixel of slack, because the centre of a rectangle is rounded to whole pixels and the
        // box and the screen may differ in parity.
        QVERIFY(std::abs(box.frame.center().x() - box.screen.center().x()) <= 1);
        QVERIFY(std::abs(box.frame.center().y() - box.screen.center().y()) <= 1);
        QCOMPARE(script.Problems(), QStringList());
    }

    // Left to itself, a Qt message box guesses from the text whether it is rich text, and tags
    // such as these would be taken as formatting. Both kinds of box therefore have to set the
    // plain format.
    void boxTextIsNeverReadAsMarkup() {
        TDialogScript script;
        ShowMessage(QStringLiteral("<b>1 2 3</b>"));
        ShowErrorBox(QStringLiteral("<i>x</i>"));
        QCOMPARE(script.Boxes().size(), std::size_t{2});
        QCOMPARE(script.Boxes()[0].text, QStringLiteral("<b>1 2 3</b>"));
        QCOMPARE(script.Boxes()[0].textFormat, Qt::PlainText);
        // Only the format is compared for the error box. Its text differs from the input, as ">"
        // sorts after the dot and gains a full stop.
        QCOMPARE(script.Boxes()[1].textFormat, Qt::PlainText);
    }

    void longMessageWrapsWithinHalfTheScreen() {
        QStringList words;
        // Two hundred words of 13 letters with 199 spaces make 2799 characters, far too many for
        // one line in half a screen.
        for (int i = 0; i < 200; ++i) {
            words << QStringLiteral("перестановкой");
        }
        TDialogScript script;
        ShowMessage(words.join(u' '));
        const TSeenBox& box = script.Boxes().at(0);
        // A width of zero would pass the upper limit without proving anything, so it is ruled out
        // as well.
        QVERIFY2(box.textWidth > 0 && box.textWidth <= box.screen.width() / 2,
                 qPrintable(QStringLiteral("text %1 wide on a screen %2 wide")
                                .arg(box.textWidth)
                                .arg(box.screen.width())));
        QVERIFY(box.frame.height() > 100); // the text went onto several lines
    }

    void escapeClosesTheBoxAndCtrlCCopiesItsText() {
        // The starting values are ones that the checks at the end reject, so the test also fails
        // if the hook is never called.
        int result = -1;
        bool closed = false;
        QString copied;
        {
            // The dialog is shown here first, since the keys need a visible box and the later
            // isVisible check means something only if the box was open before Escape.
            const TModalDialogHook user([&](QDialog& dialog) {
                dialog.show();
                // The key goes where the user's would: to the focused button, then the box.
                QWidget* focused = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
                // Emptied first, so that text left from before cannot pass for what Ctrl+C copied.
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
                copied = QGuiApplication::clipboard()->text();
                QTest::keyClick(focused, Qt::Key_Escape);
                closed = !dialog.isVisible();
                result = dialog.result();
                return result;
            });
            ShowMessage(QStringLiteral("Минимальное время: 13"));
        }
        QCOMPARE(closed, true);
        QCOMPARE(result, int{QMessageBox::Ok}); // Escape is the OK button
        // Title, text and buttons stand between lines of dashes, and the button's caption is
        // followed by three spaces. The title is written out because the adjoining literals form
        // one string.
        QCOMPARE(copied, QStringLiteral("---------------------------\n"
                                        "ui_boxes_tests\n"
                                        "---------------------------\n"
                                        "Минимальное время: 13\n"
                                        "---------------------------\n"
                                        "OK   \n"
                                        "---------------------------\n"));
    }

    void errorBoxHasTheStopIconAndOneOkButton() {
        TDialogScript script;
        ShowErrorBox(QStringLiteral("File not found"));
        QCOMPARE(script.Boxes().size(), std::size_t{1});
        const TSeenBox& box = script.Boxes()[0];
        // The input has no full stop. It is added on the way to the box by the rule that
        // errorTextEndsWithAFullStop checks.
        QCOMPARE(box.text, QStringLiteral("File not found."));
        QCOMPARE(box.title, Title);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(script.Problems(), QStringList());
    }

    // With Qt's Russian translation in place, as the program starts with it, Qt's own dialogs
    // speak Russian while the described error box keeps its "OK" and the platform's message.
    void qtDialogsInRussianBesideTheDescribedOk() {
        // The pointer has to live to the end of the test: a QTranslator takes itself out of the
        // application when it is destroyed, which also leaves the later tests without the
        // translation.
        const std::unique_ptr<QTranslator> translation = InstallQtTranslation();
        QVERIFY2(translation != nullptr, "Qt's Russian translation (qt6-translations-l10n)");
        TDialogScript script;
        // The answer is set before Execute, which returns only when the dialog has been answered.
        script.ChooseFile(QStringLiteral("task.txt"));
        TOpenDialog open(nullptr);
        QVERIFY(open.Execute());
        ShowErrorBox(QStringLiteral("File not found"));

        QCOMPARE(script.OpenDialogs().size(), std::size_t{1});
        // The Russian "Cancel" comes from Qt's translation, so it shows that the translation was
        // in force when the error box came up with its "OK". On failure the captions found are
        // printed.
        QVERIFY2(script.OpenDialogs()[0].buttons.contains(QStringLiteral("Отмена")),
                 qPrintable(script.OpenDialogs()[0].buttons.join(u'|')));
        QCOMPARE(script.Boxes().size(), std::size_t{1});
        QCOMPARE(script.Boxes()[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(script.Boxes()[0].text, QStringLiteral("File not found."));
        QCOMPARE(script.Problems(), QStringList());
    }

    // Each command throws another type of exception, and RunCommand has to turn every one into a
    // box. A known input/output code has a text of its own, while another code such as 32 is shown
    // by its number.
    void commandErrorsEndInTheErrorBox_data() {
        QTest::addColumn<std::function<void()>>("command");
        QTest::addColumn<QString>("shown");
        QTest::newRow("file not found")
            << std::function<void()>([] { throw EInOutError(InOutCode::FileNotFound); })
            << "File not found.";
        QTest::newRow("other input/output code")
            << std::function<void()>([] { throw EInOutError(32); }) << "I/O error 32.";
        QTest::newRow("out of memory")
            << std::function<void()>([] { throw std::bad_alloc(); }) << "Out of memory.";
        // The bytes of what() are read as UTF-8; any other reading would garble the Cyrillic text.
        QTest::newRow("UTF-8 message")
            << std::function<void()>([] { throw std::runtime_error("Сбой чтения"); })
            << "Сбой чтения.";
    }

    void commandErrorsEndInTheErrorBox() {
        QFETCH(std::function<void()>, command);
        QFETCH(QString, shown);
        TDialogScript script;
        RunCommand(command);
        QCOMPARE(script.Boxes().size(), std::size_t{1});
        QCOMPARE(script.Boxes()[0].text, shown);
        QCOMPARE(script.Boxes()[0].icon, QMessageBox::Critical);
    }

    // The box made as the window starts is the one shown, as often as memory runs out, and it
    // is the error box in every respect; a window that finds no room for itself ends the same.
    void outOfMemoryShowsTheBoxMadeBeforehand_data() {
        QTest::addColumn<std::function<void()>>("command");
        QTest::newRow("the command throws")
            << std::function<void()>([] { throw std::bad_alloc(); });
        // A request for 2 to the power of 60 bytes is far beyond what a machine can give, so it
        // fails without using up memory first. The shift needs a std::size_t of more than 60 bits.
        QTest::newRow("no room for a window")
            << std::function<void()>([] { RequireRoom(std::size_t{1} << 60U); });
    }

    void outOfMemoryShowsTheBoxMadeBeforehand() {
        QFETCH(std::function<void()>, command);
        QWidget owner;
        // The box is made as a child of the owner before any command runs, which is how findChild
        // can get hold of it here.
        PrepareOutOfMemoryBox(owner);
        auto* prepared = owner.findChild<QMessageBox*>();
        // QFAIL, as the static analyser does not know that a failed QVERIFY returns.
        if (prepared == nullptr) {
            QFAIL("no box was made at start");
        }
        TDialogScript script;
        // Run twice, because the same box has to be ready again after it has been closed once.
        RunCommand(command);
        RunCommand(command);
        QCOMPARE(script.Boxes().size(), std::size_t{2});
        for (const TSeenBox& box : script.Boxes()) {
            QCOMPARE(box.text, QStringLiteral("Out of memory."));
            QCOMPARE(box.title, Title);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
            QCOMPARE(box.modality, Qt::ApplicationModal);
        }
        // Having a parent ties the box's lifetime to the owner, yet it still has to be a window of
        // its own and not a part drawn inside the owner.
        QVERIFY(prepared->isWindow());
        // The pointer was taken before the commands ran. If RunCommand had made a new box instead,
        // this one would have no clicked button.
        QVERIFY(prepared->clickedButton() != nullptr); // the one answered
        QCOMPARE(script.Problems(), QStringList());
    }

    void commandWithoutErrorShowsNoBox() {
        TDialogScript script;
        // Without this flag the test would also pass if RunCommand never called the command.
        bool ran = false;
        RunCommand([&ran] { ran = true; });
        QCOMPARE(ran, true);
        QVERIFY(script.Boxes().empty());
    }
};

} // namespace bottles

QTEST_MAIN(bottles::BoxesTest)
#include "BoxesTest.moc"
