#pragma once

#include "ExerciseSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// One file of a set, by its name in the set's folder, and its bytes.
struct TSetFile {
    std::string name;
    std::string content;
};

inline constexpr std::string_view AnswersTextName = "answers.txt";
inline constexpr std::string_view AnswersJsonName = "answers.json";

// "task-07.txt": the task's number from 1, in at least two digits, and in as many as the set's
// count has, so that the names sort in the set's order.
std::string TaskFileName(int number, int count);

// The set's task files, task-01.txt first, each as TaskFileBytes writes it (CR LF line ends,
// read back as exactly the task drawn), then answers.txt and answers.json.
std::vector<TSetFile> TaskAndAnswerFiles(const TExerciseSet& set);

} // namespace bottles
