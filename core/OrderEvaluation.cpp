/*
 * Scores one order against the least possible completion time and finds the first position where
 * it gave that time up. The order's own time and the best time come first; a walk then replays the
 * order bottle by bottle, asking at each position what the bottles left can still reach. The walk
 * reads bestTime from the shared result, so that must be set before it starts.
 */
#include "OrderEvaluation.h"

#include "CompletionBounds.h"
#include "LineTime.h"
#include "TypeIndex.h"
#include "WrapPremise.h"

#include <cstddef>

namespace bottles {

namespace {

// Fills reachable, and at the first position whose choice lost the best time that position,
// its type and the types that would have kept it.
void FollowChoices(const TTask& task, const TBottleArray& order, TOrderEvaluation& evaluation) {
    const TTypeOrder johnson = JohnsonTypeOrder(task.times);
    TTypeCounts remaining = CountTypes(task);
    TLineState state;
    evaluation.reachable.reserve(static_cast<std::size_t>(task.Count()));
    for (int position = 1; position <= task.Count(); ++position) {
        const int type = order[position];
        if (evaluation.firstCostlyPosition == 0) {
            // Alternatives are tried before the placement, while state and remaining still
            // describe the line without this bottle. With one bottle of type 1 and two of type 3
            // left and type 3 placed, only type 1 is tried.
            for (int other = 1; other <= BottleTypeCount; ++other) {
                if (other == type || remaining[TypeIndex(other)] == 0) {
                    continue;
                }
                TTypeCounts left = remaining;
                --left[TypeIndex(other)];
                const TLineState instead = PlaceBottle(task.times, state, other);
                if (BestBelow(task.times, instead, left, johnson) == evaluation.bestTime) {
                    evaluation.betterTypes.push_back(other);
                }
            }
        }
        state = PlaceBottle(task.times, state, type);
        --remaining[TypeIndex(type)];
        const std::int64_t reachable = BestBelow(task.times, state, remaining, johnson);
        evaluation.reachable.push_back(reachable);
        if (evaluation.firstCostlyPosition == 0) {
            if (reachable > evaluation.bestTime) {
                evaluation.firstCostlyPosition = position;
                evaluation.costlyType = type;
            } else {
                // The best time is still within reach, so this position's candidates must not mix
                // with the next one's.
                evaluation.betterTypes.clear();
            }
        }
    }
}

} // namespace

std::optional<TOrderEvaluation> EvaluateOrder(const TTask& task, const TBottleArray& order) {
    if (!SumsCannotWrap(task)) {
        return std::nullopt;
    }
    const TTypeCounts counts = CountTypes(task);
    TOrderEvaluation evaluation;
    evaluation.time = ExactLineTime(task, order);
    evaluation.bestTime = BestTimeOf(task.times, counts);
    evaluation.gap = evaluation.time - evaluation.bestTime;
    evaluation.schedule = ScheduleOf(task, order);
    FollowChoices(task, order, evaluation);
    evaluation.rank = RankOfTime(task.times, counts, evaluation.time);
    return evaluation;
}

} // namespace bottles
