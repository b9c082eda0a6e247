/*
 * Builds the files of a set in memory, as names and bytes; nothing here touches the disk.
 */
#include "SetFiles.h"

#include "AnswersJson.h"
#include "AnswersText.h"
#include "TaskFileWriter.h"

#include <algorithm>
#include <cstddef>

namespace bottles {

std::string TaskFileName(int number, int count) {
    // With 100 tasks the width is 3 and task 7 becomes task-007.txt; with 5 tasks it stays 2,
    // giving task-07.txt.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    std::string digits = std::to_string(number);
    // The sizes are unsigned: a number longer than the width would wrap without the comparison.
    digits.insert(0, width > digits.size() ? width - digits.size() : 0, '0');
    return "task-" + digits + ".txt";
}

std::vector<TSetFile> TaskAndAnswerFiles(const TExerciseSet& set) {
    std::vector<TSetFile> files;
    const int count = static_cast<int>(set.exercises.size());
    for (int number = 1; number <= count; ++number) {
        files.push_back({TaskFileName(number, count),
                         TaskFileBytes(set.exercises[static_cast<std::size_t>(number - 1)].task)});
    }
    files.push_back({std::string(AnswersTextName), AnswersText(set)});
    files.push_back({std::string(AnswersJsonName), AnswersJson(set)});
    return files;
}

} // namespace bottles
