// Writes the chart window's report of a task file as PDF, without a window, its best order found
// by the best-order walk, and the order the user made when one is given:
//   report_pdf TASK.txt REPORT.pdf [TYPE...]
// The pages are then looked at with pdftoppm (see README, Developers). Run it with
// QT_QPA_PLATFORM=offscreen.
#include "ReportPdf.h"

#include "BestOrderWalk.h"
#include "Landscape.h"
#include "Report.h"
#include "ULoad.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace bottles {

int Run(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    if (arguments.size() < 2) {
        std::fputs("usage: report_pdf TASK.txt REPORT.pdf [TYPE...]\n", stderr);
        return 64;
    }
    const std::string taskFile = QFile::encodeName(arguments.at(0)).toStdString();
    TTask task;
    if (!LoadTask(taskFile, task)) {
        std::fprintf(stderr, "report_pdf: %s is no task file\n", taskFile.c_str());
        return 1;
    }
    std::optional<TBottleArray> shown;
    if (arguments.size() > 2) {
        shown = TBottleArray{};
        for (int slot = 1; slot + 1 < arguments.size() && slot <= BottleSlots; ++slot) {
            (*shown)[slot] = arguments.at(slot + 1).toInt();
        }
    }
    const TReport report = ReportOf(task, RunBestOrderWalk(task), LandscapeOf(task), shown);
    const std::optional<QByteArray> pdf =
        ReportPdfBytes(report, ReportNamesOf(taskFile, QDateTime::currentDateTime(),
                                             QStringLiteral("report_pdf")));
    QFile out(arguments.at(1));
    if (!pdf || !out.open(QIODevice::WriteOnly) || out.write(*pdf) != pdf->size()) {
        std::fputs("report_pdf: the report was not written\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace bottles

int main(int argc, char* argv[]) {
    return bottles::Run(argc, argv);
}
