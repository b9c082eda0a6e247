#include "MemoryReserve.h"
#include "SolveCommand.h"

#include <cstddef>
#include <new>
#include <string_view>
#include <unistd.h>

namespace {

// Room for the unwinding of the largest answer (the JSON library frees an array of n values
// with an allocation of n of them) and for the message.
constexpr std::size_t ReserveBytes = std::size_t{1} << 20;

// Writes text to standard error as it is, without a buffer; what fails is left.
void WriteUnbuffered(std::string_view text) {
    if (::write(STDERR_FILENO, text.data(), text.size()) < 0) {
        return;
    }
}

int OutOfMemory() {
    WriteUnbuffered("bottles-solve: ");
    WriteUnbuffered(bottles::OutOfMemoryMessage);
    WriteUnbuffered("\n");
    return bottles::ExitCode::OutOfMemory;
}

} // namespace

int main(int argc, char** argv) {
    const bottles::TMemoryReserve reserve(ReserveBytes);
    if (!bottles::TMemoryReserve::Held()) {
        return OutOfMemory();
    }
    try {
        bottles::TBufferedWriter out(STDOUT_FILENO);
        bottles::TBufferedWriter err(STDERR_FILENO, 4096, bottles::TWriteFailure::Drop);
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return bottles::RunBottlesSolve(arguments, out, err);
    } catch (const std::bad_alloc&) {
        return OutOfMemory(); // not even the output buffers could be made
    }
}
