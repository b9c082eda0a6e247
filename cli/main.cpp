#include "SolveCommand.h"

#include <unistd.h>

int main(int argc, char** argv) {
    TBufferedWriter out(STDOUT_FILENO);
    TBufferedWriter err(STDERR_FILENO, 4096, TWriteFailure::Drop);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return RunBottlesSolve(arguments, out, err);
}
