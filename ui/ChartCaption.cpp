/*
 * Words the line above the schedule picture and, when no picture can be drawn, the line shown in
 * its place. ChartCaption starts from the best time and adds why no order beats it, as Explain
 * accounts for it; WhyNoChart turns a failed walk premise into a sentence.
 */
#include "ChartCaption.h"

#include "BestOrderWalk.h"
#include "Explain.h"

QString ChartCaption(const TSolvedTask& solved) {
    const QString best = QStringLiteral("Минимальное время: %1").arg(solved.result.bestTime);
    const std::optional<TExplanation> explanation = Explain(solved.task);
    if (!explanation) {
        return best + QStringLiteral(". Суммы времён могут не уместиться в 32 бита, поэтому "
                                     "нижней границы нет.");
    }
    // From here on the bound is met, so the two texts below can both call the best time the lower
    // bound; they differ only in which conveyor never idles.
    if (!explanation->boundMet) {
        return best +
               QStringLiteral(", нижняя граница %1 не достигается. Быстрее нельзя по правилу "
                              "Джонсона: вперёд бутылки, что быстрее на конвейере 1, по росту "
                              "этого времени, остальные — в конец по убыванию времени "
                              "конвейера 2.")
                   .arg(explanation->lowerBound);
    }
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
    switch (CheckWalkPremise(task)) {
    case TWalkPremise::Holds:
        break;
    case TWalkPremise::NegativeTime:
        return QStringLiteral("Рисунок не построен: в таблице есть отрицательное время.");
    case TWalkPremise::SumsMayWrap:
        return QStringLiteral("Рисунок не построен: сумма времён всех бутылок больше 2147483647.");
    }
    // Reached when the premise holds: an empty string means that the chart can be drawn, and
    // TChartWindow::ShowOrder tests for just that.
    return {};
}
