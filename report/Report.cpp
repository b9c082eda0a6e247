#include "Report.h"

#include "Explain.h"
#include "ExplainText.h"
#include "GanttChart.h"
#include "Landscape.h"
#include "LandscapeText.h"
#include "Schedule.h"
#include "ScheduleTable.h"
#include "SequenceToText.h"
#include "WrapNotice.h"
#include "WrapPremise.h"

#include <algorithm>
#include <cstddef>

namespace bottles {

namespace {

// text right-aligned in width characters; the numbers are ASCII.
std::string Padded(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

} // namespace

std::string TaskText(const TTask& task) {
    std::string text = "Бутылки (" + std::to_string(task.Count()) + "):";
    if (task.Count() > 0) {
        text += ' ' + SequenceToText(task.bottles, task.Count());
    }
    text += '\n';

    std::size_t width = 1;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            width = std::max(width, std::to_string(task.times[conveyor][type]).size());
        }
    }
    // The row names take 12 columns ("Конвейер 1" and two blanks), each time two more than the
    // widest.
    text += "Тип         ";
    for (int type = 1; type <= BottleTypeCount; ++type) {
        text += Padded(std::to_string(type), width + 2);
    }
    text += '\n';
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        text += "Конвейер " + std::to_string(conveyor) + "  ";
        for (int type = 1; type <= BottleTypeCount; ++type) {
            text += Padded(std::to_string(task.times[conveyor][type]), width + 2);
        }
        text += '\n';
    }
    return text;
}

TReport ReportOf(const TTask& task, const TSearchResult& result,
                 const std::optional<TLandscape>& landscape) {
    const TWrapPremise premise = CheckWrapPremise(task);
    TReport report;
    report.task = TaskText(task);
    report.result = result.text + '\n';
    report.explanation = ExplanationText(task, Explain(task), premise);
    if (result.found) {
        const TSchedule schedule = ScheduleOf(task, result.bestOrder);
        report.schedule = ScheduleTableText(schedule);
        if (premise != TWrapPremise::Holds) {
            report.noPicture = "Рисунка нет: " + std::string(WrapNotice(premise)) + '\n';
        } else if (HasNegativeTime(task)) {
            report.noPicture = "Рисунка нет: в таблице есть отрицательное время\n";
        } else {
            report.picture = GanttChartSvg(schedule);
        }
    } else {
        report.schedule = std::string(NoScheduleText) + '\n';
        report.noPicture = "Рисунка нет: список бутылок пуст\n";
    }
    report.landscape = LandscapeText(task, landscape, premise);
    return report;
}

TReport ReportOf(const TTask& task, const TSearchResult& result) {
    return ReportOf(task, result, LandscapeOf(task));
}

} // namespace bottles
