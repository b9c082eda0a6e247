// What bottles does before and as its window comes up: --version without a display, and the
// program's own icon at every size.
#include "ApplicationIcon.h"
#include "VersionOption.h"

#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

const QString WindowProgram = QStringLiteral(BOTTLES_WINDOW);
const QByteArray VersionLine = QByteArrayLiteral("bottles " PROJECT_VERSION "\n");

// A platform that does not exist: a window that tried to start would stop with Qt's message.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void versionFoundBeforeEndOfOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asksForVersion");
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("version alone") << QStringList{"--version"} << true;
        QTest::newRow("after a task file") << QStringList{"task.txt", "--version"} << true;
        QTest::newRow("after Qt options")
            << QStringList{"-platform", "offscreen", "--version"} << true;
        QTest::newRow("a file named --version") << QStringList{"--", "--version"} << false;
        QTest::newRow("before the end of options") << QStringList{"--version", "--"} << true;
        QTest::newRow("unknown option") << QStringList{"--no-such-option"} << false;
        QTest::newRow("prefix only") << QStringList{"--vers"} << false;
        QTest::newRow("with a value") << QStringList{"--version=1"} << false;
        QTest::newRow("task file") << QStringList{"task.txt"} << false;
    }

    void versionFoundBeforeEndOfOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asksForVersion);
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toUtf8());
        }
        const std::vector<std::string_view> words(bytes.begin(), bytes.end());
        QCOMPARE(bottles::AsksForVersion(words), asksForVersion);
    }

    // No display and no platform plugin: the version comes before the window would need them.
    void versionIsPrintedWithoutADisplay() {
        QProcess window;
        window.setProcessEnvironment(NoDisplay());
        window.start(WindowProgram, {QStringLiteral("--version")});
        QVERIFY(window.waitForFinished());
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 0);
        QCOMPARE(window.readAllStandardOutput(), VersionLine);
        QCOMPARE(window.readAllStandardError(), QByteArray());
    }

    void unwritableVersionGivesMessage() {
        QProcess window;
        window.setProcessEnvironment(NoDisplay());
        window.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        window.start(WindowProgram, {QStringLiteral("--version")});
        QVERIFY(window.waitForFinished());
        QCOMPARE(window.exitCode(), 74);
        QCOMPARE(QString::fromUtf8(window.readAllStandardError()),
                 QStringLiteral("bottles: не удалось записать стандартный вывод: "
                                "Bad file descriptor\n"));
    }

    void iconHasEveryThemeSize_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d px", size) << size;
        }
    }

    // Each size is a picture of its own, not one picture scaled on the fly: the icon lists the
    // size, gives it back exactly, and the picture is there (clear in the top left corner, as
    // every size is drawn, and not clear everywhere).
    void iconHasEveryThemeSize() {
        QFETCH(int, size);
        const QIcon icon = bottles::ApplicationIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QVERIFY(HasOpaquePixel(image));
    }

private:
    static bool HasOpaquePixel(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() == 255) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace bottles

QTEST_MAIN(bottles::ProgramStartTest)
#include "ProgramStartTest.moc"
