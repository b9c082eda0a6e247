#pragma once

#include "LogBlocks.h"
#include "SearchGate.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace bottles {

// What Solve and Open take from their surroundings, handed to the window when it is made. The
// program uses the defaults; a test passes its own to see the progress dialog on a short search
// or load, to make a small log look too large for the machine or its memory run out, or to hold
// a search at a known point.
struct TSolveSettings {
    // A search that ends sooner shows no progress dialog: the window looks as if it had
    // answered at once.
    std::chrono::milliseconds progressDelay{500};
    // Bytes of memory the machine has for a search; nothing: what MemoryAvailable() says.
    std::optional<std::uint64_t> memoryAvailable{};
    // Where the search's log blocks come from; it must outlive the window.
    std::reference_wrapper<TLogMemory> logMemory = HeapLogMemory();
    // If given, every search passes it after each log block; it must outlive the window.
    TSearchGate* gate = nullptr;
    // An Open whose file is read sooner shows no progress dialog either.
    std::chrono::milliseconds loadProgressDelay{500};
};

} // namespace bottles
