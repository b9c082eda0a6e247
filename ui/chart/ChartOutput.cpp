/*
 * Carries out saving and printing for the chart window. A picture is written at once from the
 * shown order; a report goes through WhenReported, which either uses it immediately or stores the
 * work in pending_ until Counted runs it or Forget drops it. pending_ and waiting_ are set and
 * cleared together. Ended comes from Save or Print when nothing waits, otherwise from Counted or
 * Forget, so a waiting command announces its end later.
 */
#include "ChartOutput.h"

#include "ApplicationTitle.h"
#include "ChosenFile.h"
#include "LandscapePage.h"
#include "NotWritten.h"
#include "PictureFile.h"
#include "ReplaceFile.h"
#include "Report.h"
#include "ReportPdf.h"
#include "ReportPrint.h"
#include "RunCommand.h"
#include "SaveDialog.h"
#include "ShownOrder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace bottles {

TChartOutput::TChartOutput(QWidget& window, const TSolvedTask& solved, const TShownOrder& order,
                           TLandscapePage& landscape, TTaskFiles taskFiles)
    : QObject(&window), window_(window), solved_(solved), order_(order), landscape_(landscape),
      taskFiles_(std::move(taskFiles)),
      SD(new TSaveDialog(&window, {{QStringLiteral("Рисунок SVG (*.svg)"), QStringLiteral("svg")},
                                   {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("png")},
                                   {QStringLiteral("Отчёт PDF (*.pdf)"), QStringLiteral("pdf")}})) {
    SD->setObjectName(QStringLiteral("SD"));
    connect(&landscape_, &TLandscapePage::Counted, this, &TChartOutput::Counted);
}

void TChartOutput::Save() {
    // Stays false unless StartSave stores a report, so a cancelled dialog or a written picture
    // ends the command here.
    bool waits = false;
    RunCommand([this, &waits] { waits = StartSave(); });
    if (!waits) {
        emit Ended();
    }
}

void TChartOutput::Print() {
    bool waits = false;
    RunCommand([this, &waits] {
        waits = WhenReported([this](const TReport& report) {
            if (!PrintReport(report, Names(), &window_)) {
                throw std::runtime_error("Отчёт не напечатан: принтер не принимает страницы");
            }
        });
    });
    if (!waits) {
        emit Ended();
    }
}

void TChartOutput::Forget() {
    // Only a waiting report still owes its Ended; without one, a signal here would announce the
    // end of nothing.
    if (pending_) {
        pending_ = nullptr;
        waiting_.reset();
        emit Ended();
    }
}

bool TChartOutput::StartSave() {
    if (!SD->Execute(SuggestedName())) {
        return false;
    }
    const QString fileName = SD->FileName();
    const TPictureFormat format = PictureFormatFor(fileName);
    // A picture needs just the shown order, so it does not wait for the count as the PDF does.
    if (format != TPictureFormat::Pdf) {
        Write(fileName, PictureFileBytes(order_.Picture(), format));
        return false;
    }
    return WhenReported([this, fileName](const TReport& report) {
        Write(fileName, ReportPdfBytes(report, Names()));
    });
}

// At once when the count of all orders has ended; else once it has (Counted).
bool TChartOutput::WhenReported(std::function<void(const TReport&)> use) {
    if (!landscape_.Counting()) {
        use(ReportOf(solved_.task, solved_.result, landscape_.Landscape(), order_.OrderSlots()));
        return false;
    }
    waiting_ = std::make_unique<TBusyRun>();
    pending_ = std::move(use);
    return true;
}

void TChartOutput::Counted() {
    // A count can end with no report waiting for it.
    if (!pending_) {
        return;
    }
    // Emptied before use, so that a Counted or Forget arriving while the report is written finds
    // nothing pending and cannot run or end it twice.
    const std::function<void(const TReport&)> use = std::exchange(pending_, nullptr);
    // The busy state ends before the report is used, so that boxes shown from there can take
    // input.
    waiting_.reset();
    RunCommand([this, &use] {
        use(ReportOf(solved_.task, solved_.result, landscape_.Landscape(), order_.OrderSlots()));
    });
    emit Ended();
}

TReportNames TChartOutput::Names() const {
    // The time is read when the report is made, after any wait, not when the command was given.
    return ReportNamesOf(solved_.taskFile, QDateTime::currentDateTime(), ApplicationTitle());
}

// The first time, a name beside the task file.
QString TChartOutput::SuggestedName() const {
    if (solved_.taskFile.empty()) {
        return {};
    }
    // "/data/a.txt" suggests "/data/расписание.svg"; a bare "a.txt" has the path "." and suggests
    // "./расписание.svg".
    const QString taskFolder =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(solved_.taskFile))).path();
    return taskFolder.isEmpty() ? QString() : taskFolder + QStringLiteral("/расписание.svg");
}

void TChartOutput::Write(const QString& fileName, const std::optional<QByteArray>& bytes) const {
    const QString what = QStringLiteral("Рисунок не записан");
    if (!bytes) {
        throw NotWritten(what, fileName, "рисунок не удалось построить");
    }
    // Asked for at the moment of writing, since the files in use may have changed during a wait.
    // An unset function counts as no further files.
    std::vector<std::string> taskFiles = taskFiles_ ? taskFiles_() : std::vector<std::string>{};
    taskFiles.push_back(solved_.taskFile);
    if (const auto failure = ReplaceFile(
            FileSystemName(fileName),
            std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
            taskFiles)) {
        throw NotWritten(what, fileName, *failure);
    }
}

} // namespace bottles
