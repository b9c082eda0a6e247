#include "LandscapeText.h"

#include "CountText.h"
#include "WrapNotice.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace bottles {

namespace {

// value with two decimals and a decimal comma.
std::string TwoDecimals(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    std::string result = text.str();
    std::replace(result.begin(), result.end(), '.', ',');
    return result == "-0,00" ? "0,00" : result;
}

// text right-aligned in width characters; every character of the values is one byte.
std::string Padded(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

} // namespace

std::string ShareText(double share) {
    return TwoDecimals(100 * share) + " %";
}

std::string MeanText(double mean) {
    return TwoDecimals(mean);
}

std::string LandscapeText(const TTask& task, const std::optional<TLandscape>& landscape,
                          TWrapPremise premise) {
    if (!landscape) {
        const std::string_view why =
            premise == TWrapPremise::Holds ? LandscapeOutOfMemoryReason : WrapNotice(premise);
        return "Всех порядков по времени нет: " + std::string(why) + "\n";
    }
    if (task.Count() == 0) {
        return "Всех порядков по времени нет: список бутылок пуст\n";
    }
    std::string text = "Все порядки по времени";
    text += landscape->exact ? " (точно)"
                             : " (оценка по " + GroupedDigits(TBigCount(landscape->samples)) +
                                   " случайным порядкам: каждая доля верна с точностью до " +
                                   ShareText(LandscapeShareMargin) + ")";
    text += ", различных порядков: " + GroupedDigits(landscape->orders) + "\n";
    if (landscape->outOfMemory) {
        text += LandscapeOutOfMemoryNote;
        text += '\n';
    }

    // The headers' widths in characters ("Время", "Порядков"; Cyrillic takes two bytes each).
    std::size_t timeWidth = 5;
    std::size_t ordersWidth = 8;
    for (const TTimeOrders& row : landscape->times) {
        timeWidth = std::max(timeWidth, std::to_string(row.time).size());
        ordersWidth = std::max(ordersWidth, GroupedDigits(row.orders).size());
    }
    text += "  " + std::string(timeWidth - 5, ' ') + "Время  " + std::string(ordersWidth - 8, ' ') +
            "Порядков      Доля\n";
    for (const TTimeOrders& row : landscape->times) {
        text += "  " + Padded(std::to_string(row.time), timeWidth) + "  " +
                Padded(GroupedDigits(row.orders), ordersWidth) + "  " +
                Padded(ShareText(row.share), 8) + "\n";
    }
    text += "Среднее время: " + MeanText(landscape->mean) + "\n";
    return text;
}

} // namespace bottles
