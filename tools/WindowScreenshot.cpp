// Saves a picture of the window after Open and Solve on examples/example.txt, and one of the
// message box Solve shows: window_screenshot WINDOW.png [BOX.png]. Run it with
// QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "ModalDialogHook.h"
#include "ScreenshotTool.h"
#include "UMain.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const std::optional<QStringList> arguments =
        ToolArguments("usage: window_screenshot WINDOW.png [BOX.png]\n", 1, 2);
    if (!arguments) {
        return 64;
    }
    TFormMain FormMain;
    if (!ShowWindow(FormMain, "window_screenshot")) {
        return 1;
    }

    // Stands in for the user: chooses the example in the open dialog, photographs the result
    // box while it is up and closes it.
    QPixmap boxPicture;
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (ChooseInOpenDialog(dialog, QStringLiteral(EXAMPLES_DIR "/example.txt"))) {
            return dialog.result();
        }
        if (qobject_cast<QMessageBox*>(&dialog) != nullptr) {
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
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);
    ClickAndWait(FormMain, "ButtonSolve", &TFormMain::SolveEnded);
    QApplication::processEvents();

    if (unexpected || !FormMain.grab().save(arguments->at(0))) {
        std::fputs("window_screenshot: could not make the window picture\n", stderr);
        return 1;
    }
    if (arguments->size() > 1 && !boxPicture.save(arguments->at(1))) {
        std::fputs("window_screenshot: could not make the box picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
