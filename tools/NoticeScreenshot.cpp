// Saves a picture of the window with its notice line: notice_screenshot WINDOW.png. The window
// opens examples/example.txt and then the same task saved with Linux line ends (LF alone) in a
// temporary folder, which it reads as a bottle list without a time table; it keeps the example
// and says why on the notice line, which grows the window within its screen. Run it with
// QT_QPA_PLATFORM=offscreen (QT_SCALE_FACTOR=2 for scale 2), or under xvfb-run.
#include "ModalDialogHook.h"
#include "ScreenshotTool.h"
#include "UMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const std::optional<QStringList> arguments =
        ToolArguments("usage: notice_screenshot WINDOW.png\n", 1, 1);
    if (!arguments) {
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
    if (!ShowWindow(FormMain, "notice_screenshot")) {
        return 1;
    }

    // Stands in for the user: chooses the files in the open dialog, in turn.
    QStringList choices = {QStringLiteral(EXAMPLES_DIR "/example.txt"), lineFeeds};
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (choices.empty() || !ChooseInOpenDialog(dialog, choices.takeFirst())) {
            unexpected = true;
            dialog.reject();
        }
        return dialog.result();
    });
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);
    QApplication::processEvents();

    if (unexpected || !FormMain.grab().save(arguments->at(0))) {
        std::fputs("notice_screenshot: could not make the window picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
