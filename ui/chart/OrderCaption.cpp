/*
 * Joins ready sentences about an order, or about why there is none, into one line of text and adds
 * the punctuation between them.
 */
#include "OrderCaption.h"

#include "OrderText.h"
#include "Utf8Text.h"
#include "WrapNotice.h"

#include <string>
#include <string_view>

namespace bottles {

QString OrderCaption(const std::optional<TOrderEvaluation>& evaluation, TWrapPremise premise) {
    if (!evaluation) {
        return Utf8Text(NoEvaluationSentence(premise)) + u'.';
    }
    std::string text = OrderTimeSentence(*evaluation) + ". ";
    // Places count from 1, so 0 stands for no costly choice and the sentence is left out.
    if (evaluation->firstCostlyPosition != 0) {
        text += FirstCostlySentence(*evaluation) + ". ";
    }
    return Utf8Text(text + RankSentence(evaluation->rank) + ".");
}

QString NoLandscapeText(TWrapPremise premise) {
    return QStringLiteral("Всех порядков по времени нет: %1.").arg(Utf8Text(WrapNotice(premise)));
}

} // namespace bottles
