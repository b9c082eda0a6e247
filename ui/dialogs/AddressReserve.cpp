#include "AddressReserve.h"

#include <cstddef>
#include <memory>
#include <new>
#include <sys/mman.h>

namespace bottles {

namespace {

// Room for an error box and its window's picture, several times over.
constexpr std::size_t ReserveBytes = std::size_t{4} << 20U;

std::unique_ptr<std::byte[]>& Reserve() {        // NOLINT(*-avoid-c-arrays): a raw block
    static std::unique_ptr<std::byte[]> reserve; // NOLINT(*-avoid-c-arrays)
    return reserve;
}

} // namespace

void KeepAddressReserve() {
    if (Reserve() == nullptr) {
        // Left unwritten, so that its pages are never made.
        Reserve().reset(new (std::nothrow) std::byte[ReserveBytes]); // NOLINT(*-owning-memory)
    }
}

void ReleaseAddressReserve() {
    Reserve().reset();
}

void RequireRoom(std::size_t bytes) {
    // Mapped and unmapped untouched: new address space, as the window's pictures and threads
    // take it, not the heap's free chunks.
    void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::munmap(room, bytes);
}

} // namespace bottles
