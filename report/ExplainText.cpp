/*
 * Builds the explanation as one string of finished lines. ExplanationText first deals with a
 * missing explanation and an empty list, then joins the critical bottle, the lower bound, the
 * worst time and the tied best orders. The last two parts can also be called alone, and then the
 * caller must make sure that there are bottles.
 */
#include "ExplainText.h"

#include "CountText.h"
#include "SequenceToText.h"
#include "WrapNotice.h"

#include <string_view>

namespace bottles {

namespace {

// Does no search of its own: idleFreeConveyor picks the wording. Values 1 and 2 mean the bound is
// met, and anything else is told as a gap, so a bound of 12 and a best time of 13 give "выше
// границы на 1".
std::string BoundLine(const TExplanation& explanation) {
    std::string text = "Нижняя граница: " + std::to_string(explanation.lowerBound) +
                       " - большее из двух: сумма времён конвейера 1 и наименьшее время "
                       "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n";
    if (explanation.idleFreeConveyor == 1) {
        text += "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 1 "
                "не простаивает, а после него остаётся одна бутылка с наименьшим временем "
                "конвейера 2\n";
    } else if (explanation.idleFreeConveyor == 2) {
        text += "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 2 "
                "не простаивает с прихода первой бутылки\n";
    } else {
        text += "Лучшее время выше границы на " +
                std::to_string(explanation.bestTime - explanation.lowerBound) +
                ": её не достигает ни один порядок, а быстрее лучшего нельзя по правилу Джонсона "
                "(сначала бутылки, у которых время конвейера 1 не больше времени конвейера 2, по "
                "возрастанию времени конвейера 1, затем остальные по убыванию времени конвейера "
                "2: такой порядок не хуже любого другого)\n";
    }
    return text;
}

} // namespace

std::string ExplanationText(const TTask& task, const std::optional<TExplanation>& explanation,
                            TWrapPremise premise) {
    // The reason comes from the premise alone, and WrapNotice is empty for Holds, so a missing
    // explanation has to come with a failed premise or the line would give no reason.
    if (!explanation) {
        return "Пояснения нет: " + std::string(WrapNotice(premise)) + "\n";
    }
    const int n = task.Count();
    // Must come before the best order is read: an empty list has no critical bottle to name.
    if (n == 0) {
        return "Пояснения нет: список бутылок пуст\n";
    }
    const TBottleArray& best = explanation->optimalExamples.front();
    // Places count from 1, so the same k is printed as the place and used as the index into the
    // order.
    const int k = explanation->criticalPosition;
    std::string text = "Пояснение:\n";
    text += "Критическая бутылка: место " + std::to_string(k) + " (тип " + std::to_string(best[k]) +
            "): до неё темп задаёт конвейер 1, с неё конвейер 2 работает без перерыва до конца\n";
    text += BoundLine(*explanation);
    text += WorstTimeLine(task, *explanation);
    text += OptimalOrdersLines(task, *explanation);
    return text;
}

std::string WorstTimeLine(const TTask& task, const TExplanation& explanation) {
    // A best time of 13 and a worst of 18 give a spread of 5. At 0 every order takes the same
    // time, so naming an example of a worst one would mislead.
    const std::int64_t spread = explanation.worstTime - explanation.bestTime;
    return "Худшее время: " + std::to_string(explanation.worstTime) +
           (spread == 0
                ? " - такое же, как лучшее: все порядки одинаково быстры\n"
                : ", например у порядка " + SequenceToText(explanation.worstOrder, task.Count()) +
                      "; лучший порядок быстрее на " + std::to_string(spread) + "\n");
}

std::string OptimalOrdersLines(const TTask& task, const TExplanation& explanation) {
    // The count covers all tied orders, the examples only those kept: 24 orders with 10 examples
    // are headed "первые 10", while 6 with 6 get no such word.
    const bool all = explanation.optimalOrders <= explanation.optimalExamples.size();
    std::string text =
        "Порядков с лучшим временем: " + GroupedDigits(explanation.optimalOrders) + ", " +
        (all ? "" : "первые " + std::to_string(explanation.optimalExamples.size()) + " ") +
        "в порядке перебора:\n";
    for (const TBottleArray& order : explanation.optimalExamples) {
        text += "  " + SequenceToText(order, task.Count()) + "\n";
    }
    return text;
}

} // namespace bottles
