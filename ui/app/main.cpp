#include "ApplicationIcon.h"
#include "DrawingThreads.h"
#include "FontEngines.h"
#include "HeapSetup.h"
#include "QtTranslation.h"
#include "StandardOutput.h"
#include "TaskData.h"
#include "UMain.h"
#include "VersionOption.h"
#include "WindowArguments.h"
#include "WindowStart.h"

#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    // Answered before the window starts, so that they need no display.
    const std::vector<std::string_view> allArguments(argv + 1, argv + argc);
    if (bottles::AsksForHelp(allArguments)) {
        return bottles::PrintToStandardOutput(bottles::WindowHelpText());
    }
    if (bottles::AsksForVersion(allArguments)) {
        return bottles::PrintWindowVersion();
    }
    // So is a command line that is wrong whatever Qt takes of it.
    if (const bottles::TWindowArguments early =
            bottles::ReadWindowArguments(bottles::WithoutQtOptions(allArguments));
        !early.error.empty()) {
        std::fputs(bottles::WindowUsageErrorText(early.error).c_str(), stderr);
        return bottles::WrongCommandLineStatus;
    }
    bottles::SetUpHeapForLargeLogs();
    bottles::SetUpHeapForThreads();
    bottles::BestTime = bottles::NoTimeYet;
    // Qt takes its own platform options out of argc and argv; what it leaves is the window's.
    const QApplication application(argc, argv);
    bottles::StartDrawingThreads();
    bottles::LoadFontEngines();
    const bottles::TWindowArguments arguments =
        bottles::ReadWindowArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!arguments.error.empty()) {
        std::fputs(bottles::WindowUsageErrorText(arguments.error).c_str(), stderr);
        return bottles::WrongCommandLineStatus;
    }
    const auto qtTranslation = bottles::InstallQtTranslation();
    // For the main window and the chart window alike; the desktop matches the windows to the
    // menu entry by this name (the entry's StartupWMClass too).
    QApplication::setWindowIcon(bottles::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.bottles"));
    bottles::TFormMain FormMain;
    bottles::ShowWindowWithTask(FormMain, arguments.taskFile);
    return QApplication::exec();
}
