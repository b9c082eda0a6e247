/*
 * Builds the rule's order for a task and checks whether a given order fits the rule.
 * ApplyJohnsonRule splits the types present into the two groups, notes their ties, then lays the
 * bottles out in blocks and times the result. FollowsJohnsonRule needs no such result: it walks an
 * order and compares each block with the one before.
 */
#include "JohnsonRule.h"

#include "LineTime.h"
#include "TypeIndex.h"

#include <cstddef>

namespace bottles {

namespace {

// The pairs of a group, sorted by the times of conveyor, whose times there are equal.
void AddFreePairs(const TTimeTable& times, int conveyor, const std::vector<int>& group,
                  std::vector<std::array<int, 2>>& pairs) {
    for (std::size_t first = 0; first < group.size(); ++first) {
        for (std::size_t second = first + 1; second < group.size(); ++second) {
            if (times[conveyor][group[first]] == times[conveyor][group[second]]) {
                pairs.push_back({group[first], group[second]});
            }
        }
    }
}

} // namespace

void FillBlockOrder(const TTypeOrder& typeOrder, const TTypeCounts& counts, TBottleArray& order) {
    int slot = 1;
    for (const int type : typeOrder) {
        // The slot runs on from type to type: type order 3, 1, 2 with two bottles of type 1 and
        // one of type 3 gives 3 1 1.
        for (std::int64_t placed = 0; placed < counts[TypeIndex(type)]; ++placed) {
            order[slot++] = type;
        }
    }
}

TJohnsonRule ApplyJohnsonRule(const TTask& task) {
    TJohnsonRule rule;
    // Copied first, because FillBlockOrder writes only the counted slots and the rest must keep
    // the task's values.
    rule.order = task.bottles;
    if (task.Count() == 0) {
        return rule;
    }
    const TTypeCounts counts = CountTypes(task);
    const TTypeOrder typeOrder = JohnsonTypeOrder(task.times);
    for (const int type : typeOrder) {
        if (counts[TypeIndex(type)] > 0) {
            (InJohnsonFirstGroup(task.times, type) ? rule.firstGroup : rule.lastGroup)
                .push_back(type);
        }
    }
    AddFreePairs(task.times, 1, rule.firstGroup, rule.freePairs);
    AddFreePairs(task.times, 2, rule.lastGroup, rule.freePairs);
    FillBlockOrder(typeOrder, counts, rule.order);
    rule.time = ExactLineTime(task, rule.order);
    return rule;
}

bool FollowsJohnsonRule(const TTimeTable& times, const TBottleArray& order, int n) {
    std::array<bool, BottleTypeCount + 1> seen{};
    int before = 0; // the type of the block before, 0 at the start
    for (int slot = 1; slot <= n; ++slot) {
        const int type = order[slot];
        if (type == before) {
            continue;
        }
        if (seen[TypeIndex(type)]) {
            return false; // not a block order
        }
        seen[TypeIndex(type)] = true;
        if (before != 0) {
            const bool firstBefore = InJohnsonFirstGroup(times, before);
            const bool first = InJohnsonFirstGroup(times, type);
            // Neighbouring blocks are enough, as both sortings are transitive. Past the first
            // test, a first-group type has a first-group type before it, so conveyor-1 times
            // compare; strict signs let ties pass.
            if ((!firstBefore && first) || (first && times[1][before] > times[1][type]) ||
                (!first && !firstBefore && times[2][before] < times[2][type])) {
                return false;
            }
        }
        before = type;
    }
    return true;
}

} // namespace bottles
