// Saves pictures of the dialogs a long Solve shows: solve_screenshot PROGRESS.png QUESTION.png.
// PROGRESS is the progress dialog of a 12-bottle search a second and a half after it came up,
// over the window; QUESTION the question box on examples/ninety-nine-bottles.txt. The search is
// cancelled and the question answered with "Отмена". Run it with QT_QPA_PLATFORM=offscreen, or
// under xvfb-run.
#include "ModalDialogHook.h"
#include "ScreenshotTool.h"
#include "UMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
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

// Solves, photographs the progress dialog a second and a half after it came up, and cancels.
QPixmap ProgressPicture(TFormMain& window) {
    QSignalSpy ended(&window, &TFormMain::SolveEnded);
    window.findChild<QPushButton*>(QStringLiteral("ButtonSolve"))->click();
    QDialog* dialog = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                dialog = window.findChild<QDialog*>(QStringLiteral("SearchProgress"));
                return dialog != nullptr && dialog->isVisible();
            },
            60 * 1000)) {
        return {};
    }
    QTest::qWait(1500);
    QPixmap picture = OverWindow(window, *dialog);
    dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    if (ended.isEmpty() && !ended.wait(60 * 1000)) {
        return {};
    }
    return picture;
}

} // namespace

int Run(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const std::optional<QStringList> arguments =
        ToolArguments("usage: solve_screenshot PROGRESS.png QUESTION.png\n", 2, 2);
    if (!arguments) {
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
    if (!ShowWindow(FormMain, "solve_screenshot")) {
        return 1;
    }

    // Stands in for the user: chooses the next file in the open dialog, photographs the
    // question box while it is up and closes it.
    QString nextFile;
    QPixmap questionPicture;
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (ChooseInOpenDialog(dialog, nextFile)) {
            return dialog.result();
        }
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) {
            unexpected = true;
            dialog.reject();
            return dialog.result();
        }
        dialog.show();
        QApplication::processEvents();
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
    nextFile = twelve;
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);
    const QPixmap progressPicture = ProgressPicture(FormMain);
    nextFile = QStringLiteral(EXAMPLES_DIR "/ninety-nine-bottles.txt");
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);
    ClickAndWait(FormMain, "ButtonSolve", &TFormMain::SolveEnded);

    if (unexpected || progressPicture.isNull() || questionPicture.isNull()) {
        std::fputs("solve_screenshot: the dialogs did not come up as expected\n", stderr);
        return 1;
    }
    if (!progressPicture.save(arguments->at(0)) || !questionPicture.save(arguments->at(1))) {
        std::fputs("solve_screenshot: could not save the pictures\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
