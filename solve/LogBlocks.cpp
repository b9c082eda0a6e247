#include "LogBlocks.h"

namespace bottles {

namespace {

TLogMemory& RealMemory() {
    static TLogMemory memory;
    return memory;
}

TLogMemory* current = nullptr;

} // namespace

TLogBlock TLogMemory::Allocate(std::size_t capacity) {
    return {.data = std::make_unique_for_overwrite<char[]>(capacity), .capacity = capacity};
}

TLogMemory& LogMemory() {
    return current != nullptr ? *current : RealMemory();
}

TLogMemoryOverride::TLogMemoryOverride() : previous_(current) {
    current = this;
}

TLogMemoryOverride::~TLogMemoryOverride() {
    current = previous_;
}

} // namespace bottles
