#pragma once

#include <QString>
#include <stdexcept>
#include <string_view>

namespace bottles {

// The error that ends a save which did not write fileName, for the error box: what, the file
// and why ("Рисунок не записан в «/tmp/a.svg»: это папка, а не файл").
std::runtime_error NotWritten(const QString& what, const QString& fileName,
                              std::string_view reason);

} // namespace bottles
