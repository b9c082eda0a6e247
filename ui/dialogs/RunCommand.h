#pragma once

#include <functional>

namespace bottles {

// Runs one command of the window (the body of a click handler) and shows an error that ends it
// in the error box, so that no exception reaches Qt's event loop. The program then goes on
// waiting for input.
void RunCommand(const std::function<void()>& command);

} // namespace bottles
