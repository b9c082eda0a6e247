#pragma once

#include "Explain.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>

namespace bottles {

// The --explain block of bottles-solve for a task and its explanation (Explain(task)): the
// critical bottle, the lower bound and whether the best time meets it, the worst order and the
// orders that tie with the best one; or one line on why there is none (an empty list, or sums
// that wrap). Lines end with a line break.
std::string ExplanationText(const TTask& task, const std::optional<TExplanation>& explanation,
                            TWrapPremise premise);

// Two parts of that block, for a task with bottles, each ending with a line break: the worst time
// ("Худшее время: 18, например у порядка 2 1 3; лучший порядок быстрее на 5"), and how many
// distinct orders reach the best time, then up to ten of them, one a line after two blanks.
std::string WorstTimeLine(const TTask& task, const TExplanation& explanation);
std::string OptimalOrdersLines(const TTask& task, const TExplanation& explanation);

} // namespace bottles
