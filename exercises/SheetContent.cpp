/*
 * Lays out the two printed sheets of a set, the one to hand out and the key, as blocks of heading,
 * text and SVG picture. Both walk the exercises in set order and take their headings from the same
 * function, so a task has one name on either sheet and in the folder. Rendering to PDF is left to
 * the caller.
 */
#include "SheetContent.h"

#include "AnswersText.h"
#include "GanttChart.h"
#include "Report.h"
#include "Schedule.h"
#include "SetFiles.h"
#include "TimeGridChart.h"

#include <cstddef>

namespace bottles {

namespace {

// Where a student writes the answer, above the grid.
constexpr std::string_view AnswerLine =
    "Лучший порядок: ______________________________   Время: ________\n";

} // namespace

std::string ExerciseHeading(int number, int count) {
    return "Задание " + std::to_string(number) + ": " + TaskFileName(number, count);
}

TSheet Worksheet(const TExerciseSet& set) {
    TSheet sheet{.title = "Задания набора", .blocks = {}};
    const int count = static_cast<int>(set.exercises.size());
    for (int number = 1; number <= count; ++number) {
        const TExercise& exercise = set.exercises[static_cast<std::size_t>(number - 1)];
        // With two tasks a page, (number - 1) % 2 is 0 for tasks 3, 5 and 7, which open new pages.
        // Task 1 gives 0 as well, and number > 1 keeps it from asking for a break.
        sheet.blocks.push_back(
            {.heading = ExerciseHeading(number, count),
             .text = TaskText(exercise.task) + std::string(AnswerLine),
             .picture = TimeGridSvg(exercise.explanation.worstTime),
             .startsPage = number > 1 && (number - 1) % WorksheetTasksPerPage == 0});
    }
    return sheet;
}

TSheet AnswerSheet(const TExerciseSet& set) {
    TSheet sheet{.title = std::string(AnswersTitle), .blocks = {}};
    sheet.blocks.push_back({.heading = sheet.title,
                            .text = AnswersHeading(set.request),
                            .picture = {},
                            .startsPage = false});
    const int count = static_cast<int>(set.exercises.size());
    for (int number = 1; number <= count; ++number) {
        const TExercise& exercise = set.exercises[static_cast<std::size_t>(number - 1)];
        sheet.blocks.push_back(
            {.heading = ExerciseHeading(number, count),
             .text = ExerciseAnswerText(exercise),
             .picture = GanttChartSvg(ScheduleOf(exercise.task, exercise.best.bestOrder)),
             .startsPage = false});
    }
    return sheet;
}

} // namespace bottles
