#pragma once

#include "SolvedTask.h"
#include "TaskTypes.h"

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace bottles {

class TChartView;
class TOrderTiles;

// The order the chart window shows, and what it costs: the tiles' order weighed against all
// orders (OrderEvaluation.h), the line under the tiles, the first costly tile marked, and the
// order's schedule picture, or the line that says why there is none. It starts at the Solve's
// best order, which "Лучший порядок" puts back; a task whose sums may wrap keeps its tiles
// disabled.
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

    // Shows the best order of the solved task, which has just changed.
    void ShowBestOrder();

    // The shown order's schedule as SVG; empty when it cannot be drawn.
    [[nodiscard]] const QByteArray& Picture() const { return svg_; }
    // The shown order's time, when it has one.
    [[nodiscard]] std::optional<std::int64_t> Time() const { return time_; }
    // The order the tiles show, in the first slots of the array.
    [[nodiscard]] TBottleArray Order() const;
    // Why the task's picture cannot be drawn; empty when it can.
    [[nodiscard]] const QString& WhyNoPicture() const { return whyNot_; }

signals:
    // After every redraw.
    void Shown();

private:
    void Redraw();

    const TSolvedTask& solved_;
    TParts parts_;
    QByteArray svg_;
    QString whyNot_;
    std::optional<std::int64_t> time_;
};

} // namespace bottles
