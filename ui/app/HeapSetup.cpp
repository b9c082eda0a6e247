#include "HeapSetup.h"

#include <malloc.h>

namespace bottles {

void SetUpHeapForLargeLogs() {
    constexpr int MappedFrom = 1 << 20;
    // Best effort: a C library without the setting keeps its own rule.
    static_cast<void>(mallopt(M_MMAP_THRESHOLD, MappedFrom));
}

void SetUpHeapForThreads() {
    constexpr int Heaps = 1;
    static_cast<void>(mallopt(M_ARENA_MAX, Heaps));
}

} // namespace bottles
