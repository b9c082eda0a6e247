#pragma once

#include "Explain.h"
#include "Task.h"

#include <optional>
#include <string>
#include <string_view>

namespace bottles {

// Johnson's rule applied to a task (TExplanation::johnson), in the words bottles-solve --explain
// prints under JohnsonHeading and a window's page of the rule shows: each line without its line
// break, so that a page can lay them out as it likes.
inline constexpr std::string_view JohnsonHeading = "Правило Джонсона:";

struct TJohnsonLines {
    // "Первая группа (...), по возрастанию времени конвейера 1: тип 3 (2 и 6), тип 1 (3 и 4)",
    // each type with its conveyor-1 and conveyor-2 time; "...: нет" for an empty group.
    std::string firstGroup;
    std::string lastGroup;
    // Which types of equal times the rule leaves free, and that the lower goes first; empty when
    // there are none.
    std::string freeOrder;
    // "Порядок правила (бутылки каждого типа подряд): 3 1 2, время 13 - лучшее".
    std::string order;
    // Whether the search's first best order is the rule's, and where it parts from it if not.
    std::string firstOptimum;
    // When it is not the rule's order, why both are best; else empty.
    std::string whyBoth;
};

// The lines for a task with bottles and its explanation (Explain(task)).
TJohnsonLines JohnsonLines(const TTask& task, const TExplanation& explanation);

// The --explain section: JohnsonHeading and the lines, each ending with a line break; empty where
// there is no explanation (sums that wrap) or no bottle.
std::string JohnsonText(const TTask& task, const std::optional<TExplanation>& explanation);

} // namespace bottles
