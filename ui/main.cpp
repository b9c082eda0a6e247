#include "HeapSetup.h"
#include "TaskData.h"
#include "UMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    SetUpHeapForLargeLogs();
    BestTime = NoTimeYet;
    // Qt takes its own platform options from the command line; the program reads nothing else.
    const QApplication application(argc, argv);
    TFormMain FormMain;
    FormMain.show();
    return QApplication::exec();
}
