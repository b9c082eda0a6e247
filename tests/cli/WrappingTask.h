#pragma once

#include <string>

namespace bottles {

// A task (bottles 1 2 1) whose orders' time sums pass 2147483647 and wrap, and the words that
// say so wherever such a sum would be shown.
inline const std::string WrappingTaskText = "1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n";
inline const std::string WrapNoticeText =
    "суммы времён некоторых порядков больше 2147483647 и переполняются";

} // namespace bottles
