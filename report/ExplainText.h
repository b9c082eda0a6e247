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

} // namespace bottles
