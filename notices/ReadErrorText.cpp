/*
 * The place is optional: an error without one, or a place with an empty word, just drops that
 * part, and the message itself goes last unchanged.
 */
#include "ReadErrorText.h"

namespace bottles {

std::string ReadErrorText(std::string_view fileName, const EInOutError& error) {
    std::string text(fileName);
    text += ": ";
    if (const auto& place = error.Place()) {
        text += "строка " + std::to_string(place->Line());
        if (!place->Word().empty()) {
            text += ", слово «";
            text += place->Word();
            text += "»";
        }
        text += ": ";
    }
    return text + error.what();
}

} // namespace bottles
