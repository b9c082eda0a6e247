// Saves a picture of the window after Open and Solve on examples/example.txt, and one of the
// message box Solve shows: WindowScreenshot WINDOW.png [BOX.png]. Run it with
// QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "DialogScript.h"
#include "TaskData.h"
#include "UMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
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

    QPixmap boxPicture;
    TDialogScript script;
    script.ChooseFile(QStringLiteral(EXAMPLES_DIR "/example.txt"));
    FormMain.ButtonOpen->click();
    {
        // Photograph the result box while it is up, then let the script close it.
        const TModalDialogHook photograph([&boxPicture](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            boxPicture = dialog.grab();
            dialog.accept();
            return dialog.result();
        });
        FormMain.ButtonSolve->click();
    }
    QApplication::processEvents();

    if (!script.Problems().isEmpty() || !FormMain.grab().save(arguments.at(1))) {
        std::fputs("window_screenshot: could not make the window picture\n", stderr);
        return 1;
    }
    if (arguments.size() > 2 && !boxPicture.save(arguments.at(2))) {
        std::fputs("window_screenshot: could not make the box picture\n", stderr);
        return 1;
    }
    return 0;
}
