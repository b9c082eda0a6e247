#include "OrderCaption.h"

#include "CountText.h"
#include "WrapNotice.h"

#include <QStringList>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

QString Count(const TBigCount& value) {
    return QString::fromStdString(ShortCountText(value, true));
}

// "из 21 порядка", "из 6 порядков", "из около 2,82·10^44 порядков".
QString OutOf(const TBigCount& total) {
    const QString shown = Count(total);
    const bool one = !shown.contains(u'^') && shown.endsWith(u'1') && !shown.endsWith(u"11");
    return QStringLiteral("из %1 %2")
        .arg(shown, one ? QStringLiteral("порядка") : QStringLiteral("порядков"));
}

QString NoticeOf(TWrapPremise premise) {
    const std::string_view notice = WrapNotice(premise);
    return QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size()));
}

QString TypeList(const std::vector<int>& types) {
    QStringList names;
    for (const int type : types) {
        names.append(QString::number(type));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QString OrderCaption(const std::optional<TOrderEvaluation>& evaluation, TWrapPremise premise) {
    if (!evaluation) {
        return QStringLiteral("Оценки порядка нет: %1.").arg(NoticeOf(premise));
    }
    QString text = QStringLiteral("Показанный порядок: время %1").arg(evaluation->time);
    if (evaluation->firstCostlyPosition == 0) {
        text += QStringLiteral(" — лучшее, ни один выбор не стоил времени.");
    } else {
        text += QStringLiteral(", медленнее лучшего на %1. Первое дорогое место: %2 (тип %3); "
                               "лучшее время сохранили бы там типы: %4.")
                    .arg(evaluation->gap)
                    .arg(evaluation->firstCostlyPosition)
                    .arg(evaluation->costlyType)
                    .arg(TypeList(evaluation->betterTypes));
    }
    const TOrderRank& rank = evaluation->rank;
    text += QStringLiteral(" Быстрее %1 %2, так же быстрых: %3 (вместе с этим).")
                .arg(Count(rank.slower), OutOf(rank.faster + rank.tied + rank.slower),
                     Count(rank.tied));
    return text;
}

QString NoLandscapeText(TWrapPremise premise) {
    return QStringLiteral("Всех порядков по времени нет: %1.").arg(NoticeOf(premise));
}

} // namespace bottles
