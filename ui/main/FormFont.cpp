/*
 * Builds the window's font after making sure that Qt's application-wide substitution table has
 * entries for its family.
 */
#include "FormFont.h"

#include <QStringList>

namespace bottles {

namespace {
constexpr int FormFontPoints = 8;
} // namespace

QFont FormFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    // A list already registered, by an earlier call or other code, stays as it is.
    if (QFont::substitutes(family).isEmpty()) {
        QFont::insertSubstitutions(family, {QStringLiteral("Microsoft Sans Serif"),
                                            QStringLiteral("DejaVu Sans Condensed"),
                                            QStringLiteral("Liberation Sans Narrow"),
                                            QStringLiteral("Arial Narrow")});
    }
    return {family, FormFontPoints};
}

} // namespace bottles
