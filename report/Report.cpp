/*
 * Assembles the whole report of a task: first each text and picture as a field of TReport, then
 * the same content as a list of page blocks. The four-argument ReportOf does the work, and the
 * shorter forms supply a missing landscape or shown order and pass on to it. One wrap premise,
 * checked at the start, decides which pictures are drawn and is handed to the text functions that
 * may have to explain a gap. BlocksOf reads the finished fields, so it has to run last.
 */
#include "Report.h"

#include "Explain.h"
#include "ExplainText.h"
#include "GanttChart.h"
#include "JohnsonText.h"
#include "Landscape.h"
#include "LandscapeChart.h"
#include "LandscapeText.h"
#include "OrderEvaluation.h"
#include "OrderText.h"
#include "Schedule.h"
#include "ScheduleTable.h"
#include "Sensitivity.h"
#include "SensitivityText.h"
#include "SequenceToText.h"
#include "WrapNotice.h"
#include "WrapPremise.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace bottles {

namespace {

// text right-aligned in width characters; the numbers are ASCII.
std::string Padded(const std::string& text, std::size_t width) {
    // The sizes are unsigned, so the comparison keeps a text wider than the column from turning
    // the difference into a huge count; such a text comes out unpadded.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

} // namespace

std::string TaskText(const TTask& task) {
    std::string text = "Бутылки (" + std::to_string(task.Count()) + "):";
    if (task.Count() > 0) {
        text += ' ' + SequenceToText(task.bottles, task.Count());
    }
    text += '\n';

    // One width serves the whole table, so the columns line up on both conveyors. A minus sign
    // counts as a character: with -12 as the longest time the width is 3 and each column takes 5.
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

namespace {

TReportBlock Block(TReportBlock::TKind kind, std::vector<std::string> lines,
                   std::vector<std::string> header = {}, std::string svg = {}) {
    TReportBlock block;
    block.kind = kind;
    block.lines = std::move(lines);
    block.header = std::move(header);
    block.svg = std::move(svg);
    return block;
}

TReportBlock Heading(std::string text) {
    return Block(TReportBlock::TKind::Heading, {std::move(text)});
}

TReportBlock Picture(std::string svg) {
    return Block(TReportBlock::TKind::Picture, {}, {}, std::move(svg));
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        // Without a further line break find gives npos, which min turns into the text's end; from
        // then passes the end and the loop stops. A final line break therefore adds no empty line,
        // while an empty line in the middle is kept.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

void AddText(std::vector<TReportBlock>& blocks, const std::string& text) {
    // An empty text, such as a johnson field with nothing to say, leaves no block on the page.
    if (!text.empty()) {
        blocks.push_back(Block(TReportBlock::TKind::Text, LinesOf(text)));
    }
}

// A table's row starts with blanks, then a digit; the lines before the first row are its
// header, the lines after the last one a text under it. A text without rows stays a text.
void AddTable(std::vector<TReportBlock>& blocks, const std::string& text) {
    const std::vector<std::string> lines = LinesOf(text);
    // The leading blank is required, so a line that begins directly with a digit is not a row. A
    // header line such as the indented column names fails on its first non-blank byte, which is
    // part of a Cyrillic letter and no digit.
    const auto isRow = [](const std::string& line) {
        const std::size_t first = line.find_first_not_of(' ');
        return first != 0 && first != std::string::npos && line[first] >= '0' && line[first] <= '9';
    };
    const auto first = std::find_if(lines.begin(), lines.end(), isRow);
    if (first == lines.end()) {
        AddText(blocks, text);
        return;
    }
    // Only the first unbroken run of rows becomes the table. In the schedule table it ends at the
    // completion time, and that line and the load lines go into the text block below.
    const auto end = std::find_if_not(first, lines.end(), isRow);
    blocks.push_back(Block(TReportBlock::TKind::Table, {first, end}, {lines.begin(), first}));
    if (end != lines.end()) {
        blocks.push_back(Block(TReportBlock::TKind::Text, {end, lines.end()}));
    }
}

void AddPictures(std::vector<TReportBlock>& blocks, const std::vector<std::string>& pictures,
                 const std::string& noPicture) {
    for (const std::string& picture : pictures) {
        blocks.push_back(Picture(picture));
    }
    if (pictures.empty()) {
        AddText(blocks, noPicture);
    }
}

// Each strip of the shown order's schedule above the best one's strip of the same stretch of
// time, kept on one page with it.
void AddPairs(std::vector<TReportBlock>& blocks, const std::vector<std::string>& shown,
              const std::vector<std::string>& best, const std::string& noPicture) {
    // The lists may differ in length, so the loop runs to the longer one. With 3 shown strips and
    // 2 best ones the blocks go shown, best, shown, best, shown, and the last is not tied to a
    // next block, since no partner follows it.
    for (std::size_t strip = 0; strip < std::max(shown.size(), best.size()); ++strip) {
        if (strip < shown.size()) {
            blocks.push_back(Picture(shown[strip]));
            blocks.back().keepWithNext = strip < best.size();
        }
        if (strip < best.size()) {
            blocks.push_back(Picture(best[strip]));
        }
    }
    if (shown.empty() && best.empty()) {
        AddText(blocks, noPicture);
    }
}

std::vector<TReportBlock> BlocksOf(const TReport& report) {
    std::vector<TReportBlock> blocks;
    blocks.push_back(Heading("Задача"));
    AddText(blocks, report.task);
    blocks.push_back(Heading("Результат"));
    AddText(blocks, report.result);
    AddText(blocks, report.explanation);
    AddText(blocks, report.johnson);
    // With a shown order the best order's strips are already used up in the pairs, so the last
    // heading of this branch stands directly over the schedule table. Otherwise the strips come
    // between that heading and the table.
    if (report.shown) {
        blocks.push_back(Heading("Показанный порядок"));
        AddText(blocks, report.shown->text);
        blocks.push_back(Heading("Расписания показанного и лучшего порядков"));
        AddPairs(blocks, report.shown->pictures, report.bestPictures, report.noPicture);
        blocks.push_back(Heading("Расписание лучшего порядка"));
    } else {
        blocks.push_back(Heading("Расписание лучшего порядка"));
        AddPictures(blocks, report.bestPictures, report.noPicture);
    }
    AddTable(blocks, report.schedule);
    blocks.push_back(Heading("Все порядки"));
    if (!report.landscapePicture.empty()) {
        blocks.push_back(Picture(report.landscapePicture));
    }
    AddTable(blocks, report.landscape);
    blocks.push_back(Heading("Насколько можно менять времена"));
    AddTable(blocks, report.sensitivity);
    return blocks;
}

// Whether the first count slots of two orders hold the same types.
bool SameOrder(const TBottleArray& one, const TBottleArray& other, int count) {
    // Slots count from 1, and what lies beyond count is ignored, so leftovers there cannot make
    // equal orders look different.
    for (int slot = 1; slot <= count; ++slot) {
        if (one[slot] != other[slot]) {
            return false;
        }
    }
    return true;
}

// The schedules' pictures, the shown order's above the best one's, both on the later of the
// two times as the axis's end, so that the gap shows.
void AddPictures(TReport& report, const TTask& task, const TSearchResult& result,
                 const std::optional<TOrderEvaluation>& shown) {
    // Called only when the search found an order, the premise holds and no time is negative; the
    // caller tests all three first.
    const TSchedule best = ScheduleOf(task, result.bestOrder);
    report.picture = GanttChartSvg(best);
    // With a best time of 13 and a shown one of 18 both sets of strips run to 18, so equal
    // stretches of time sit under each other. Without a shown order the axis ends at the best
    // completion time.
    const std::int64_t axisEnd =
        std::max<std::int64_t>(best.completionTime, shown ? shown->time : 0);
    report.bestPictures = GanttChartStrips(best, std::nullopt, axisEnd);
    // Both are needed: report.shown is the place for the pictures, and shown holds the schedule
    // they are drawn from.
    if (report.shown && shown) {
        report.shown->pictures =
            GanttChartStrips(shown->schedule,
                             TChosenOrderMarks{.costlyPosition = shown->firstCostlyPosition,
                                               .bestTime = shown->bestTime},
                             axisEnd);
    }
}

} // namespace

TReport ReportOf(const TTask& task, const TSearchResult& result,
                 const std::optional<TLandscape>& landscape,
                 const std::optional<TBottleArray>& shownOrder) {
    const TWrapPremise premise = CheckWrapPremise(task);
    const std::optional<TExplanation> explanation = Explain(task);
    TReport report;
    report.task = TaskText(task);
    report.result = result.text + '\n';
    report.explanation = ExplanationText(task, explanation, premise);
    report.johnson = JohnsonText(task, explanation);
    std::optional<TOrderEvaluation> shown;
    // The found test comes first because bestOrder is compared next. An order equal to the best
    // one leaves shown empty, and the report then takes its plain form without pairs or a mark.
    if (result.found && shownOrder && !SameOrder(*shownOrder, result.bestOrder, task.Count())) {
        shown = EvaluateOrder(task, *shownOrder);
        // The text is stored even when the evaluation came back empty, since it then says why. The
        // pictures start empty and are filled in by AddPictures further down.
        report.shown = TReportedOrder{OrderEvaluationText(task, *shownOrder, shown, premise), {}};
    }
    if (result.found) {
        report.schedule = ScheduleTableText(ScheduleOf(task, result.bestOrder));
        // The schedule table is written in all three cases; only the picture depends on them. Each
        // case that draws nothing sets noPicture, which BlocksOf prints in the picture's place.
        if (premise != TWrapPremise::Holds) {
            report.noPicture = "Рисунка нет: " + std::string(WrapNotice(premise)) + '\n';
        } else if (HasNegativeTime(task)) {
            report.noPicture = "Рисунка нет: в таблице есть отрицательное время\n";
        } else {
            AddPictures(report, task, result, shown);
        }
    } else {
        // Without a found order the schedule field still gets a line, so its heading in the blocks
        // is not left bare.
        report.schedule = std::string(NoScheduleText) + '\n';
        report.noPicture = "Рисунка нет: список бутылок пуст\n";
    }
    report.landscape = LandscapeText(task, landscape, premise);
    if (landscape && premise == TWrapPremise::Holds && result.found) {
        // The time to mark is passed only when a different order was evaluated; otherwise the
        // histogram is drawn without one.
        report.landscapePicture =
            LandscapeChartSvg(*landscape, shown ? std::optional(shown->time) : std::nullopt);
    }
    report.sensitivity = SensitivityText(task, SensitivityOf(task), premise);
    // The blocks are copies of the fields as they stand now, so a field changed after this call
    // would not reach the pages.
    report.blocks = BlocksOf(report);
    return report;
}

TReport ReportOf(const TTask& task, const TSearchResult& result,
                 const std::optional<TLandscape>& landscape) {
    return ReportOf(task, result, landscape, std::nullopt);
}

TReport ReportOf(const TTask& task, const TSearchResult& result) {
    // The landscape is computed on this call and not kept, so a caller that already has it should
    // use a longer form.
    return ReportOf(task, result, LandscapeOf(task));
}

namespace {

std::string TaskFileWords(std::string_view taskFileName) {
    // Both branches must give the same type, hence the explicit string in the first.
    return taskFileName.empty() ? std::string("задание без файла")
                                : "задание " + std::string(taskFileName);
}

} // namespace

std::string ReportTitleText(std::string_view taskFileName) {
    return "Отчёт: " + TaskFileWords(taskFileName);
}

std::string ReportSubjectText(std::string_view taskFileName) {
    return "Расписание бутылок на двух конвейерах, " + TaskFileWords(taskFileName);
}

std::string ReportHeadText(std::string_view taskFileName, std::string_view date) {
    return ReportTitleText(taskFileName) + ", " + std::string(date);
}

} // namespace bottles
