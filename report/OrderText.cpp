/*
 * Puts the figures of one evaluated order into Russian sentences and joins them into a block. The
 * sentence functions return text without a line break, and OrderEvaluationText adds the breaks.
 * They share one convention: firstCostlyPosition is 0 when no choice cost time, and the costly
 * lines and sentence are then left out.
 */
#include "OrderText.h"

#include "CountText.h"
#include "SequenceToText.h"
#include "WrapNotice.h"

#include <cstddef>
#include <vector>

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
    // The baseline starts at the best time and then follows each reachable time, so an increase is
    // charged to the position that caused it. With a best time of 13 and reachable times 13, 15,
    // 18, 18, position 2 gets +2, position 3 gets +3, and positions 1 and 4 get no line.
    std::int64_t before = evaluation.bestTime;
    for (std::size_t at = 0; at < evaluation.reachable.size(); ++at) {
        const std::int64_t reachable = evaluation.reachable[at];
        if (reachable > before) {
            // reachable counts from 0 but the order's slots count from 1, so entry 0 belongs to
            // slot 1.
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

std::string OrderTimeSentence(const TOrderEvaluation& evaluation) {
    std::string text = "Время: " + std::to_string(evaluation.time) +
                       ", лучшее время: " + std::to_string(evaluation.bestTime);
    if (evaluation.firstCostlyPosition == 0) {
        return text + " - порядок лучший, ни один выбор не стоил времени";
    }
    return text + ", порядок медленнее на " + std::to_string(evaluation.gap);
}

std::string FirstCostlySentence(const TOrderEvaluation& evaluation) {
    if (evaluation.firstCostlyPosition == 0) {
        return {};
    }
    return "Первое дорогое место: " + std::to_string(evaluation.firstCostlyPosition) + " (тип " +
           std::to_string(evaluation.costlyType) +
           "); лучшее время сохранили бы там типы: " + TypeList(evaluation.betterTypes);
}

std::string RankSentence(const TOrderRank& rank) {
    const TBigCount first = rank.faster + 1;
    // tied includes the order itself, so with 1 faster and 2 tied the range is 2 to 3, and with 1
    // tied both ends meet and a single place is printed.
    const TBigCount last = rank.faster + rank.tied;
    std::string text = "По скорости среди всех различных порядков: место " + GroupedDigits(first);
    if (last != first) {
        text += "–" + GroupedDigits(last);
    }
    return text + " из " + GroupedDigits(rank.faster + rank.tied + rank.slower) +
           "; быстрее этого: " + GroupedDigits(rank.faster) +
           ", так же быстрых (вместе с этим): " + GroupedDigits(rank.tied) +
           ", медленнее: " + GroupedDigits(rank.slower);
}

std::string NoEvaluationSentence(TWrapPremise premise) {
    return "Оценки порядка нет: " + std::string(WrapNotice(premise));
}

std::string OrderEvaluationText(const TTask& task, const TBottleArray& order,
                                const std::optional<TOrderEvaluation>& evaluation,
                                TWrapPremise premise) {
    // Nothing below may read the evaluation before this test; the premise supplies the reason
    // given instead.
    if (!evaluation) {
        return NoEvaluationSentence(premise) + "\n";
    }
    std::string text = "Оценка порядка " + SequenceToText(order, task.Count()) + ":\n";
    text += OrderTimeSentence(*evaluation) + "\n";
    if (evaluation->firstCostlyPosition != 0) {
        text += CostLines(*evaluation, order);
        text += FirstCostlySentence(*evaluation) + "\n";
    }
    return text + RankSentence(evaluation->rank) + "\n";
}

} // namespace bottles
