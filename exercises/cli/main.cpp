#include "ExercisesCommand.h"

#ifdef BOTTLES_EXERCISES_PDF
#include "SheetPdf.h"
#endif

#include <unistd.h>

int main(int argc, char** argv) {
    bottles::TBufferedWriter out(STDOUT_FILENO);
    bottles::TBufferedWriter err(STDERR_FILENO, 4096, bottles::TWriteFailure::Drop);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    bottles::TSheetPdfMaker pdf;
#ifdef BOTTLES_EXERCISES_PDF
    // Qt starts only when a sheet is made, so that a set without --pdf never loads it.
    bottles::TSheetPdfPrinter printer;
    pdf = [&printer](const bottles::TSheet& sheet) { return printer.PdfBytes(sheet); };
#endif
    return bottles::RunBottlesExercises(arguments, out, err, pdf);
}
