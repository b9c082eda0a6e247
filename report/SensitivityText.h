#pragma once

#include "Sensitivity.h"
#include "Task.h"
#include "WrapPremise.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bottles {

// The words of the table of how far each time may move (SensitivityOf), for bottles-solve
// --sensitivity and the window alike.

inline constexpr std::string_view SensitivityTitle =
    "Насколько может меняться каждое время, пока остальные прежние:";
// The columns: the conveyor, the type, the current time and the two ranges.
inline constexpr std::array<std::string_view, 5> SensitivityColumns = {
    "Конвейер", "Тип", "Время", "Порядок остаётся лучшим", "Лучшее время не меняется"};
inline constexpr std::string_view SensitivityNote =
    "«Без границы» - вплоть до значений, при которых суммы времён порядков переполнились бы";

// A range in words: "от 3 до 7", "от 3, сверху без границы", "до 7, снизу без границы" or
// "без границы".
std::string RangeText(const TTimeRange& range);

// What the range columns hold for a time of a type the task has no bottle of: "не важно:
// бутылок типа 3 в задании нет".
std::string NotInTaskText(int type);

// The --sensitivity block of bottles-solve: the title, a row per time with its current value
// and both ranges, and the note; or one line on why there is none (an empty list, or sums that
// wrap). Lines end with a line break.
std::string SensitivityText(const TTask& task, const std::optional<TSensitivity>& sensitivity,
                            TWrapPremise premise);

} // namespace bottles
