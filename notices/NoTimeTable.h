#pragma once

#include <string_view>

namespace bottles {

// Why a file that ends right after its bottle list gives no task: the same words in both front
// ends, without the program and file name.
inline constexpr std::string_view NoTimeTableMessage =
    "файл кончается после списка бутылок: нет таблицы времён";

} // namespace bottles
