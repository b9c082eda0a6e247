#pragma once

#include "OrderEvaluation.h"
#include "SolvedTask.h"
#include "TaskTypes.h"

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QUndoStack;

namespace bottles {

class TChartView;
class TOrderTiles;

// The order the chart window shows, and what it costs: the tiles' order weighed against all
// orders (OrderEvaluation.h), the line under the tiles, the first costly tile marked, and the
// order's schedule picture, or the line that says why there is none. It starts at the Solve's
// best order, which "Лучший порядок" puts back; a task whose sums may wrap keeps its tiles
// disabled. Every change of the shown order, "Лучший порядок" included, is a step of its undo
// stack (UndoStack), which a new Solve empties.
class TShownOrder : public QObject {
    Q_OBJECT

public:
    // The window's parts it fills in.
    struct TParts {
        TOrderTiles& tiles;
        QPushButton& bestOrder;
        QLabel& caption;
        TChartView& view;
        QLabel& noPicture;
    };

    // solved: what the window shows, which outlives this.
    TShownOrder(const TSolvedTask& solved, TParts parts, QObject* parent);

    // Shows the best order of the solved task, which has just changed, and forgets the steps.
    void ShowSolved();

    // The order shown (the type of each bottle, position 1 first), and the Solve's best order.
    [[nodiscard]] const std::vector<std::int32_t>& Order() const { return shown_; }
    [[nodiscard]] std::vector<std::int32_t> BestOrder() const;
    // The shown order weighed against all orders; nothing where the task's premise fails.
    [[nodiscard]] const std::optional<TOrderEvaluation>& Evaluation() const { return evaluation_; }
    [[nodiscard]] bool IsBestOrder() const { return shown_ == BestOrder(); }
    // The steps of the shown order, to undo and redo.
    [[nodiscard]] QUndoStack& UndoStack() const { return *undo_; }

    // The shown order's schedule as SVG; empty when it cannot be drawn.
    [[nodiscard]] const QByteArray& Picture() const { return svg_; }
    // The shown order's time, when it has one.
    [[nodiscard]] std::optional<std::int64_t> Time() const { return time_; }
    // The order the tiles show, in the first slots of the array.
    [[nodiscard]] TBottleArray OrderSlots() const;
    // Why the task's picture cannot be drawn; empty when it can.
    [[nodiscard]] const QString& WhyNoPicture() const { return whyNot_; }

signals:
    // After every redraw.
    void Shown();

private:
    friend class TOrderStep;

    // Pushes the step from the order shown to the tiles' new one, or to the best order.
    void TilesMoved();
    void PutBestOrderBack();
    // Shows types with the tile at selected (1-based, 0 none) selected.
    void Show(const std::vector<std::int32_t>& types, int selected);
    void Redraw();

    const TSolvedTask& solved_;
    TParts parts_;
    QUndoStack* undo_;
    std::vector<std::int32_t> shown_;
    std::optional<TOrderEvaluation> evaluation_;
    QByteArray svg_;
    QString whyNot_;
    std::optional<std::int64_t> time_;
};

} // namespace bottles
