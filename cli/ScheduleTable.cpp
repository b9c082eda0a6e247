/*
 * Lays a schedule out as right-aligned text columns, followed by the completion time and a load
 * line for each conveyor. All rows are turned into strings before anything is printed, because a
 * column's width depends on its widest cell. The header goes through the same row writer as the
 * data, so both share those widths. An empty schedule gives a single line instead of a table.
 */
#include "ScheduleTable.h"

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

// Width on screen of UTF-8 text: one column per character, not per byte.
std::size_t TextWidth(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character counts
    // once: "Тип" is 6 bytes but 3 columns.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

void WriteRow(TBufferedWriter& out, const std::array<std::string, ColumnCount>& cells,
              const std::array<std::size_t, ColumnCount>& widths) {
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        if (column > 0) {
            out.Write(ColumnGap);
        }
        // Padding goes before the text, which lines numbers up on their last digit; a cell already
        // at full width gets none.
        for (std::size_t pad = TextWidth(cells[column]); pad < widths[column]; ++pad) {
            out.Put(' ');
        }
        out.Write(cells[column]);
    }
    out.Put('\n');
}

void WriteLoad(TBufferedWriter& out, int conveyor, const TConveyorLoad& load) {
    out.Write("Конвейер ");
    out.Write(std::to_string(conveyor));
    out.Write(": занят ");
    out.Write(std::to_string(load.busy));
    out.Write(", простаивает ");
    out.Write(std::to_string(load.idle));
    out.Write(", загрузка ");
    out.Write(UtilisationText(load.utilisationTenths));
    out.Put('\n');
}

} // namespace

std::string UtilisationText(const std::optional<std::int64_t>& tenths) {
    if (!tenths) {
        return "не определена";
    }
    // The sign is taken off first because integer division would lose it: -5 gives magnitude 5,
    // then "-", 0 and 5, so "-0,5 %", while 5 / 10 alone is just 0.
    const std::int64_t magnitude = *tenths < 0 ? -*tenths : *tenths;
    std::string text = *tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += ',';
    text += static_cast<char>('0' + magnitude % 10);
    text += " %";
    return text;
}

void WriteScheduleTable(TBufferedWriter& out, const TSchedule& schedule) {
    if (schedule.bottles.empty()) {
        out.Write(NoScheduleText);
        out.Put('\n');
        return;
    }
    std::vector<std::array<std::string, ColumnCount>> rows;
    rows.reserve(schedule.bottles.size());
    std::array<std::size_t, ColumnCount> widths{};
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        // Headers set the least width of each column, so short numbers never make a column
        // narrower than its title.
        widths[column] = TextWidth(Headers[column]);
    }
    int position = 0;
    for (const TScheduledBottle& bottle : schedule.bottles) {
        rows.push_back({std::to_string(++position), std::to_string(bottle.type),
                        std::to_string(bottle.start1), std::to_string(bottle.finish1),
                        std::to_string(bottle.start2), std::to_string(bottle.finish2),
                        std::to_string(bottle.wait2)});
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            // Data cells hold only digits and perhaps a minus sign, so their byte count equals
            // their width on screen.
            widths[column] = std::max(widths[column], rows.back()[column].size());
        }
    }

    out.Write("Расписание (1 и 2 - номера конвейеров):\n");
    std::array<std::string, ColumnCount> header;
    std::copy(Headers.begin(), Headers.end(), header.begin());
    WriteRow(out, header, widths);
    for (const auto& row : rows) {
        WriteRow(out, row, widths);
    }
    out.Write("Время завершения: ");
    out.Write(std::to_string(schedule.completionTime));
    out.Put('\n');
    WriteLoad(out, 1, schedule.conveyor1);
    WriteLoad(out, 2, schedule.conveyor2);
}

} // namespace bottles
