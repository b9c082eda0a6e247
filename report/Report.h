#pragma once

#include "Landscape.h"
#include "SearchResult.h"
#include "Task.h"
#include "TaskTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// A block of the report's pages, in the order they go: a heading, lines of text, a table (its
// header lines start it again on every page it flows onto) or an SVG picture.
struct TReportBlock {
    enum class TKind { Heading, Text, Table, Picture };
    TKind kind = TKind::Text;
    std::vector<std::string> header; // a table's header lines
    std::vector<std::string> lines;  // the heading's one line, a text's lines, a table's rows
    std::string svg;                 // a picture
    bool keepWithNext = false;       // a picture that shares a page with the next one
};

// The order the window shows, when the user made it rather than the Solve. Its schedule goes above
// the best one's, strip by strip, each pair on one page.
struct TReportedOrder {
    std::string text;                  // bottles-solve --order's block for it
    std::vector<std::string> pictures; // its schedule, in stacked strips; empty when none
};

// Everything a printed or PDF report of one solved task holds, as text and SVG pictures, in
// the words bottles-solve uses. Every text ends with a line break.
struct TReport {
    std::string task;        // the bottle list and the time table
    std::string result;      // the result line, as bottles-solve prints it
    std::string explanation; // why no order beats the best one (bottles-solve --explain)
    std::string johnson;     // Johnson's rule applied to the task (--explain's end); may be empty
    std::string schedule;    // the best order's schedule table (bottles-solve --schedule)
    std::string landscape;   // how many orders reach each time (bottles-solve --landscape)
    std::string sensitivity; // how far each time may move (bottles-solve --sensitivity)
    std::string picture;     // the best order's schedule as SVG; empty when it cannot be drawn
    std::string noPicture;   // why there is no picture; empty when there is one
    // The best order's schedule as the pages draw it: in stacked strips for a long list, on the
    // shown order's time axis when there is one; empty when it cannot be drawn.
    std::vector<std::string> bestPictures;
    std::string landscapePicture; // the landscape's histogram, the shown order marked; may be empty
    std::optional<TReportedOrder> shown; // the order shown, when it is not the Solve's
    std::vector<TReportBlock> blocks;    // all of it, as the pages lay it out
};

// The report of task and the result of its search, with the landscape already worked out
// (LandscapeOf(task)), and the order shown in the window when the user made one (an order of the
// task's bottles in its first task.Count() slots; the best order itself counts as none).
TReport ReportOf(const TTask& task, const TSearchResult& result,
                 const std::optional<TLandscape>& landscape,
                 const std::optional<TBottleArray>& shownOrder);

// The same for the Solve's order.
TReport ReportOf(const TTask& task, const TSearchResult& result,
                 const std::optional<TLandscape>& landscape);

// The same, working out the landscape too, which at 99 bottles can take half a second.
TReport ReportOf(const TTask& task, const TSearchResult& result);

// What the report is of, its document title: "Отчёт: задание example.txt", or "Отчёт: задание
// без файла" for a task not read from a file.
std::string ReportTitleText(std::string_view taskFileName);
// Its subject: "Расписание бутылок на двух конвейерах, задание example.txt".
std::string ReportSubjectText(std::string_view taskFileName);
// The line at the top of every page: the title and the date, "Отчёт: задание example.txt,
// 18.12.2026 14:05".
std::string ReportHeadText(std::string_view taskFileName, std::string_view date);

// The bottle list and the time table as the report shows them:
//   Бутылки (3): 1 2 3
//   Тип           1  2  3
//   Конвейер 1    3  5  2
//   Конвейер 2    4  1  6
std::string TaskText(const TTask& task);

} // namespace bottles
