/*
 * Picks the sentence that explains the solved result, or the one that tells why it has no picture.
 * The caption begins with the best time and adds the reason the explanation supports; the refusal
 * names the first obstacle found.
 */
#include "ChartCaption.h"

#include "Explain.h"
#include "WrapPremise.h"

namespace bottles {

QString ChartCaption(const TSolvedTask& solved) {
    return ChartCaption(solved, Explain(solved.task));
}

QString ChartCaption(const TSolvedTask& solved, const std::optional<TExplanation>& explanation) {
    const QString best = QStringLiteral("Минимальное время: %1").arg(solved.result.bestTime);
    if (!explanation) {
        return best + QStringLiteral(". Суммы времён могут не уместиться в 32 бита, поэтому "
                                     "нижней границы нет.");
    }
    // An unmet bound proves nothing about the best time, so the reason given is the ordering rule
    // instead.
    if (!explanation->boundMet) {
        return best +
               QStringLiteral(", нижняя граница %1 не достигается. Быстрее нельзя по правилу "
                              "Джонсона: вперёд бутылки, что быстрее на конвейере 1, по росту "
                              "этого времени, остальные — в конец по убыванию времени "
                              "конвейера 2.")
                   .arg(explanation->lowerBound);
    }
    // Bottles of times 2 and 3, then 4 and 1, end at 7: conveyor 1 works 6 without a pause and the
    // shortest time on conveyor 2 adds 1.
    if (explanation->idleFreeConveyor == 1) {
        return best + QStringLiteral(" — это нижняя граница, ни один порядок не быстрее: "
                                     "конвейер 1 не простаивает, а после него остаётся лишь "
                                     "кратчайшее время конвейера 2.");
    }
    return best + QStringLiteral(" — это нижняя граница, ни один порядок не быстрее: "
                                 "конвейер 2 не простаивает, начав после кратчайшего времени "
                                 "конвейера 1.");
}

QString WhyNoChart(const TTask& task) {
    switch (CheckWrapPremise(task)) {
    // Sums that fit may still include a negative time, so this case goes on to the check after the
    // switch.
    case TWrapPremise::Holds:
        break;
    case TWrapPremise::WrapsAbove:
        return QStringLiteral("Рисунок не построен: суммы времён некоторых порядков больше "
                              "2147483647.");
    case TWrapPremise::WrapsBelow:
        return QStringLiteral("Рисунок не построен: суммы времён некоторых порядков меньше "
                              "-2147483648.");
    case TWrapPremise::UnknownType:
        return QStringLiteral("Рисунок не построен: в списке есть бутылка неизвестного типа.");
    }
    if (HasNegativeTime(task)) {
        return QStringLiteral("Рисунок не построен: в таблице есть отрицательное время.");
    }
    // No obstacle: the empty string means the chart can be drawn.
    return {};
}

} // namespace bottles
