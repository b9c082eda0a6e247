// The chart window's report of examples/ninety-nine-bottles.txt with the file's order shown
// (13 slower than the best), from the solved task to the PDF's bytes: the report's texts and
// pictures (both orders' schedules in strips, the landscape's histogram) made, laid out on A4
// pages and written as PDF. The landscape is counted before, as the window has it by then.
// Goal: under 1 s. Runs offscreen.
#include "BestOrderWalk.h"
#include "ExampleTasks.h"
#include "Landscape.h"
#include "Report.h"
#include "ReportPdf.h"

#include <QDateTime>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <optional>
#include <stdexcept>

namespace bottles {

namespace {

void ReportPdf99(benchmark::State& state) {
    const TTask task = NinetyNineBottles();
    const TSearchResult result = RunBestOrderWalk(task);
    const std::optional<TLandscape> landscape = LandscapeOf(task);
    const TReportNames names = ReportNamesOf("ninety-nine-bottles.txt",
                                             QDateTime::currentDateTime(), QStringLiteral("bench"));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const TReport report = ReportOf(task, result, landscape, task.bottles);
        const std::optional<QByteArray> pdf = ReportPdfBytes(report, names);
        if (!pdf) {
            throw std::runtime_error("the report's PDF was not made");
        }
        bytes = pdf->size();
        benchmark::DoNotOptimize(pdf->constData());
    }
    state.counters["pdf_kb"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(ReportPdf99)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
