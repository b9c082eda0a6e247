#pragma once

#include "ExerciseSet.h"

#include <string>

namespace bottles {

// answers.json, the key for programs:
//   {"seed": S, "tasks": [{"file": "task-01.txt", "best_time": 13, "best_order": [3,1,2],
//     "johnson_order": [...], "optimal_orders": "1", "optimal_examples": [[3,1,2]],
//     "worst_time": 18}, ...]}
// optimal_orders is a decimal string, as in bottles-solve --json (it may pass 64 bits), and
// optimal_examples holds the first ten of them in the search's order (all of them when there
// are at most ten). Each task is one line of compact JSON; the file ends with a line break.
std::string AnswersJson(const TExerciseSet& set);

} // namespace bottles
