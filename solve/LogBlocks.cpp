/*
 * Allocates log blocks without clearing them, as the log writes the bytes before reading them.
 */
#include "LogBlocks.h"

namespace bottles {

TLogBlock TLogMemory::Allocate(std::size_t capacity) {
    return {.data = std::make_unique_for_overwrite<char[]>(capacity), .capacity = capacity};
}

TLogMemory& HeapLogMemory() {
    static TLogMemory memory;
    return memory;
}

} // namespace bottles
