#include "HeapSetup.h"
#include "TaskData.h"
#include "UMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    bottles::SetUpHeapForLargeLogs();
    bottles::BestTime = bottles::NoTimeYet;
    // Qt takes its own platform options from the command line; the program reads nothing else.
    const QApplication application(argc, argv);
    // The icon the menu entry names, once the program is installed.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("bottles")));
    bottles::TFormMain FormMain;
    FormMain.show();
    return QApplication::exec();
}
