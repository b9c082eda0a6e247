/*
 * Builds the answer key as JSON: each exercise becomes one object through the JSON library, while
 * the frame around them is joined by hand. That frame is what puts each task on its own line,
 * since dump() without an indent writes no line breaks.
 */
#include "AnswersJson.h"

#include "SetFiles.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace bottles {

namespace {

using Json = nlohmann::ordered_json;

Json Order(const TBottleArray& order, int n) {
    // Starting from an explicit array makes an order of no bottles come out as [] rather than
    // null.
    Json list = Json::array();
    for (int slot = 1; slot <= n; ++slot) {
        list.push_back(order[slot]);
    }
    return list;
}

Json TaskAnswer(const TExercise& exercise, const std::string& file) {
    const int n = exercise.task.Count();
    Json examples = Json::array();
    for (const TBottleArray& order : exercise.explanation.optimalExamples) {
        examples.push_back(Order(order, n));
    }
    return {{"file", file},
            {"best_time", exercise.best.bestTime},
            {"best_order", Order(exercise.best.bestOrder, n)},
            {"johnson_order", Order(exercise.explanation.johnson.order, n)},
            {"optimal_orders", exercise.explanation.optimalOrders.str()},
            {"optimal_examples", examples},
            {"worst_time", exercise.explanation.worstTime}};
}

} // namespace

std::string AnswersJson(const TExerciseSet& set) {
    std::string text = "{\"seed\": " + std::to_string(set.request.seed) + ", \"tasks\": [";
    const int count = static_cast<int>(set.exercises.size());
    for (int number = 1; number <= count; ++number) {
        // The separator goes before each task, so no comma follows the last one, which JSON would
        // not allow.
        text += number == 1 ? "\n" : ",\n";
        text += TaskAnswer(set.exercises[static_cast<std::size_t>(number - 1)],
                           TaskFileName(number, count))
                    .dump();
    }
    return text + "\n]}\n";
}

} // namespace bottles
