// The window's command line: what it prints and exits for, and what it opens.
#include "WindowArguments.h"

#include <QProcess>
#include <QTest>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

// The program under test runs as a child process, so its path is built into the test by the macro,
// which must expand to a string literal.
const QString WindowProgram = QStringLiteral(BOTTLES_WINDOW);
// Adjacent literals are joined at compile time, so PROJECT_VERSION has to be a quoted string too.
// The newline counts, since the output is compared byte for byte.
const QByteArray VersionLine = QByteArrayLiteral("bottles " PROJECT_VERSION "\n");

// Gives the UTF-8 text a place to live. The string views passed to the functions under test point
// into these arrays, so each caller keeps the result in a local that outlasts the call; views into
// a temporary would dangle.
std::vector<QByteArray> Bytes(const QStringList& arguments) {
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toUtf8());
    }
    return bytes;
}

// platform: a Qt platform; "no-such-platform" makes a window that tried to start stop with
// Qt's message; empty: none named, as on a machine without a display, where Qt would abort.
QProcessEnvironment Environment(const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the tester's environment otherwise, so a real display has to be taken out
    // or the rows without one would depend on the machine.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.isEmpty()) {
        // The test run may itself have this variable set, and the child would inherit it; leaving
        // it in would quietly give the child a platform.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    // LC_ALL outranks LANG and the other LC_ variables, so the host's locale cannot change the
    // encoding of the Cyrillic messages that are compared as UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

// Calls the argument functions directly for their rules, then starts the real program to see that
// it applies them. Qt Test runs a slot once for each row of the slot with the same name and the
// suffix _data; QFETCH finds a column by its name and type, so both must agree between the two.
class WindowArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsAskForTheHelp_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asksForHelp");
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("-h") << QStringList{"-h"} << true;
        QTest::newRow("after a task file") << QStringList{"task.txt", "--help"} << true;
        // After "--" every word is a file name, so the same text that asks for help in the first
        // position does not ask for it here.
        QTest::newRow("a file named --help") << QStringList{"--", "--help"} << false;
        QTest::newRow("prefix only") << QStringList{"--he"} << false;
    }

    void argumentsAskForTheHelp() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asksForHelp);
        const std::vector<QByteArray> bytes = Bytes(arguments);
        // The vector of views is a temporary that lives until the call returns, which is enough
        // because the characters belong to bytes.
        QCOMPARE(AsksForHelp(std::vector<std::string_view>(bytes.begin(), bytes.end())),
                 asksForHelp);
    }

    // The arguments Qt leaves once it has taken its own.
    void argumentsNameOneTaskFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("taskFile"); // "-none-": no file
        QTest::addColumn<QString>("error");
        // A QString column cannot hold "no value", so this text stands for an empty optional. No
        // row may use it as a real file name.
        const QString none = QStringLiteral("-none-");
        QTest::newRow("no arguments") << QStringList{} << none << "";
        QTest::newRow("a task file") << QStringList{"task.txt"} << "task.txt"
                                     << "";
        QTest::newRow("a file named like an option, after --")
            << QStringList{"--", "-x.txt"} << "-x.txt"
            << "";
        QTest::newRow("a lone dash is a file name") << QStringList{"-"} << "-"
                                                    << "";
        // Only the first "--" ends the options; the second is then an ordinary name.
        QTest::newRow("a second -- is a file name") << QStringList{"--", "--"} << "--"
                                                    << "";
        // An error leaves no task file, even though task.txt was named as well.
        QTest::newRow("unknown option") << QStringList{"--no-such-option", "task.txt"} << none
                                        << "неизвестный параметр --no-such-option";
        QTest::newRow("two files")
            << QStringList{"a.txt", "b.txt"} << none << "задайте один файл задания";
    }

    void argumentsNameOneTaskFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, taskFile);
        QFETCH(QString, error);
        const std::vector<QByteArray> bytes = Bytes(arguments);
        const TWindowArguments read =
            ReadWindowArguments(std::vector<std::string_view>(bytes.begin(), bytes.end()));
        // Turns the optional into the table's form, so one comparison checks both whether there is
        // a file and what it is called.
        QCOMPARE(read.taskFile ? QString::fromStdString(*read.taskFile) : QStringLiteral("-none-"),
                 taskFile);
        QCOMPARE(QString::fromStdString(read.error), error);
    }

    // What is left of the arguments once Qt 6.4 has taken its own options.
    void qtOptionsAreLeftOut_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("an option with its value")
            << QStringList{"-platform", "offscreen", "a"} << QStringList{"a"};
        QTest::newRow("with two dashes")
            << QStringList{"--style", "fusion", "a"} << QStringList{"a"};
        // A value joined by "=" is part of its own argument, so the word that follows must not be
        // swallowed: three arguments go in and "a" stays.
        QTest::newRow("a value joined")
            << QStringList{"-style=fusion", "--stylesheet=x.qss", "a"} << QStringList{"a"};
        QTest::newRow("options without a value")
            << QStringList{"-reverse", "a", "--nograb"} << QStringList{"a"};
        QTest::newRow("X11's options on every platform")
            << QStringList{"-display", ":1", "-geometry", "10x10", "a"} << QStringList{"a"};
        // This row and the next differ only in the option: a final -platform is dropped, while a
        // final -style stays and is left for the window's own reading.
        QTest::newRow("an option Qt takes at the end even without its value")
            << QStringList{"a", "-platform"} << QStringList{"a"};
        QTest::newRow("an option Qt leaves at the end without its value")
            << QStringList{"a", "-style"} << QStringList{"a", "-style"};
        // The pair after "--" is still removed, but "--" itself stays, so what is left, "--" and
        // "-y", reads as a file named -y.
        QTest::newRow("-- does not end Qt's options")
            << QStringList{"--", "-platform", "x", "-y"} << QStringList{"--", "-y"};
        QTest::newRow("the window's own and unknown ones stay")
            << QStringList{"--help", "-", "--bogus", "-x"}
            << QStringList{"--help", "-", "--bogus", "-x"};
    }

    void qtOptionsAreLeftOut() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, left);
        const std::vector<QByteArray> bytes = Bytes(arguments);
        QStringList found;
        for (const std::string_view argument :
             WithoutQtOptions(std::vector<std::string_view>(bytes.begin(), bytes.end()))) {
            // A string view need not end in a null character, so its length is passed along.
            found << QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
        }
        QCOMPARE(found, left);
    }

    // --help and --version need no display; a wrong command line stops before the window, and
    // before anything needs a display where it is wrong whatever Qt takes.
    void programPrintsAndExits_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("errors");
        // The child's help is compared with the text this process builds from the same function,
        // which shows only that it is printed whole; helpNamesTheFileAndTheOptions checks the
        // wording.
        const QByteArray help = QByteArray::fromStdString(WindowHelpText());
        const QString noPlatform = QStringLiteral("no-such-platform");
        const QString offscreen = QStringLiteral("offscreen");
        QTest::newRow("--help") << QStringList{"--help"} << noPlatform << 0 << help << "";
        QTest::newRow("-h") << QStringList{"-h"} << noPlatform << 0 << help << "";
        // Help wins over the version even when --version comes first.
        QTest::newRow("--help with --version")
            << QStringList{"--version", "--help"} << noPlatform << 0 << help << "";
        QTest::newRow("--version")
            << QStringList{"--version"} << noPlatform << 0 << VersionLine << "";
        // A wrong command line gives status 64, nothing on standard output, and two lines on
        // standard error: the message from ReadWindowArguments after "bottles: ", then where to
        // find help.
        QTest::newRow("unknown option")
            << QStringList{"--no-such-option"} << offscreen << 64 << QByteArray()
            << "bottles: неизвестный параметр --no-such-option\nСправка: bottles --help\n";
        QTest::newRow("two files")
            << QStringList{"a.txt", "b.txt"} << offscreen << 64 << QByteArray()
            << "bottles: задайте один файл задания\nСправка: bottles --help\n";
        // Qt lets -platform on the command line override the environment variable, so the unusable
        // platform set there must not show up in the errors; only -x is reported.
        QTest::newRow("Qt's own options are not the window's")
            << QStringList{"-platform", "offscreen", "-x"} << noPlatform << 64 << QByteArray()
            << "bottles: неизвестный параметр -x\nСправка: bottles --help\n";
        // A default QString is empty, which makes Environment remove the platform variable instead
        // of setting it.
        const QString none;
        QTest::newRow("unknown option without a display")
            << QStringList{"--bogus"} << none << 64 << QByteArray()
            << "bottles: неизвестный параметр --bogus\nСправка: bottles --help\n";
        QTest::newRow("two files without a display")
            << QStringList{"a.txt", "b.txt"} << none << 64 << QByteArray()
            << "bottles: задайте один файл задания\nСправка: bottles --help\n";
        // Leaving out -style and its value gives a.txt and --bogus, so the error names --bogus and
        // not -style.
        QTest::newRow("Qt's options, then an unknown one, without a display")
            << QStringList{"-style", "fusion", "a.txt", "--bogus"} << none << 64 << QByteArray()
            << "bottles: неизвестный параметр --bogus\nСправка: bottles --help\n";
    }

    void programPrintsAndExits() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(QString, errors);
        QProcess window;
        // The environment is read when the process starts, so it has to be set first.
        window.setProcessEnvironment(Environment(platform));
        window.start(WindowProgram, arguments);
        // False if the program could not be started or is still running after Qt's default 30
        // seconds; a window that opened and stayed would end up here.
        QVERIFY(window.waitForFinished());
        // The exit code means something only after a normal exit, so a crash is ruled out before
        // it is compared.
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), status);
        QCOMPARE(window.readAllStandardOutput(), output);
        // Compared whole, so a stray warning from Qt fails the row as much as a wrong message
        // does.
        QCOMPARE(QString::fromUtf8(window.readAllStandardError()), errors);
    }

    void helpNamesTheFileAndTheOptions() {
        const QString help = QString::fromStdString(WindowHelpText());
        QVERIFY(help.startsWith(QStringLiteral("Использование: bottles [ПАРАМЕТРЫ] [ФАЙЛ]\n")));
        // The spaces are part of the check: "--version" with two and "--help" with five both fill
        // eleven columns, so the descriptions line up.
        QVERIFY(help.contains(QStringLiteral("  --version  показать версию программы\n")));
        QVERIFY(help.contains(QStringLiteral("  --help     показать эту справку\n")));
    }
};

} // namespace bottles

QTEST_MAIN(bottles::WindowArgumentsTest)
#include "WindowArgumentsTest.moc"
