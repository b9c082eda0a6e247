#pragma once

#include "OrderEvaluation.h"
#include "OrderRank.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>

namespace bottles {

// What bottles-solve --order and the chart window's caption say about one order, in the same
// words. Each sentence comes without its end: the block prints one a line, the caption joins them
// with full stops.

// Its time against the best: "Время: 18, лучшее время: 13, порядок медленнее на 5", or for an
// order that reaches the best time "Время: 13, лучшее время: 13 - порядок лучший, ни один выбор
// не стоил времени".
std::string OrderTimeSentence(const TOrderEvaluation& evaluation);

// "Первое дорогое место: 1 (тип 2); лучшее время сохранили бы там типы: 3"; empty for an order
// that reaches the best time.
std::string FirstCostlySentence(const TOrderEvaluation& evaluation);

// The order's place among all distinct orders, the fastest first, a range where others tie with
// it, then how many are faster than it, as fast (itself included) and slower, every count in
// full: "По скорости среди всех различных порядков: место 2–3 из 6; быстрее этого: 1, так же
// быстрых (вместе с этим): 2, медленнее: 3".
std::string RankSentence(const TOrderRank& rank);

// Why an order of a task whose premise fails gets no evaluation: "Оценки порядка нет: ...".
std::string NoEvaluationSentence(TWrapPremise premise);

// The --order block of bottles-solve for an order of the task and its figures
// (EvaluateOrder): its time against the best, what each costly choice cost, the first costly
// position with the types that would have kept the best time, and its rank among all distinct
// orders; or one line on why there is none (sums that wrap). Lines end with a line break.
std::string OrderEvaluationText(const TTask& task, const TBottleArray& order,
                                const std::optional<TOrderEvaluation>& evaluation,
                                TWrapPremise premise);

} // namespace bottles
