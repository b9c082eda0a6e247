// Saves pictures of the dialogs a long Solve shows: solve_screenshot PROGRESS.png QUESTION.png.
// PROGRESS is the progress dialog of a 12-bottle search a second and a half after it came up,
// over the window; QUESTION the question box on examples/ninety-nine-bottles.txt. The search is
// cancelled and the question answered with "Отмена". Run it with QT_QPA_PLATFORM=offscreen, or
// under xvfb-run.
#include "ModalDialogHook.h"
#include "TaskData.h"
#include "UMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace bottles {

namespace {

// The dialog drawn over the window where it stands, as the user sees the two.
QPixmap OverWindow(QWidget& window, QWidget& dialog) {
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    const QPoint at = window.mapFromGlobal(dialog.mapToGlobal(QPoint(0, 0)));
    painter.drawPixmap(at, dialog.grab());
    return picture;
}

} // namespace

int Run(int argc, char* argv[]) {
    BestTime = NoTimeYet;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: solve_screenshot PROGRESS.png QUESTION.png\n", stderr);
        return 64;
    }
    const QTemporaryDir folder;
    const QString twelve = folder.filePath(QStringLiteral("twelve.txt"));
    QFile file(twelve);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write("1 2 3 1 2 3 1 2 3 1 2 3\r\n3 5 2\r\n4 1 6\r\n") < 0) {
        std::fputs("solve_screenshot: could not write the task file\n", stderr);
        return 1;
    }
    file.close();

    TFormMain FormMain;
    FormMain.show();
    if (!QTest::qWaitForWindowExposed(&FormMain)) {
        std::fputs("solve_screenshot: the window did not come up\n", stderr);
        return 1;
    }

    // Stands in for the user: chooses the next file in the open dialog, photographs the
    // progress dialog and the question box while they are up, and closes every box.
    QString nextFile;
    QPixmap progressPicture;
    QPixmap questionPicture;
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (auto* open = qobject_cast<QFileDialog*>(&dialog); open != nullptr) {
            open->selectFile(nextFile);
            dialog.accept(); // QFileDialog::accept, which takes the name as its OK button would
            return dialog.result();
        }
        dialog.show();
        QApplication::processEvents();
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) { // the progress dialog
            QTest::qWait(1500);
            progressPicture = OverWindow(FormMain, dialog);
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
            return dialog.result();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Отмена")) {
                questionPicture = dialog.grab();
                button->click();
                return dialog.result();
            }
        }
        unexpected = true; // a result or error box: neither should come up
        dialog.accept();
        return dialog.result();
    });
    auto* open = FormMain.findChild<QPushButton*>(QStringLiteral("ButtonOpen"));
    auto* solve = FormMain.findChild<QPushButton*>(QStringLiteral("ButtonSolve"));
    nextFile = twelve;
    open->click();
    solve->click();
    nextFile = QStringLiteral(EXAMPLES_DIR "/ninety-nine-bottles.txt");
    open->click();
    solve->click();

    if (unexpected || progressPicture.isNull() || questionPicture.isNull()) {
        std::fputs("solve_screenshot: the dialogs did not come up as expected\n", stderr);
        return 1;
    }
    if (!progressPicture.save(arguments.at(1)) || !questionPicture.save(arguments.at(2))) {
        std::fputs("solve_screenshot: could not save the pictures\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
