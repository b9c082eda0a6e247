/*
 * Hands the arguments and buffered writers for both standard streams to RunBottlesExercises, whose
 * result becomes the exit status.
 */
#include "ExercisesCommand.h"

#include <unistd.h>

int main(int argc, char** argv) {
    bottles::TBufferedWriter out(STDOUT_FILENO);
    bottles::TBufferedWriter err(STDERR_FILENO, 4096, bottles::TWriteFailure::Drop);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return bottles::RunBottlesExercises(arguments, out, err);
}
