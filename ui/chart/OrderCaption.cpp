#include "OrderCaption.h"

#include "OrderText.h"
#include "WrapNotice.h"

#include <string>
#include <string_view>

namespace bottles {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString OrderCaption(const std::optional<TOrderEvaluation>& evaluation, TWrapPremise premise) {
    if (!evaluation) {
        return FromUtf8(NoEvaluationSentence(premise)) + u'.';
    }
    std::string text = OrderTimeSentence(*evaluation) + ". ";
    if (evaluation->firstCostlyPosition != 0) {
        text += FirstCostlySentence(*evaluation) + ". ";
    }
    return FromUtf8(text + RankSentence(evaluation->rank) + ".");
}

QString NoLandscapeText(TWrapPremise premise) {
    return QStringLiteral("Всех порядков по времени нет: %1.").arg(FromUtf8(WrapNotice(premise)));
}

} // namespace bottles
