// Saves a picture of the chart window for a task file, its best order found by the best-order
// walk as a Solve answered at once finds it:
//   chart_screenshot [--drag FROM TO] [--landscape | --page N] TASK.txt PICTURE.png [WIDTHxHEIGHT]
// With --drag the bottle tile at place FROM is first dragged to place TO, as the user would with
// the mouse, and the moved tile stays selected; with --landscape the picture shows the page of
// all orders, with --page N the page at N (0 the schedule, 1 all orders, 2 Johnson's rule, 3 how
// far each time may move). Without a size the window
// takes the size it gives itself. Run it with QT_QPA_PLATFORM=offscreen, or under xvfb-run.
#include "BestOrderWalk.h"
#include "ChartWindow.h"
#include "EInOutError.h"
#include "LandscapePage.h"
#include "OrderTiles.h"
#include "ScreenshotTool.h"
#include "ULoad.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace bottles {

namespace {

constexpr const char* Usage =
    "usage: chart_screenshot [--drag FROM TO] [--landscape | --page N] TASK.txt PICTURE.png "
    "[WIDTHxHEIGHT]\n";

// Drags the tile at place from onto place to, in steps, as a hand would.
bool DragTile(TChartWindow& chart, int from, int to) {
    auto* tiles = chart.findChild<TOrderTiles*>(QStringLiteral("OrderTiles"));
    const int count = tiles == nullptr ? 0 : static_cast<int>(tiles->Order().size());
    if (from < 1 || from > count || to < 1 || to > count) {
        return false;
    }
    const QPoint start = tiles->TileRect(from).center();
    const QPoint end = tiles->TileRect(to).center();
    QTest::mousePress(tiles, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(tiles, start + (end - start) * step / 4);
    }
    QTest::mouseRelease(tiles, Qt::LeftButton, {}, end);
    return true;
}

} // namespace

int Run(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    std::optional<QStringList> given = ToolArguments(Usage, 2, 8);
    if (!given) {
        return 64;
    }
    QStringList& arguments = *given;
    int dragFrom = 0;
    int dragTo = 0;
    if (arguments.size() > 2 && arguments.at(0) == QStringLiteral("--drag")) {
        dragFrom = arguments.at(1).toInt();
        dragTo = arguments.at(2).toInt();
        arguments.remove(0, 3);
    }
    int page = 0;
    if (!arguments.empty() && arguments.at(0) == QStringLiteral("--landscape")) {
        page = 1;
        arguments.remove(0);
    } else if (arguments.size() > 1 && arguments.at(0) == QStringLiteral("--page")) {
        page = arguments.at(1).toInt();
        arguments.remove(0, 2);
    }
    const bool landscape = page == 1;
    const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch size =
        arguments.size() > 2 ? sizePattern.match(arguments.at(2)) : QRegularExpressionMatch();
    if (arguments.size() < 2 || arguments.size() > 3 ||
        (arguments.size() == 3 && !size.hasMatch())) {
        std::fputs(Usage, stderr);
        return 64;
    }

    const std::string taskFile = QFile::encodeName(arguments.at(0)).toStdString();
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
    if (!ShowWindow(chart, "chart_screenshot")) {
        return 1;
    }
    if (dragFrom != 0 && !DragTile(chart, dragFrom, dragTo)) {
        std::fputs("chart_screenshot: no such tile to drag\n", stderr);
        return 64;
    }
    if (auto* pages = chart.findChild<QTabWidget*>(QStringLiteral("ChartPages"))) {
        pages->setCurrentIndex(page);
    }
    if (landscape) {
        // The count of all orders, on a thread of its own since the window showed the Solve.
        auto* counting = chart.findChild<TLandscapePage*>();
        if (counting != nullptr && counting->Counting()) {
            QSignalSpy counted(counting, &TLandscapePage::Counted);
            static_cast<void>(counted.wait(60 * 1000));
        }
    }
    QApplication::processEvents();
    if (!chart.grab().save(arguments.at(1))) {
        std::fputs("chart_screenshot: could not make the picture\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
