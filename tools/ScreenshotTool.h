#pragma once

// What the programs that take the screenshots in docs/ share: their start, their window coming
// up, and their stand-in for the user at the open dialog and at the window's commands.

#include "SearchResult.h"
#include "TaskData.h"
#include "UMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <cstdio>
#include <optional>

namespace bottles {

// The arguments after the program's name, as the program starts: no best time yet. Nothing,
// after the usage line on standard error, when there are not count of them. Needs the
// application object.
inline std::optional<QStringList> ToolArguments(const char* usage, int least, int most) {
    BestTime = NoTimeYet;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.size() < least || arguments.size() > most) {
        std::fputs(usage, stderr);
        return std::nullopt;
    }
    return arguments;
}

// Shows window and waits until it is exposed; false, said on standard error, when it does not
// come up.
inline bool ShowWindow(QWidget& window, const char* tool) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "%s: the window did not come up\n", tool);
        return false;
    }
    return true;
}

// The stand-in's answer at an open dialog: chooses path. False for any other dialog.
inline bool ChooseInOpenDialog(QDialog& dialog, const QString& path) {
    auto* open = qobject_cast<QFileDialog*>(&dialog);
    if (open == nullptr) {
        return false;
    }
    open->selectFile(path);
    dialog.accept(); // QFileDialog::accept, which takes the name as its OK button would
    return true;
}

// Clicks the window's button and handles its events until the command has ended (ended, such
// as TFormMain::OpenEnded).
template <typename Ended> void ClickAndWait(TFormMain& window, const char* button, Ended ended) {
    QSignalSpy end(&window, ended);
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    if (end.isEmpty()) {
        static_cast<void>(end.wait(60 * 60 * 1000));
    }
}

} // namespace bottles
