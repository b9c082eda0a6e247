#pragma once

#include "BufferedWriter.h"
#include "Schedule.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bottles {

// Writes the schedule of an order as a table to check by hand: a row per position with the
// bottle's type, its start and finish on each conveyor and how long conveyor 2 waited before it,
// then the completion time and each conveyor's busy and idle time and utilisation.
void WriteScheduleTable(TBufferedWriter& out, const TSchedule& schedule);

// The line bottles-solve --schedule writes when the bottle list is empty.
inline constexpr std::string_view NoScheduleText = "Расписания нет: список бутылок пуст";

// A utilisation in tenths of a per cent as Russian text: "76,9 %", or "не определена".
std::string UtilisationText(const std::optional<std::int64_t>& tenths);

} // namespace bottles
