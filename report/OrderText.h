#pragma once

#include "OrderEvaluation.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>

namespace bottles {

// The --order block of bottles-solve for an order of the task and its figures
// (EvaluateOrder): its time against the best, what each costly choice cost, the first costly
// position with the types that would have kept the best time, and its rank among all distinct
// orders; or one line on why there is none (sums that wrap). Lines end with a line break.
std::string OrderEvaluationText(const TTask& task, const TBottleArray& order,
                                const std::optional<TOrderEvaluation>& evaluation,
                                TWrapPremise premise);

} // namespace bottles
