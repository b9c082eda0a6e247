#pragma once

#include "Schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bottles {

// The line of the schedule table when the bottle list is empty.
inline constexpr std::string_view NoScheduleText = "Расписания нет: список бутылок пуст";

// The schedule of an order as a table to check by hand: a row per position with the bottle's
// type, its start and finish on each conveyor and how long conveyor 2 waited before it, then the
// completion time and each conveyor's busy and idle time and utilisation; for no bottles,
// NoScheduleText. Lines end with a line break.
std::string ScheduleTableText(const TSchedule& schedule);

// A utilisation in tenths of a per cent as Russian text: "76,9 %", or "не определена".
std::string UtilisationText(const std::optional<std::int64_t>& tenths);

} // namespace bottles
