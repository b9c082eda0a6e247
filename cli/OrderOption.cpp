/*
 * Checks the types given for --order against the loaded task and turns them into the array the
 * core works on. Both sides are tallied by type, and each difference found adds a piece to a
 * single message. The array conversion does no checking of its own, so the mismatch test has to
 * come first.
 */
#include "OrderOption.h"

#include <array>
#include <cstddef>

namespace bottles {

namespace {

using TCounts = std::array<std::size_t, BottleTypeCount + 1>;

std::string Counts(std::string_view what, std::size_t inTask, std::size_t inOrder) {
    return std::string(what) + " в задании: " + std::to_string(inTask) +
           ", в порядке: " + std::to_string(inOrder);
}

} // namespace

std::optional<std::string> OrderMismatch(const TTask& task, const std::vector<int>& types) {
    TCounts taskCounts{};
    TCounts orderCounts{};
    for (int slot = 1; slot <= task.Count(); ++slot) {
        const int type = task.bottles[slot];
        // A bottle of a type outside this range counts in the total but under no type, so an order
        // of equal length made of valid types still mismatches.
        if (type >= 1 && type <= BottleTypeCount) {
            ++taskCounts[static_cast<std::size_t>(type)];
        }
    }
    // The types index the array unchecked, so they must already lie within 0..BottleTypeCount.
    for (const int type : types) {
        ++orderCounts[static_cast<std::size_t>(type)];
    }
    std::string differs;
    const auto add = [&differs](const std::string& part) {
        differs += (differs.empty() ? "" : "; ") + part;
    };
    if (types.size() != static_cast<std::size_t>(task.Count())) {
        add(Counts("бутылок", static_cast<std::size_t>(task.Count()), types.size()));
    }
    for (int type = 1; type <= BottleTypeCount; ++type) {
        const auto index = static_cast<std::size_t>(type);
        if (taskCounts[index] != orderCounts[index]) {
            add(Counts("типа " + std::to_string(type), taskCounts[index], orderCounts[index]));
        }
    }
    if (differs.empty()) {
        return std::nullopt;
    }
    return "порядок --order - не перестановка бутылок задания: " + differs;
}

TBottleArray OrderArray(const TTask& task, const std::vector<int>& types) {
    TBottleArray order = task.bottles;
    int slot = 1;
    for (const int type : types) {
        order[slot++] = type;
    }
    return order;
}

} // namespace bottles
