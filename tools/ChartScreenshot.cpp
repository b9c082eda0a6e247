// Saves a picture of the chart window for a task file, its best order found by the best-order
// walk as a Solve answered at once finds it: chart_screenshot TASK.txt PICTURE.png [WIDTHxHEIGHT].
// Without a size the window takes the size it gives itself. Run it with QT_QPA_PLATFORM=offscreen,
// or under xvfb-run.
#include "BestOrderWalk.h"
#include "ChartWindow.h"
#include "EInOutError.h"
#include "TaskData.h"
#include "ULoad.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    BestTime = NoTimeYet;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch size =
        arguments.size() > 3 ? sizePattern.match(arguments.at(3)) : QRegularExpressionMatch();
    if (arguments.size() < 3 || arguments.size() > 4 ||
        (arguments.size() == 4 && !size.hasMatch())) {
        std::fputs("usage: chart_screenshot TASK.txt PICTURE.png [WIDTHxHEIGHT]\n", stderr);
        return 64;
    }

    const std::string taskFile = QFile::encodeName(arguments.at(1)).toStdString();
    TTask task;
    try {
        if (!LoadTask(taskFile, task)) {
            std::fputs("chart_screenshot: the task file has no time table\n", stderr);
            return 1;
        }
    } catch (const EInOutError& error) {
        std::fprintf(stderr, "chart_screenshot: %s\n", error.what());
        return 1;
    }
    if (task.bottleCount == 0 || !SumsCannotWrap(task)) {
        std::fputs("chart_screenshot: the walk cannot answer this task\n", stderr);
        return 1;
    }

    TChartWindow chart({}, nullptr);
    chart.ShowSolved({task, RunBestOrderWalk(task), taskFile});
    if (size.hasMatch()) {
        chart.resize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart)) {
        std::fputs("chart_screenshot: the window did not come up\n", stderr);
        return 1;
    }
    QApplication::processEvents();
    if (!chart.grab().save(arguments.at(2))) {
        std::fputs("chart_screenshot: could not make the picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
