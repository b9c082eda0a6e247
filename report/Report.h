#pragma once

#include "Landscape.h"
#include "SearchResult.h"
#include "Task.h"

#include <optional>
#include <string>

namespace bottles {

// Everything a printed or PDF report of one solved task holds, as text and one SVG picture, in
// the words bottles-solve uses. Every text ends with a line break.
struct TReport {
    std::string task;        // the bottle list and the time table
    std::string result;      // the result line, as bottles-solve prints it
    std::string explanation; // why no order beats the best one (bottles-solve --explain)
    std::string schedule;    // the best order's schedule table (bottles-solve --schedule)
    std::string landscape;   // how many orders reach each time (bottles-solve --landscape)
    std::string picture;     // the best order's schedule as SVG; empty when it cannot be drawn
    std::string noPicture;   // why there is no picture; empty when there is one
};

// The report of task and the result of its search, with the landscape already worked out
// (LandscapeOf(task)).
TReport ReportOf(const TTask& task, const TSearchResult& result,
                 const std::optional<TLandscape>& landscape);

// The same, working out the landscape too, which at 99 bottles can take half a second.
TReport ReportOf(const TTask& task, const TSearchResult& result);

// The bottle list and the time table as the report shows them:
//   Бутылки (3): 1 2 3
//   Тип           1  2  3
//   Конвейер 1    3  5  2
//   Конвейер 2    4  1  6
std::string TaskText(const TTask& task);

} // namespace bottles
