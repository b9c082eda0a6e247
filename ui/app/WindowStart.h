#pragma once

#include <optional>
#include <string>

namespace bottles {

class TFormMain;

// Shows the window and, once its events are handled, opens the task file named on the command
// line (its bytes as the file system knows them) as Open would: by then the window is up, so an
// error box comes up over it.
void ShowWindowWithTask(TFormMain& window, const std::optional<std::string>& taskFile);

} // namespace bottles
