#pragma once

#include "WrapPremise.h"

#include <string_view>

namespace bottles {

// Why the exact walk (and Explain, and the picture) cannot answer a task whose premise fails:
// part of a line, without the program and file name; empty when it can.
std::string_view WrapNotice(TWrapPremise premise);

} // namespace bottles
