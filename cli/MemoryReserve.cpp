#include "MemoryReserve.h"

#include <cstdlib>
#include <new>

namespace bottles {

namespace {

// The handler of failed allocations is a plain function, so the reserve is the program's.
std::size_t reserveBytes = 0;
void* reserve = nullptr;
std::new_handler previousHandler = nullptr;

// Throws rather than lets the allocation try again: the reserve is for the unwinding and the
// message, not for the part whose allocation failed.
void GiveBackReserve() {
    std::free(reserve);
    reserve = nullptr;
    throw std::bad_alloc();
}

} // namespace

TMemoryReserve::TMemoryReserve(std::size_t bytes) {
    reserveBytes = bytes;
    reserve = std::malloc(bytes);
    previousHandler = std::set_new_handler(GiveBackReserve);
}

TMemoryReserve::~TMemoryReserve() {
    std::set_new_handler(previousHandler);
    std::free(reserve);
    reserve = nullptr;
    reserveBytes = 0;
}

bool TMemoryReserve::Held() {
    return reserve != nullptr;
}

void TMemoryReserve::Refill() {
    if (reserve == nullptr && reserveBytes > 0) {
        reserve = std::malloc(reserveBytes);
    }
}

} // namespace bottles
