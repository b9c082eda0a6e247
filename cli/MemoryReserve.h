#pragma once

#include <cstddef>

namespace bottles {

// Memory held back for the moment an allocation fails. While a reserve is set up, a failed
// operator new gives it back before it throws std::bad_alloc, so that what runs as the exception
// unwinds finds room, and so does the message after it: the JSON library allocates as it frees
// an array, and ends the program where it cannot. One reserve at a time, for the whole program.
class TMemoryReserve {
public:
    explicit TMemoryReserve(std::size_t bytes);
    ~TMemoryReserve();
    TMemoryReserve(const TMemoryReserve&) = delete;
    TMemoryReserve& operator=(const TMemoryReserve&) = delete;
    TMemoryReserve(TMemoryReserve&&) = delete;
    TMemoryReserve& operator=(TMemoryReserve&&) = delete;

    // Whether the reserve is held now. Where it cannot be held as the program starts, the C++
    // runtime may have found no room for its own emergency buffer either, and a thrown
    // std::bad_alloc would end in std::terminate.
    [[nodiscard]] static bool Held();

    // Holds the reserve again, where a failure gave it back and the memory is there now (after a
    // part of the answer that found another way); without a reserve set up it does nothing.
    static void Refill();
};

} // namespace bottles
