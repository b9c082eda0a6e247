// Saves a picture of the window's open dialog with Qt's own words in Russian, as the program
// starts with them: open_dialog_screenshot DIALOG.png. Run it with QT_QPA_PLATFORM=offscreen, or
// under xvfb-run.
#include "ModalDialogHook.h"
#include "QtTranslation.h"
#include "ScreenshotTool.h"
#include "UMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const std::optional<QStringList> arguments =
        ToolArguments("usage: open_dialog_screenshot DIALOG.png\n", 1, 1);
    if (!arguments) {
        return 64;
    }
    const auto translation = InstallQtTranslation();
    TFormMain FormMain;
    if (translation == nullptr || !ShowWindow(FormMain, "open_dialog_screenshot")) {
        std::fputs("open_dialog_screenshot: no window, or no Russian translation of Qt\n", stderr);
        return 1;
    }

    // Stands in for the user: photographs the open dialog while it is up and cancels it.
    QPixmap picture;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (qobject_cast<QFileDialog*>(&dialog) != nullptr) {
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog)) {
                picture = dialog.grab();
            }
        }
        dialog.reject();
        return dialog.result();
    });
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);

    if (picture.isNull() || !picture.save(arguments->at(0))) {
        std::fputs("open_dialog_screenshot: could not make the dialog picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
