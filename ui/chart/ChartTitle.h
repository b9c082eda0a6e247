#pragma once

#include "SolvedTask.h"

#include <QString>

namespace bottles {

// The chart window's caption, which says whose picture it is: "График — example.txt, минимальное
// время 13", the task file's name, or "новое задание" for a task made or changed in the editor
// (or never read from a file).
QString ChartWindowTitle(const TSolvedTask& solved);

} // namespace bottles
