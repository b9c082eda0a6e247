#pragma once

#include "BufferedWriter.h"

#include <string_view>

namespace bottles {

// Every message of a command-line program: "PROGRAM: [SUBJECT: ]MESSAGE", one line on err,
// with whatever could steer a terminal escaped (a file's or a folder's name is the user's text).
void WriteProgramMessage(TBufferedWriter& err, std::string_view program, std::string_view subject,
                         std::string_view message);

// Says on err that standard output failed ("не удалось записать стандартный вывод: Broken
// pipe"); where standard error fails as well, the program's status is all that is left.
void ReportOutputFailure(TBufferedWriter& err, std::string_view program,
                         const EOutputFailed& failure);

} // namespace bottles
