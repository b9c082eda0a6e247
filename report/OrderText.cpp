#include "OrderText.h"

#include "CountText.h"
#include "SequenceToText.h"
#include "WrapNotice.h"

namespace bottles {

namespace {

// "2, 3": the types in a list.
std::string TypeList(const std::vector<int>& types) {
    std::string text;
    for (const int type : types) {
        text += (text.empty() ? "" : ", ") + std::to_string(type);
    }
    return text;
}

// A line per position whose choice raised the best time still within reach.
std::string CostLines(const TOrderEvaluation& evaluation, const TBottleArray& order) {
    std::string text = "Чего стоил выбор (лучшее время, которого ещё можно достичь после "
                       "места, и на сколько оно выросло):\n";
    std::int64_t before = evaluation.bestTime;
    for (std::size_t at = 0; at < evaluation.reachable.size(); ++at) {
        const std::int64_t reachable = evaluation.reachable[at];
        if (reachable > before) {
            const int position = static_cast<int>(at) + 1;
            text += "  место " + std::to_string(position) + " (тип " +
                    std::to_string(order[position]) + "): " + std::to_string(reachable) + ", +" +
                    std::to_string(reachable - before) + "\n";
        }
        before = reachable;
    }
    return text;
}

} // namespace

std::string OrderEvaluationText(const TTask& task, const TBottleArray& order,
                                const std::optional<TOrderEvaluation>& evaluation,
                                TWrapPremise premise) {
    if (!evaluation) {
        return "Оценки порядка нет: " + std::string(WrapNotice(premise)) + "\n";
    }
    std::string text = "Оценка порядка " + SequenceToText(order, task.Count()) + ":\n";
    text += "Время: " + std::to_string(evaluation->time) +
            ", лучшее время: " + std::to_string(evaluation->bestTime);
    if (evaluation->firstCostlyPosition == 0) {
        text += " - порядок лучший, ни один выбор не стоил времени\n";
    } else {
        text += ", порядок медленнее на " + std::to_string(evaluation->gap) + "\n";
        text += CostLines(*evaluation, order);
        text += "Первое дорогое место: " + std::to_string(evaluation->firstCostlyPosition) +
                " (тип " + std::to_string(evaluation->costlyType) +
                "); лучшее время сохранили бы там типы: " + TypeList(evaluation->betterTypes) +
                "\n";
    }
    const TOrderRank& rank = evaluation->rank;
    text += "Порядков быстрее: " + GroupedDigits(rank.faster) +
            ", так же быстрых: " + GroupedDigits(rank.tied) +
            " (вместе с этим), медленнее: " + GroupedDigits(rank.slower) +
            "; всего различных порядков: " + GroupedDigits(rank.faster + rank.tied + rank.slower) +
            "\n";
    return text;
}

} // namespace bottles
