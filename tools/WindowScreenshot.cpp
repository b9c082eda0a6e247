// Saves a picture of the window after Open and Solve on examples/example.txt, and one of the
// message box Solve shows: window_screenshot WINDOW.png [BOX.png]. Run it with
// QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "ModalDialogHook.h"
#include "TaskData.h"
#include "UMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    BestTime = NoTimeYet;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: window_screenshot WINDOW.png [BOX.png]\n", stderr);
        return 64;
    }

    TFormMain FormMain;
    FormMain.show();
    if (!QTest::qWaitForWindowExposed(&FormMain)) {
        std::fputs("window_screenshot: the window did not come up\n", stderr);
        return 1;
    }

    // Stands in for the user: chooses the example in the open dialog, photographs the result
    // box while it is up and closes it.
    QPixmap boxPicture;
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (auto* open = qobject_cast<QFileDialog*>(&dialog); open != nullptr) {
            open->selectFile(QStringLiteral(EXAMPLES_DIR "/example.txt"));
            dialog.accept(); // QFileDialog::accept, which takes the name as its OK button would
        } else if (qobject_cast<QMessageBox*>(&dialog) != nullptr) {
            dialog.show();
            QApplication::processEvents();
            boxPicture = dialog.grab();
            dialog.accept();
        } else {
            unexpected = true;
            dialog.reject();
        }
        return dialog.result();
    });
    FormMain.findChild<QPushButton*>(QStringLiteral("ButtonOpen"))->click();
    FormMain.findChild<QPushButton*>(QStringLiteral("ButtonSolve"))->click();
    QApplication::processEvents();

    if (unexpected || !FormMain.grab().save(arguments.at(1))) {
        std::fputs("window_screenshot: could not make the window picture\n", stderr);
        return 1;
    }
    if (arguments.size() > 2 && !boxPicture.save(arguments.at(2))) {
        std::fputs("window_screenshot: could not make the box picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
