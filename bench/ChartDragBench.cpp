// A drag in the chart window at 99 bottles (examples/ninety-nine-bottles.txt), from the drop to
// the redrawn window: the order weighed against all orders, both pictures made anew, the window
// painted. Goal: under 50 ms. The tile at place 99 goes to place 1 and back, so that every drop
// changes the order. A move by a key (Ctrl+Right) and its undo (Ctrl+Z) the same, from the key
// press to the window painted with the new caption. Runs offscreen.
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

TOrderTiles& ShowChart(TChartWindow& chart) {
    const TTask task = NinetyNineBottles();
    chart.ShowSolved({task, RunBestOrderWalk(task), "ninety-nine-bottles.txt"});
    chart.resize(1200, 520);
    chart.show();
    if (!QTest::qWaitForWindowActive(&chart)) {
        throw std::runtime_error("the chart window did not come up");
    }
    auto* tiles = chart.findChild<TOrderTiles*>(QStringLiteral("OrderTiles"));
    if (tiles == nullptr) {
        throw std::logic_error("the chart window has no tiles");
    }
    return *tiles;
}

// Presses keys on the tiles and paints the window; the seconds it took.
double PressAndPaint(TChartWindow& chart, TOrderTiles& tiles, Qt::Key key,
                     Qt::KeyboardModifiers modifiers) {
    const auto pressed = std::chrono::steady_clock::now();
    QTest::keyClick(&tiles, key, modifiers);
    chart.repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
}

void DragAndDrop99(benchmark::State& state) {
    TChartWindow chart({}, nullptr);
    TOrderTiles* tiles = &ShowChart(chart);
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

// The tile at place 50 a place to the right, timed; its undo not. Undo99 the other way round.
void MoveAndUndo99(benchmark::State& state, bool timeTheUndo) {
    TChartWindow chart({}, nullptr);
    TOrderTiles& tiles = ShowChart(chart);
    tiles.setFocus();
    QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.TileRect(50).center());
    for (auto _ : state) {
        const double move = PressAndPaint(chart, tiles, Qt::Key_Right, Qt::ControlModifier);
        const double undo = PressAndPaint(chart, tiles, Qt::Key_Z, Qt::ControlModifier);
        state.SetIterationTime(timeTheUndo ? undo : move);
    }
    if (tiles.Selected() != 50) {
        throw std::logic_error("the undo did not put the tile back");
    }
}

void KeyMove99(benchmark::State& state) {
    MoveAndUndo99(state, false);
}
BENCHMARK(KeyMove99)->UseManualTime()->Unit(benchmark::kMillisecond);

void Undo99(benchmark::State& state) {
    MoveAndUndo99(state, true);
}
BENCHMARK(Undo99)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
