/*
 * Reads the shared example task for the benchmarks and throws unless the file loads and holds
 * exactly 99 bottles.
 */
#pragma once

#include "Task.h"
#include "ULoad.h"

#include <stdexcept>
#include <string>

namespace bottles {

// The task of examples/ninety-nine-bottles.txt.
inline TTask NinetyNineBottles() {
    TTask task;
    if (!LoadTask(std::string(EXAMPLES_DIR) + "/ninety-nine-bottles.txt", task) ||
        task.Count() != 99) {
        throw std::runtime_error("examples/ninety-nine-bottles.txt must hold 99 bottles");
    }
    return task;
}

} // namespace bottles
