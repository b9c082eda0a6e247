/*
 * Composes a program's one-line messages for standard error, including the last one, sent when
 * standard output has failed.
 */
#include "ProgramMessage.h"

#include "TerminalText.h"

#include <string>

namespace bottles {

void WriteProgramMessage(TBufferedWriter& err, std::string_view program, std::string_view subject,
                         std::string_view message) {
    std::string line;
    if (!subject.empty()) {
        line += subject;
        line += ": ";
    }
    line += message;
    err.Write(program);
    err.Write(": ");
    // Subject and message are escaped together as one string; the program name is written as
    // given.
    err.Write(EscapedForTerminal(line));
    err.Put('\n');
}

void ReportOutputFailure(TBufferedWriter& err, std::string_view program,
                         const EOutputFailed& failure) {
    try {
        WriteProgramMessage(err, program, {},
                            std::string("не удалось записать стандартный вывод: ") +
                                failure.what());
        // Flushing inside the try makes a failure of the buffered text surface here, where it is
        // caught, not later in the caller.
        err.Flush();
    } catch (const EOutputFailed&) {
        // standard error fails as well: the status is all that is left
    }
}

} // namespace bottles
