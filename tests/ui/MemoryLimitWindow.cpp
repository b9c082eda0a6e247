// The window as a user takes it through a task of 99 bottles, as a program of its own that
// ui_memory_limit_tests runs under an address-space limit: ui_memory_limit_window TASK opens the
// task, solves it (the question answered "Найти сразу"), opens the chart and waits for its page
// of all orders; ui_memory_limit_window TASK KIB leaves the process KIB KiB more address space
// than it holds once solved before it opens the chart, so that the limit falls on the count or on
// the chart window itself. It prints a line for every box it met ("box: " and its text), then the
// page's ("landscape: " and the note above the picture, "shown" for a picture without one, or the
// line that stands instead; "not shown" where the chart window did not come up, after the error
// box that said why), and ends with 0 once the page is there or the error box was closed.
#include "ChartWindow.h"
#include "DrawingThreads.h"
#include "FontEngines.h"
#include "HeapSetup.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace bottles {

namespace {

constexpr int LandscapeWaitMilliseconds = 60'000;

void PrintLine(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
}

// The address space the process holds now, from the kernel's count (VmSize, in KiB).
std::uint64_t AddressSpaceBytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmSize:") {
            std::uint64_t kib = 0;
            status >> kib;
            return kib << 10U;
        }
    }
    return 0;
}

// Leaves the process roomBytes of address space beyond what it holds now.
bool LeaveRoom(std::uint64_t roomBytes) {
    const std::uint64_t held = AddressSpaceBytes();
    const rlimit limit{.rlim_cur = held + roomBytes, .rlim_max = held + roomBytes};
    return held > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
}

TChartWindow* ChartWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* chart = qobject_cast<TChartWindow*>(window); chart != nullptr) {
            return chart;
        }
    }
    return nullptr;
}

int Run(const QString& task, std::optional<std::uint64_t> chartRoom) {
    TWindowFixture window;
    window.Open(task);
    window.Script().AnswerQuestion(QStringLiteral("Найти сразу"));
    static_cast<void>(window.Solve());
    const auto printBoxes = [&window](std::size_t from) {
        const std::vector<TSeenBox>& boxes = window.Script().Boxes();
        for (std::size_t box = from; box < boxes.size(); ++box) {
            PrintLine(QStringLiteral("box: ") + boxes[box].text);
        }
        return boxes.size();
    };
    const std::size_t solveBoxes = printBoxes(0);
    if (chartRoom && !LeaveRoom(*chartRoom)) {
        PrintLine(QStringLiteral("landscape: no limit set"));
        return 1;
    }
    QTest::mouseClick(&window.Button("ButtonChart"), Qt::LeftButton);
    const bool boxAfterChart = printBoxes(solveBoxes) > solveBoxes;
    for (const QString& problem : window.Leftovers()) {
        PrintLine(QStringLiteral("problem: ") + problem);
    }
    TChartWindow* chart = ChartWindow();
    if (chart == nullptr || !chart->isVisible()) {
        PrintLine(boxAfterChart ? QStringLiteral("landscape: not shown")
                                : QStringLiteral("landscape: no chart window"));
        return boxAfterChart ? 0 : 1;
    }
    // The page as the user sees it, its picture drawn.
    chart->findChild<QTabWidget*>(QStringLiteral("ChartPages"))->setCurrentIndex(1);
    auto* note = chart->findChild<QLabel*>(QStringLiteral("LabelLandscapeNote"));
    auto* instead = chart->findChild<QLabel*>(QStringLiteral("LabelNoLandscape"));
    const QString counting = QStringLiteral("Все порядки считаются…");
    if (!QTest::qWaitFor([&] { return instead->text() != counting; }, LandscapeWaitMilliseconds)) {
        PrintLine(QStringLiteral("landscape: still counting"));
        return 1;
    }
    QApplication::processEvents();
    PrintLine(QStringLiteral("landscape: ") + (!instead->isHidden() ? instead->text()
                                               : !note->isHidden()  ? note->text()
                                                                    : QStringLiteral("shown")));
    return 0;
}

} // namespace

} // namespace bottles

int main(int argc, char* argv[]) {
    // As the program starts.
    bottles::SetUpHeapForLargeLogs();
    bottles::SetUpHeapForThreads();
    const QApplication application(argc, argv);
    bottles::StartDrawingThreads();
    bottles::LoadFontEngines();
    const QStringList arguments = QApplication::arguments();
    bool isNumber = true;
    const std::optional<std::uint64_t> chartRoom =
        arguments.size() == 3 ? std::optional(arguments[2].toULongLong(&isNumber) << 10U)
                              : std::nullopt;
    if (arguments.size() < 2 || arguments.size() > 3 || !isNumber) {
        std::fputs("usage: ui_memory_limit_window TASK [KIB]\n", stderr);
        return 64;
    }
    return bottles::Run(arguments[1], chartRoom);
}
