/*
 * Writes the answer key for a human reader: a heading drawn from the request, then one block per
 * exercise in set order. Each block is put together from the task, best result and explanation
 * already stored in the exercise.
 */
#include "AnswersText.h"

#include "ExplainText.h"
#include "JohnsonText.h"
#include "Report.h"
#include "SetArguments.h"
#include "SetFiles.h"

#include <cstddef>

namespace bottles {

namespace {

// "от 7 до 9", or "7" for a range of one value.
std::string RangeWords(std::int64_t low, std::int64_t high) {
    return low == high ? std::to_string(low)
                       : "от " + std::to_string(low) + " до " + std::to_string(high);
}

std::string Heading(const TSetRequest& request) {
    std::string text = "Ответы к набору заданий\n";
    text += "Заданий: " + std::to_string(request.count) + "\n";
    text += "Бутылок в задании: " + RangeWords(request.bottles.low, request.bottles.high) + "\n";
    text += "Времена: " + RangeWords(request.times.low, request.times.high) + "\n";
    // TBestRule::Any adds no line, as it sets no condition on the number of best orders.
    if (request.rule == TBestRule::UniqueBest) {
        text += "У каждого задания один лучший порядок\n";
    } else if (request.rule == TBestRule::Ties) {
        text += "У каждого задания не меньше двух лучших порядков\n";
    }
    text += "Зерно: " + std::to_string(request.seed) + "\n";
    text +=
        "Тот же набор: " + std::string(ExercisesProgram) + " " + SetArguments(request) + " ПАПКА\n";
    return text;
}

} // namespace

std::string AnswersText(const TExerciseSet& set) {
    std::string text = Heading(set.request);
    const int count = static_cast<int>(set.exercises.size());
    for (int number = 1; number <= count; ++number) {
        const TExercise& exercise = set.exercises[static_cast<std::size_t>(number - 1)];
        // The heading ends in a line break, so the leading one here leaves a blank line before
        // task 1. Passing the same number and count as AnswersJson makes both keys name the same
        // file.
        text += "\nЗадание " + std::to_string(number) + ": " + TaskFileName(number, count) + "\n";
        text += TaskText(exercise.task);
        // best.text gets its line break here; the other pieces are appended as they come and must
        // end their own lines.
        text += exercise.best.text + "\n";
        text += WorstTimeLine(exercise.task, exercise.explanation);
        text += OptimalOrdersLines(exercise.task, exercise.explanation);
        text += JohnsonText(exercise.task, exercise.explanation);
    }
    return text;
}

} // namespace bottles
