#pragma once

#include "Explain.h"
#include "SolvedTask.h"

#include <QString>
#include <optional>

namespace bottles {

// The line above the schedule picture: the best time and why no order beats it. When the best
// time meets the lower bound, which conveyor never stands idle; when it does not, Johnson's rule,
// which orders the bottles best. For a task whose sums may not fit in 32 bits there is no bound
// to give, and the line says so.
QString ChartCaption(const TSolvedTask& solved);
// The same with the task's explanation (Explain(solved.task)) worked out already.
QString ChartCaption(const TSolvedTask& solved, const std::optional<TExplanation>& explanation);

// Why the schedule of the task cannot be drawn, or an empty string when it can: the picture
// needs times that run forward and sums that do not wrap, as bottles-solve --gantt does.
QString WhyNoChart(const TTask& task);

} // namespace bottles
