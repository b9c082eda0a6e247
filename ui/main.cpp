#include "ApplicationIcon.h"
#include "HeapSetup.h"
#include "TaskData.h"
#include "UMain.h"
#include "VersionOption.h"

#include <QApplication>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    if (bottles::AsksForVersion(std::vector<std::string_view>(argv + 1, argv + argc))) {
        return bottles::PrintWindowVersion();
    }
    bottles::SetUpHeapForLargeLogs();
    bottles::BestTime = bottles::NoTimeYet;
    // Qt takes its own platform options from the command line and leaves the rest, which the
    // window does not read yet: an argument it does not know changes nothing.
    const QApplication application(argc, argv);
    // For the main window and the chart window alike.
    QApplication::setWindowIcon(bottles::ApplicationIcon());
    bottles::TFormMain FormMain;
    FormMain.show();
    return QApplication::exec();
}
