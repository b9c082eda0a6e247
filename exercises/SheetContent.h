#pragma once

#include "ExerciseSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// One block of a printed sheet: a heading, lines of text in a monospace font (each ending with a
// line break), and a picture under them as an SVG document, empty for none. One that starts a
// page goes onto a new page whatever room is left.
struct TSheetBlock {
    std::string heading;
    std::string text;
    std::string picture;
    bool startsPage = false;

    friend bool operator==(const TSheetBlock&, const TSheetBlock&) = default;
};

// A printed sheet: its title (the PDF's own) and its blocks in reading order.
struct TSheet {
    std::string title;
    std::vector<TSheetBlock> blocks;
};

inline constexpr std::string_view WorksheetPdfName = "worksheet.pdf";
inline constexpr std::string_view AnswersPdfName = "answers.pdf";

// The tasks of a worksheet page: few enough to leave room to work each by hand.
inline constexpr int WorksheetTasksPerPage = 2;

// "Задание 7: task-07.txt", as the key names the task.
std::string ExerciseHeading(int number, int count);

// The worksheet to hand out: per task its heading, its list and times (TaskText), a line to
// write the answer on and an empty two-lane time grid as long as the task's worst time, so that
// any order's schedule fits; WorksheetTasksPerPage tasks a page.
TSheet Worksheet(const TExerciseSet& set);

// The key to mark by: first what the set was made of (AnswersHeading), then per task the same
// words as answers.txt (ExerciseAnswerText) under the best order's schedule picture.
TSheet AnswerSheet(const TExerciseSet& set);

} // namespace bottles
