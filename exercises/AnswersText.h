#pragma once

#include "ExerciseSet.h"

#include <string>

namespace bottles {

// answers.txt, the key to mark by, in the words of bottles-solve --best --explain: what the set
// was made from and how to make it again, then for each task its number and file, its list and
// times, the best time with the search's first best order, the worst time, how many distinct
// orders reach the best time (all of them up to ten) and Johnson's rule with its order. UTF-8,
// LF line ends, a blank line before each task.
std::string AnswersText(const TExerciseSet& set);

} // namespace bottles
