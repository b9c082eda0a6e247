/*
 * Builds the text of the page on Johnson's rule: the reason alone where there is no explanation,
 * otherwise the lines of JohnsonLines in a fixed order.
 */
#include "JohnsonPage.h"

#include "JohnsonText.h"
#include "WrapNotice.h"

#include <QStringList>
#include <string>

namespace bottles {

QString JohnsonPageText(const TTask& task, const std::optional<TExplanation>& explanation) {
    if (!explanation) {
        return QStringLiteral("Пояснения нет: ") +
               QString::fromUtf8(WrapNotice(CheckWrapPremise(task)));
    }
    const TJohnsonLines lines = JohnsonLines(task, *explanation);
    QStringList text;
    // Pointers spare a copy of each string. Empty lines are skipped, or they would leave blank
    // rows.
    for (const std::string* line : {&lines.firstGroup, &lines.lastGroup, &lines.freeOrder,
                                    &lines.order, &lines.firstOptimum, &lines.whyBoth}) {
        if (!line->empty()) {
            text << QString::fromStdString(*line);
        }
    }
    return text.join(u'\n');
}

} // namespace bottles
