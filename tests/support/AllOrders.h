#pragma once

#include "LineTime.h"
#include "Task.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bottles {

// Every distinct order of a task's bottles (as type sequences) once, with its true time: the
// plain reference the order figures are checked against.
struct TTimedOrder {
    std::vector<int> types;
    std::int64_t time = 0;
};

inline TBottleArray OrderFromTypes(const TTask& task, const std::vector<int>& types) {
    TBottleArray order = task.bottles;
    std::copy(types.begin(), types.end(), order.items.begin());
    return order;
}

inline std::vector<TTimedOrder> AllDistinctOrders(const TTask& task) {
    std::vector<int> types(task.bottles.items.begin(), task.bottles.items.begin() + task.Count());
    std::sort(types.begin(), types.end());
    std::vector<TTimedOrder> orders;
    do {
        orders.push_back({types, ExactLineTime(task, OrderFromTypes(task, types))});
    } while (std::next_permutation(types.begin(), types.end()));
    return orders;
}

} // namespace bottles
