/*
 * Joins what, file and reason into one UTF-8 error text.
 */
#include "NotWritten.h"

#include <string>

namespace bottles {

std::runtime_error NotWritten(const QString& what, const QString& fileName,
                              std::string_view reason) {
    // Both arguments go in at once, so a "%2" inside what stays plain text.
    return std::runtime_error(QStringLiteral("%1 в «%2»: ").arg(what, fileName).toStdString() +
                              std::string(reason));
}

} // namespace bottles
