// The window as a user takes it through a task of 99 bottles, as a program of its own that
// ui_memory_limit_tests runs under an address-space limit: ui_memory_limit_window TASK opens the
// task, solves it (the question answered "Найти сразу"), opens the chart and waits for its page
// of all orders. It prints a line for every box it met ("box: " and its text), then the page's
// ("landscape: " and the note above the picture, "shown" for a picture without one, or the line
// that stands instead), and ends with 0 once the page is there.
#include "ChartWindow.h"
#include "DrawingThreads.h"
#include "HeapSetup.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace bottles {

namespace {

constexpr int LandscapeWaitMilliseconds = 60'000;

void PrintLine(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
}

TChartWindow* ChartWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* chart = qobject_cast<TChartWindow*>(window); chart != nullptr) {
            return chart;
        }
    }
    return nullptr;
}

int Run(const QString& task) {
    TWindowFixture window;
    window.Open(task);
    window.Script().AnswerQuestion(QStringLiteral("Найти сразу"));
    static_cast<void>(window.Solve());
    for (const TSeenBox& box : window.Script().Boxes()) {
        PrintLine(QStringLiteral("box: ") + box.text);
    }
    for (const QString& problem : window.Leftovers()) {
        PrintLine(QStringLiteral("problem: ") + problem);
    }
    QTest::mouseClick(&window.Button("ButtonChart"), Qt::LeftButton);
    TChartWindow* chart = ChartWindow();
    if (chart == nullptr) {
        PrintLine(QStringLiteral("landscape: no chart window"));
        return 1;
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
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: ui_memory_limit_window TASK\n", stderr);
        return 64;
    }
    return bottles::Run(arguments[1]);
}
