/*
 * Turns the ranges within which each time may move into a Russian table with a title and a closing
 * note. Each time becomes a row of five cells through RowOf, with the header as the first row, and
 * the widths are measured over all of them before printing. When there are no ranges or no
 * bottles, a single line with the reason is returned instead.
 */
#include "SensitivityText.h"

#include "Utf8Characters.h"
#include "WrapNotice.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bottles {

namespace {

// Returns only the padding, not the padded text, so that a caller can put it before a cell to
// align right or after it to align left. A text wider than the column gets none.
std::string Spaces(std::size_t width, std::string_view text) {
    const std::size_t used = Utf8Characters(text);
    std::string spaces;
    spaces.resize(width > used ? width - used : 0, ' ');
    return spaces;
}

using TRow = std::array<std::string, SensitivityColumns.size()>;

TRow RowOf(const TTimeSensitivity& time) {
    // The one explanation stands in for both ranges; the empty last cell tells the printing loop
    // that nothing follows it.
    if (!time.inTask) {
        return {std::to_string(time.conveyor), std::to_string(time.type), std::to_string(time.time),
                NotInTaskText(time.type), ""};
    }
    return {std::to_string(time.conveyor), std::to_string(time.type), std::to_string(time.time),
            RangeText(time.orderStays), RangeText(time.bestTimeStays)};
}

} // namespace

std::string RangeText(const TTimeRange& range) {
    // The case with both ends has to come first, as the two tests below look at one end each and
    // would drop the other.
    if (range.from && range.to) {
        return "от " + std::to_string(*range.from) + " до " + std::to_string(*range.to);
    }
    if (range.from) {
        return "от " + std::to_string(*range.from) + ", сверху без границы";
    }
    if (range.to) {
        return "до " + std::to_string(*range.to) + ", снизу без границы";
    }
    return "без границы";
}

std::string NotInTaskText(int type) {
    return "не важно: бутылок типа " + std::to_string(type) + " в задании нет";
}

std::string SensitivityText(const TTask& task, const std::optional<TSensitivity>& sensitivity,
                            TWrapPremise premise) {
    // This test precedes the one for an empty list, so missing figures are explained by the
    // premise even if the list is empty too.
    if (!sensitivity) {
        return "Диапазонов времён нет: " + std::string(WrapNotice(premise)) + "\n";
    }
    if (task.Count() == 0) {
        return "Диапазонов времён нет: список бутылок пуст\n";
    }
    std::vector<TRow> rows;
    TRow header;
    std::copy(SensitivityColumns.begin(), SensitivityColumns.end(), header.begin());
    // As an ordinary row the header takes part in the width count and is printed by the same loop.
    rows.push_back(header);
    for (const TTimeSensitivity& time : sensitivity->times) {
        rows.push_back(RowOf(time));
    }
    std::array<std::size_t, SensitivityColumns.size()> widths{};
    for (const TRow& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], Utf8Characters(row[column]));
        }
    }

    // The numbers stand right-aligned under their headers, the ranges left-aligned.
    std::string text = std::string(SensitivityTitle) + "\n";
    for (const TRow& row : rows) {
        std::string line;
        // For conveyor 1 under the 8-character header "Конвейер" this gives 2 blanks as a gap, 7
        // as padding and then the digit. The leading blanks also let the report tell rows from
        // other lines.
        for (std::size_t column = 0; column < 3; ++column) {
            line += "  " + Spaces(widths[column], row[column]) + row[column];
        }
        line += "  " + row[3];
        if (!row[4].empty()) {
            // The fourth cell is padded only when a fifth follows, so a row for a type not in the
            // task ends without trailing blanks.
            line += Spaces(widths[3], row[3]) + "  " + row[4];
        }
        text += line + "\n";
    }
    text += std::string(SensitivityNote) + "\n";
    return text;
}

} // namespace bottles
