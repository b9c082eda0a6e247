// Saves a picture of the window with its notice line: notice_screenshot WINDOW.png. The window
// opens examples/example.txt and then the same task saved with Linux line ends (LF alone) in a
// temporary folder, which it reads as a bottle list without a time table; it keeps the example
// and says why on the notice line. The window is made tall enough to show the whole line, as a
// user would drag it. Run it with QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "ModalDialogHook.h"
#include "TaskData.h"
#include "UMain.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    BestTime = NoTimeYet;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: notice_screenshot WINDOW.png\n", stderr);
        return 64;
    }
    const QTemporaryDir folder;
    const QString lineFeeds = folder.filePath(QStringLiteral("linux.txt"));
    QFile file(lineFeeds);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write("1 2 3\n3 5 2\n4 1 6\n") < 0 || !file.flush()) {
        std::fputs("notice_screenshot: could not write the task file\n", stderr);
        return 1;
    }

    TFormMain FormMain;
    FormMain.show();
    if (!QTest::qWaitForWindowExposed(&FormMain)) {
        std::fputs("notice_screenshot: the window did not come up\n", stderr);
        return 1;
    }

    // Stands in for the user: chooses the files in the open dialog, in turn.
    QStringList choices = {QStringLiteral(EXAMPLES_DIR "/example.txt"), lineFeeds};
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (auto* open = qobject_cast<QFileDialog*>(&dialog); open != nullptr && !choices.empty()) {
            open->selectFile(choices.takeFirst());
            dialog.accept(); // QFileDialog::accept, which takes the name as its OK button would
        } else {
            unexpected = true;
            dialog.reject();
        }
        return dialog.result();
    });
    auto* open = FormMain.findChild<QPushButton*>(QStringLiteral("ButtonOpen"));
    open->click();
    open->click();
    const auto* canvas = FormMain.findChild<QScrollArea*>(QStringLiteral("ScrollArea"))->widget();
    FormMain.resize(FormMain.width(), canvas->minimumHeight() + 8); // the margin above it too
    QApplication::processEvents();

    if (unexpected || !FormMain.grab().save(arguments.at(1))) {
        std::fputs("notice_screenshot: could not make the window picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
