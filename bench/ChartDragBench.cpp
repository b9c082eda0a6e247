// A drag in the chart window at 99 bottles (examples/ninety-nine-bottles.txt), from the drop to
// the redrawn window: the order weighed against all orders, both pictures made anew, the window
// painted. Goal: under 50 ms. The tile at place 99 goes to place 1 and back, so that every drop
// changes the order. Runs offscreen.
#include "BestOrderWalk.h"
#include "ChartWindow.h"
#include "ExampleTasks.h"
#include "OrderTiles.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

namespace bottles {

namespace {

void DragAndDrop99(benchmark::State& state) {
    const TTask task = NinetyNineBottles();
    TChartWindow chart({}, nullptr);
    chart.ShowSolved({task, RunBestOrderWalk(task), "ninety-nine-bottles.txt"});
    chart.resize(1200, 520);
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart)) {
        throw std::runtime_error("the chart window did not come up");
    }
    auto* tiles = chart.findChild<TOrderTiles*>(QStringLiteral("OrderTiles"));
    if (tiles == nullptr) {
        throw std::logic_error("the chart window has no tiles");
    }
    int from = 99;
    int to = 1;
    for (auto _ : state) {
        const QPoint start = tiles->TileRect(from).center();
        const QPoint end = tiles->TileRect(to).center();
        QTest::mousePress(tiles, Qt::LeftButton, {}, start);
        QTest::mouseMove(tiles, (start + end) / 2);
        QTest::mouseMove(tiles, end);
        const auto dropped = std::chrono::steady_clock::now();
        QTest::mouseRelease(tiles, Qt::LeftButton, {}, end);
        chart.repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - dropped;
        state.SetIterationTime(took.count());
        std::swap(from, to);
    }
}
BENCHMARK(DragAndDrop99)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
