#pragma once

#include "Task.h"

class QLabel;
class QTableWidget;

namespace bottles {

// The chart window's page "Чувствительность": how far each of the six times may move before the
// Solve's best order stops being a best one and before the best time changes, as the table of
// bottles-solve --sensitivity gives it (SensitivityText.h): a row per time with its conveyor,
// type, present value and the two ranges, under the same title and over the same note. Where
// there are no ranges, the line in the table's place says why, in the same words.
struct TSensitivityParts {
    QLabel& title;
    QTableWidget& table;
    QLabel& note;
    QLabel& instead;
};

// Fills the page for the task (SensitivityOf, at 99 bottles well under 10 ms).
void ShowSensitivity(const TSensitivityParts& parts, const TTask& task);

} // namespace bottles
