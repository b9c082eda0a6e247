/*
 * Writes a schedule as a text table with right-aligned columns, followed by the completion time
 * and the load of each conveyor. ScheduleTableText first turns every bottle into cells while
 * measuring the columns, and only then prints, because a late wide number also shifts the rows
 * above it. Widths are counted in characters, since the Cyrillic headers take more bytes than
 * places.
 */
#include "ScheduleTable.h"

#include "Utf8Characters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

constexpr std::size_t ColumnCount = 7;
constexpr std::array<std::string_view, ColumnCount> Headers = {
    "Место", "Тип", "Начало 1", "Конец 1", "Начало 2", "Конец 2", "Ожидание 2"};
constexpr std::string_view ColumnGap = "  ";

// The cells and widths share the column order of Headers; the header and the rows both pass
// through here, which keeps them aligned.
void AddRow(std::string& out, const std::array<std::string, ColumnCount>& cells,
            const std::array<std::size_t, ColumnCount>& widths) {
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        if (column > 0) {
            out += ColumnGap;
        }
        // In bytes a header like "Начало 1" would measure 14 instead of 8 and get too few blanks.
        const std::size_t width = Utf8Characters(cells[column]);
        if (width < widths[column]) {
            out.append(widths[column] - width, ' ');
        }
        out += cells[column];
    }
    out += '\n';
}

void AddLoad(std::string& out, int conveyor, const TConveyorLoad& load) {
    out += "Конвейер ";
    out += std::to_string(conveyor);
    out += ": занят ";
    out += std::to_string(load.busy);
    out += ", простаивает ";
    out += std::to_string(load.idle);
    out += ", загрузка ";
    out += UtilisationText(load.utilisationTenths);
    out += '\n';
}

} // namespace

std::string UtilisationText(const std::optional<std::int64_t>& tenths) {
    if (!tenths) {
        return "не определена";
    }
    // The sign is split off first because the division drops it for small values: -5 gives 0 whole
    // and 5 tenths, and the text must read "-0,5 %". In the same way 769 becomes "76,9 %".
    const std::int64_t magnitude = *tenths < 0 ? -*tenths : *tenths;
    std::string text = *tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += ',';
    text += static_cast<char>('0' + magnitude % 10);
    text += " %";
    return text;
}

std::string ScheduleTableText(const TSchedule& schedule) {
    std::string out;
    // An empty list gets the one line and returns here, without a header or loads.
    if (schedule.bottles.empty()) {
        out += NoScheduleText;
        out += '\n';
        return out;
    }
    std::vector<std::array<std::string, ColumnCount>> rows;
    rows.reserve(schedule.bottles.size());
    std::array<std::size_t, ColumnCount> widths{};
    // The headers set the least width of each column, and the numbers can only widen it.
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        widths[column] = Utf8Characters(Headers[column]);
    }
    int position = 0;
    for (const TScheduledBottle& bottle : schedule.bottles) {
        // The position is a running count from 1 in the order of schedule.bottles. The cells must
        // follow the order of Headers, as nothing else ties a number to its title.
        rows.push_back({std::to_string(++position), std::to_string(bottle.type),
                        std::to_string(bottle.start1), std::to_string(bottle.finish1),
                        std::to_string(bottle.start2), std::to_string(bottle.finish2),
                        std::to_string(bottle.wait2)});
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            // size() is enough here, because digits and a minus sign take one byte each.
            widths[column] = std::max(widths[column], rows.back()[column].size());
        }
    }

    out += "Расписание (1 и 2 - номера конвейеров):\n";
    std::array<std::string, ColumnCount> header;
    std::copy(Headers.begin(), Headers.end(), header.begin());
    AddRow(out, header, widths);
    for (const auto& row : rows) {
        AddRow(out, row, widths);
    }
    out += "Время завершения: ";
    out += std::to_string(schedule.completionTime);
    out += '\n';
    AddLoad(out, 1, schedule.conveyor1);
    AddLoad(out, 2, schedule.conveyor2);
    return out;
}

} // namespace bottles
