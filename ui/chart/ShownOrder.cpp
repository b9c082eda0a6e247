/*
 * Keeps the order on the tiles, its evaluation, its picture and the undo steps in agreement. A
 * move of a tile or a click on the button pushes a TOrderStep; the stack runs its redo at once,
 * which goes through Show to Redraw, as a later undo does. Redraw alone updates shown_ and what is
 * worked out from it. ShowSolved calls Show directly, so it leaves no step to undo.
 */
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
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bottles {

namespace {

// count must lie between 0 and the size of items.
std::vector<std::int32_t> TypesOf(const TBottleArray& order, int count) {
    return {order.items.begin(), order.items.begin() + count};
}

// types must fit into items, as std::copy checks no bounds.
TBottleArray OrderOf(const std::vector<std::int32_t>& types) {
    TBottleArray order;
    std::copy(types.begin(), types.end(), order.items.begin());
    return order;
}

} // namespace

// One change of the shown order: the orders before and after, each with the tile selected then
// (the moved tile at its old place and at its new one).
class TOrderStep : public QUndoCommand {
public:
    struct TSide {
        std::vector<std::int32_t> types;
        int selected = 0;
    };

    TOrderStep(TShownOrder& order, TSide before, TSide after)
        : order_(order), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { order_.Show(before_.types, before_.selected); }
    void redo() override { order_.Show(after_.types, after_.selected); }

private:
    // Stays valid because the order owns the stack, which owns its steps.
    TShownOrder& order_;
    TSide before_;
    TSide after_;
};

TShownOrder::TShownOrder(const TSolvedTask& solved, TParts parts, QObject* parent)
    : QObject(parent), solved_(solved), parts_(parts), undo_(new QUndoStack(this)) {
    connect(&parts_.tiles, &TOrderTiles::OrderChanged, this, &TShownOrder::TilesMoved);
    connect(&parts_.bestOrder, &QPushButton::clicked, this, &TShownOrder::PutBestOrderBack);
}

std::vector<std::int32_t> TShownOrder::BestOrder() const {
    return TypesOf(solved_.result.bestOrder, solved_.task.Count());
}

void TShownOrder::ShowSolved() {
    // The old steps hold orders of the former task, which must not come back on the new one.
    undo_->clear();
    // Must come before Show, as Redraw reads isEnabled to set the button.
    parts_.tiles.setEnabled(SumsCannotWrap(solved_.task));
    Show(BestOrder(), 0);
}

// The tiles show the new order already; the step's first redo shows it again, selection kept.
void TShownOrder::TilesMoved() {
    // shown_ still holds the order before the move, as only Redraw changes it. With types 1, 2, 3
    // and the first tile dragged to the end, the step goes from 1, 2, 3 with tile 1 selected to 2,
    // 3, 1 with tile 3 selected.
    undo_->push(new TOrderStep(*this, {shown_, parts_.tiles.MovedFrom()},
                               {parts_.tiles.Order(), parts_.tiles.Selected()}));
}

void TShownOrder::PutBestOrderBack() {
    // Compares the sequences, not the times: another order that is just as fast still counts as a
    // change and gets a step.
    if (!IsBestOrder()) {
        undo_->push(new TOrderStep(*this, {shown_, parts_.tiles.Selected()}, {BestOrder(), 0}));
    }
}

void TShownOrder::Show(const std::vector<std::int32_t>& types, int selected) {
    // SetOrder emits no OrderChanged, so replaying a step does not push another.
    parts_.tiles.SetOrder(types, selected);
    Redraw();
}

TBottleArray TShownOrder::OrderSlots() const {
    return OrderOf(parts_.tiles.Order());
}

void TShownOrder::Redraw() {
    // Comes first, since IsBestOrder compares shown_.
    shown_ = parts_.tiles.Order();
    const bool best = IsBestOrder();
    evaluation_ = EvaluateOrder(solved_.task, OrderOf(shown_));
    const std::optional<TOrderEvaluation>& evaluation = evaluation_;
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
    // Last, so that receivers read the new evaluation, picture and time.
    emit Shown();
}

} // namespace bottles
