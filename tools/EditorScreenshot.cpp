// Saves a picture of the task editor on examples/example.txt: editor_screenshot EDITOR.png
// [LIST], with LIST typed over the bottle list where given (a wrong word shows its mark). Run it
// with QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "ModalDialogHook.h"
#include "ScreenshotTool.h"
#include "TaskEditor.h"
#include "UMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const std::optional<QStringList> arguments =
        ToolArguments("usage: editor_screenshot EDITOR.png [LIST]\n", 1, 2);
    if (!arguments) {
        return 64;
    }
    TFormMain FormMain;
    if (!ShowWindow(FormMain, "editor_screenshot")) {
        return 1;
    }

    // Stands in for the user: chooses the example in the open dialog, then photographs the
    // editor while it is up and cancels it.
    QPixmap picture;
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (ChooseInOpenDialog(dialog, QStringLiteral(EXAMPLES_DIR "/example.txt"))) {
            return dialog.result();
        }
        if (qobject_cast<TTaskEditor*>(&dialog) != nullptr) {
            dialog.show();
            if (arguments->size() > 1) {
                dialog.findChild<QLineEdit*>(QStringLiteral("EditBottles"))
                    ->setText(arguments->at(1));
            }
            if (QTest::qWaitForWindowExposed(&dialog)) {
                picture = dialog.grab();
            }
        } else {
            unexpected = true;
        }
        dialog.reject();
        return dialog.result();
    });
    ClickAndWait(FormMain, "ButtonOpen", &TFormMain::OpenEnded);
    FormMain.findChild<QPushButton*>(QStringLiteral("ButtonEdit"))->click();

    if (unexpected || picture.isNull() || !picture.save(arguments->at(0))) {
        std::fputs("editor_screenshot: could not make the editor picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
