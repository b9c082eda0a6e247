/*
 * Prints how many orders take each time, or each range of times, as a heading, an aligned table
 * and the mean. LandscapeText first answers the cases with no table, each with one line of its
 * own, then builds rows of text cells and hands them to Table, which measures the columns before
 * it writes any row.
 */
#include "LandscapeText.h"

#include "CountText.h"
#include "FractionText.h"
#include "LandscapeFigures.h"
#include "Utf8Characters.h"
#include "WrapNotice.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bottles {

namespace {

// The rows as a table of right-aligned columns, two blanks before each; the last (the shares) at
// least as wide as "100,00 %".
std::string Table(const std::vector<std::vector<std::string>>& rows) {
    // The first row fixes the number of columns, so there must be one, and no later row may have
    // more cells.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    widths.back() = 8;
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], Utf8Characters(row[column]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Widths are in characters, not bytes, as Cyrillic letters take two bytes in UTF-8. In
            // a column 8 wide "Доля" gets 2 + 8 - 4 = 6 blanks; by bytes it would get 2 and stand
            // out of line.
            text +=
                std::string(2 + widths[column] - Utf8Characters(row[column]), ' ') + row[column];
        }
        text += '\n';
    }
    return text;
}

} // namespace

std::string LandscapeText(const TTask& task, const std::optional<TLandscape>& landscape,
                          TWrapPremise premise) {
    if (!landscape) {
        // Sums that cannot wrap always have a landscape: none means there was no memory for it.
        if (premise == TWrapPremise::Holds) {
            return std::string(LandscapeNotCountedText) + "\n";
        }
        return "Всех порядков по времени нет: " + std::string(WrapNotice(premise)) + "\n";
    }
    if (task.Count() == 0) {
        return "Всех порядков по времени нет: список бутылок пуст\n";
    }
    // A landscape can be present and still not counted, so this is tested before its rows and
    // totals are used.
    if (!landscape->counted) {
        return std::string(LandscapeNotCountedText) + "\n";
    }
    std::string text = "Все порядки по времени (точно, " + LandscapeRowsText(*landscape) +
                       "), различных порядков: " + GroupedDigits(landscape->orders) + "\n";
    if (landscape->outOfMemory) {
        text += LandscapeOutOfMemoryNote;
        text += '\n';
    }
    std::vector<std::vector<std::string>> rows;
    // The heading and the rows below must make the same choice: three cells for single times, four
    // for ranges.
    if (landscape->PerTime()) {
        rows.push_back({"Время", "Порядков", "Доля"});
    } else {
        rows.push_back({"От", "До", "Порядков", "Доля"});
    }
    for (const TTimeOrders& row : landscape->times) {
        // The reference is good only until rows grows again, which happens no sooner than the next
        // pass.
        std::vector<std::string>& cells = rows.emplace_back();
        cells.push_back(std::to_string(row.time));
        if (!landscape->PerTime()) {
            cells.push_back(std::to_string(row.to));
        }
        cells.push_back(GroupedDigits(row.orders));
        cells.push_back(ShareText(row.orders, landscape->orders));
    }
    text += Table(rows);
    text += "Среднее время: " + LandscapeMeanText(*landscape) + "\n";
    return text;
}

} // namespace bottles
