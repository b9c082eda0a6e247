#pragma once

#include <QString>
#include <string_view>

namespace bottles {

// The program's own texts, which the libraries below the window build as UTF-8 bytes, as the
// dialogs show them.
inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace bottles
