#pragma once

#include <optional>
#include <string_view>
#include <sys/types.h>

namespace bottles {

// What a file of this mode is, for a message that refuses to read or replace it because it is
// not a regular file: "папка, а не файл", to follow "это"; nothing for a regular file.
std::optional<std::string_view> NotRegularFileKind(mode_t mode);

} // namespace bottles
