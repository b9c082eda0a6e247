#pragma once

#include "EInOutError.h"

#include <string>
#include <string_view>

namespace bottles {

// A read error of the task file as both front ends tell it: the file, where in it the error
// happened, and the platform's message unchanged, "task.txt: строка 2, слово «x»: Invalid
// numeric input". A failed read of the file names the line alone ("task.txt: строка 7: I/O
// error 30"), and an error with no place (the file could not be opened) the file alone
// ("task.txt: File not found"). bottles-solve writes it after its own name, the window on its
// notice line; the window's error box keeps the message alone.
std::string ReadErrorText(std::string_view fileName, const EInOutError& error);

} // namespace bottles
