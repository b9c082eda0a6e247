#include "ShownOrder.h"

#include "ChartCaption.h"
#include "ChartView.h"
#include "GanttChart.h"
#include "OrderCaption.h"
#include "OrderEvaluation.h"
#include "OrderTiles.h"
#include "WrapPremise.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

namespace bottles {

namespace {

std::vector<std::int32_t> TypesOf(const TBottleArray& order, int count) {
    return {order.items.begin(), order.items.begin() + count};
}

TBottleArray OrderOf(const std::vector<std::int32_t>& types) {
    TBottleArray order;
    std::copy(types.begin(), types.end(), order.items.begin());
    return order;
}

} // namespace

TShownOrder::TShownOrder(const TSolvedTask& solved, TParts parts, QObject* parent)
    : QObject(parent), solved_(solved), parts_(parts) {
    connect(&parts_.tiles, &TOrderTiles::OrderChanged, this, &TShownOrder::Redraw);
    connect(&parts_.bestOrder, &QPushButton::clicked, this, &TShownOrder::ShowBestOrder);
}

void TShownOrder::ShowBestOrder() {
    parts_.tiles.SetOrder(TypesOf(solved_.result.bestOrder, solved_.task.Count()));
    parts_.tiles.setEnabled(SumsCannotWrap(solved_.task));
    Redraw();
}

TBottleArray TShownOrder::Order() const {
    return OrderOf(parts_.tiles.Order());
}

void TShownOrder::Redraw() {
    const std::vector<std::int32_t>& types = parts_.tiles.Order();
    const bool best = types == TypesOf(solved_.result.bestOrder, solved_.task.Count());
    const std::optional<TOrderEvaluation> evaluation = EvaluateOrder(solved_.task, OrderOf(types));
    parts_.caption.setText(OrderCaption(evaluation, CheckWrapPremise(solved_.task)));
    parts_.tiles.SetCostlyPosition(evaluation ? evaluation->firstCostlyPosition : 0);
    parts_.bestOrder.setEnabled(parts_.tiles.isEnabled() && !best);

    whyNot_ = WhyNoChart(solved_.task);
    svg_.clear();
    if (whyNot_.isEmpty() && evaluation) {
        const std::string svg =
            best ? GanttChartSvg(evaluation->schedule)
                 : GanttChartSvg(evaluation->schedule,
                                 {.costlyPosition = evaluation->firstCostlyPosition,
                                  .bestTime = evaluation->bestTime});
        svg_ = QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
    }
    parts_.view.SetPicture(svg_);
    time_ = evaluation ? std::optional<std::int64_t>(evaluation->time) : std::nullopt;
    parts_.view.setVisible(whyNot_.isEmpty());
    parts_.noPicture.setText(whyNot_);
    parts_.noPicture.setVisible(!whyNot_.isEmpty());
    emit Shown();
}

} // namespace bottles
