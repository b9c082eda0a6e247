#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace bottles {

// A piece of the search log on its way from the search's thread to the window: whole lines of
// UTF-8 text, each ended by '\n'.
struct TLogBlock {
    std::unique_ptr<char[]> data;
    std::size_t capacity = 0;
    std::size_t size = 0;  // bytes of log text
    std::size_t lines = 0; // line breaks among them

    [[nodiscard]] std::string_view Text() const { return {data.get(), size}; }
};

// The size of a block, 1 MiB: the slice in which the log box takes text at its own full speed
// (smaller slices cost it more per line: 64 KiB ones nearly twice as much). The search asks for
// space once per block, which is where it sees a stop: a block is about 15 000 lines of an
// 11-bottle log, under a millisecond of search.
inline constexpr std::size_t LogBlockSize = std::size_t{1} << 20;

// Where the memory of log blocks comes from: operator new[], or, in a test, a memory that fails
// on purpose as a machine out of memory would. The search's thread calls Allocate while the
// window's thread goes on, so a memory that keeps a state guards it itself.
class TLogMemory {
public:
    TLogMemory() = default;
    virtual ~TLogMemory() = default;
    TLogMemory(const TLogMemory&) = delete;
    TLogMemory& operator=(const TLogMemory&) = delete;
    TLogMemory(TLogMemory&&) = delete;
    TLogMemory& operator=(TLogMemory&&) = delete;

    // An empty block with room for capacity bytes; throws std::bad_alloc when there is none.
    virtual TLogBlock Allocate(std::size_t capacity);
};

// The program's log memory: operator new[]. It keeps no state.
TLogMemory& HeapLogMemory();

} // namespace bottles
