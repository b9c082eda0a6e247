/*
 * Words Johnson's rule for a task from an explanation already worked out; nothing is sorted into
 * groups or searched here. JohnsonLines fills the separate lines, leaving empty those that do not
 * apply, and JohnsonText puts the heading above them and skips the empty ones. The helpers list a
 * group's types with their times, name the types whose order is free, and choose the reason why
 * two different orders are both best.
 */
#include "JohnsonText.h"

#include "SequenceToText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace bottles {

namespace {

// "тип 3 (2 и 6), тип 1 (3 и 4)", or "нет".
std::string GroupTypes(const TTask& task, const std::vector<int>& group) {
    if (group.empty()) {
        return "нет";
    }
    std::string text;
    for (const int type : group) {
        text += (text.empty() ? "тип " : ", тип ") + std::to_string(type) + " (" +
                std::to_string(task.times[1][type]) + " и " + std::to_string(task.times[2][type]) +
                ")";
    }
    return text;
}

// "1 и 2", "1, 2 и 3".
std::string TypesAnd(const std::vector<int>& types) {
    std::string text;
    for (std::size_t at = 0; at < types.size(); ++at) {
        text += (at == 0 ? "" : at + 1 == types.size() ? " и " : ", ") + std::to_string(types[at]);
    }
    return text;
}

// A clause per group whose free pairs tie on the time it is sorted by.
std::string FreeOrderLine(const TJohnsonRule& rule) {
    std::string text;
    // Gathers the types of this group that occur in a free pair. The group decides which
    // conveyor's equal times are named. Pairs can share a type, so each is taken once: 1-2, 1-3
    // and 2-3 give 1, 2, 3 rather than six entries.
    const auto addGroup = [&](const std::vector<int>& group, int conveyor) {
        std::vector<int> tied;
        for (const std::array<int, 2>& pair : rule.freePairs) {
            for (const int type : pair) {
                if (std::find(group.begin(), group.end(), type) != group.end() &&
                    std::find(tied.begin(), tied.end(), type) == tied.end()) {
                    tied.push_back(type);
                }
            }
        }
        if (tied.empty()) {
            return;
        }
        // The pairs need not bring the types in rising order, and the sentence goes on to say that
        // they are taken by rising number.
        std::sort(tied.begin(), tied.end());
        text += (text.empty() ? "Порядок типов " : "; порядок типов ") + TypesAnd(tied) +
                " правило оставляет свободным (у них равное время конвейера " +
                std::to_string(conveyor) + ")";
    };
    addGroup(rule.firstGroup, 1);
    addGroup(rule.lastGroup, 2);
    // Nothing is added to an empty text, since emptiness is what tells the caller to leave this
    // line out.
    return text.empty() ? text : text + ": они взяты по возрастанию номера";
}

// Used only when the two orders differ. The reasons go from the most specific to the general one:
// the search's order also obeys the rule, then both meet the lower bound, and last the argument by
// swapping neighbours, which holds for any task.
std::string WhyBothLine(const TExplanation& explanation) {
    const std::string time = std::to_string(explanation.bestTime);
    if (explanation.firstOptimumFollowsRule) {
        return "Лучшие оба: порядок перебора тоже следует правилу, он лишь иначе ставит типы, "
               "порядок которых правило оставляет свободным";
    }
    if (explanation.boundMet) {
        return "Лучшие оба: у обоих время " + time +
               ", равное нижней границе, а быстрее неё не может быть ни один порядок";
    }
    return "Лучшие оба: порядок правила не медленнее любого другого, потому что любой порядок "
           "можно привести к нему, меняя местами соседние бутылки, стоящие не по правилу, и ни "
           "один такой обмен не замедляет, а у порядка перебора то же время " +
           time;
}

} // namespace

// Expects a task with bottles: the first best order is read from the front of the examples without
// a check. whyBoth is set only when that order differs from the rule's.
TJohnsonLines JohnsonLines(const TTask& task, const TExplanation& explanation) {
    const TJohnsonRule& rule = explanation.johnson;
    const int n = task.Count();
    TJohnsonLines lines;
    lines.firstGroup = "Первая группа (время конвейера 1 не больше времени конвейера 2), по "
                       "возрастанию времени конвейера 1: " +
                       GroupTypes(task, rule.firstGroup);
    lines.lastGroup = "Вторая группа (время конвейера 1 больше времени конвейера 2), по убыванию "
                      "времени конвейера 2: " +
                      GroupTypes(task, rule.lastGroup);
    lines.freeOrder = FreeOrderLine(rule);
    lines.order =
        "Порядок правила (бутылки каждого типа подряд): " + SequenceToText(rule.order, n) +
        ", время " + std::to_string(rule.time) + " - лучшее";
    // The first place where the two orders differ, counted from 1, which leaves 0 free to mean
    // that they are the same.
    const int departure = explanation.johnsonDeparture;
    if (departure == 0) {
        lines.firstOptimum = "Первый лучший порядок перебора - это и есть порядок правила";
        return lines;
    }
    const TBottleArray& first = explanation.optimalExamples.front();
    // With the rule's order 3 1 2 and a first best order 1 3 2 the departure is 1, and the line
    // ends "с места 1 (тип 1 вместо 3)".
    lines.firstOptimum = "Первый лучший порядок перебора другой: " + SequenceToText(first, n) +
                         ", он расходится с правилом с места " + std::to_string(departure) +
                         " (тип " + std::to_string(first[departure]) + " вместо " +
                         std::to_string(rule.order[departure]) + ")";
    lines.whyBoth = WhyBothLine(explanation);
    return lines;
}

// Stays silent where there is nothing to show, because ExplanationText already gives the reason in
// both cases.
std::string JohnsonText(const TTask& task, const std::optional<TExplanation>& explanation) {
    if (!explanation || task.Count() == 0) {
        return {};
    }
    const TJohnsonLines lines = JohnsonLines(task, *explanation);
    std::string text = std::string(JohnsonHeading) + "\n";
    // Pointers avoid copying the strings, and their order here is the order of printing. They
    // point into the local lines, which outlives the loop.
    for (const std::string* line : {&lines.firstGroup, &lines.lastGroup, &lines.freeOrder,
                                    &lines.order, &lines.firstOptimum, &lines.whyBoth}) {
        if (!line->empty()) {
            text += *line + "\n";
        }
    }
    return text;
}

} // namespace bottles
