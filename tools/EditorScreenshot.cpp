// Saves a picture of the task editor on examples/example.txt: editor_screenshot EDITOR.png. Run
// it with QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "ModalDialogHook.h"
#include "TaskData.h"
#include "TaskEditor.h"
#include "UMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    BestTime = NoTimeYet;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: editor_screenshot EDITOR.png\n", stderr);
        return 64;
    }

    TFormMain FormMain;
    FormMain.show();
    if (!QTest::qWaitForWindowExposed(&FormMain)) {
        std::fputs("editor_screenshot: the window did not come up\n", stderr);
        return 1;
    }

    // Stands in for the user: chooses the example in the open dialog, then photographs the
    // editor while it is up and cancels it.
    QPixmap picture;
    bool unexpected = false;
    const TModalDialogHook user([&](QDialog& dialog) {
        if (auto* open = qobject_cast<QFileDialog*>(&dialog); open != nullptr) {
            open->selectFile(QStringLiteral(EXAMPLES_DIR "/example.txt"));
            dialog.accept(); // QFileDialog::accept, which takes the name as its OK button would
        } else if (qobject_cast<TTaskEditor*>(&dialog) != nullptr) {
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog)) {
                picture = dialog.grab();
            }
            dialog.reject();
        } else {
            unexpected = true;
            dialog.reject();
        }
        return dialog.result();
    });
    FormMain.findChild<QPushButton*>(QStringLiteral("ButtonOpen"))->click();
    FormMain.findChild<QPushButton*>(QStringLiteral("ButtonEdit"))->click();

    if (unexpected || picture.isNull() || !picture.save(arguments.at(1))) {
        std::fputs("editor_screenshot: could not make the editor picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
