#pragma once

#include "BusyRun.h"
#include "SolvedTask.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace bottles {

class TLandscapePage;
class TSaveDialog;
class TShownOrder;
struct TReport;
struct TReportNames;

// What the chart window writes: "Сохранить…" saves the shown order's picture as SVG or PNG, or
// the whole report of the Solve and of the order shown as PDF, which "Печать…" prints. The report
// holds the landscape of all orders: while that is still being counted, the report waits for it
// (the windows take no input meanwhile, and the busy cursor shows), and is written once it is
// there. A picture never replaces a task file.
class TChartOutput : public QObject {
    Q_OBJECT

public:
    // The files the program reads tasks from right now, besides the solved task's own.
    using TTaskFiles = std::function<std::vector<std::string>()>;

    // window: the dialogs' owner, which also owns the save dialog ("SD"); solved, order and
    // landscape: what the window shows, which outlive this.
    TChartOutput(QWidget& window, const TSolvedTask& solved, const TShownOrder& order,
                 TLandscapePage& landscape, TTaskFiles taskFiles);

    void Save();
    void Print();
    // Forgets a report still waiting for its count: the Solve shown is another now.
    void Forget();

signals:
    // Once a Save or Print has ended, its boxes closed.
    void Ended();

private:
    // Both return whether they wait for the count of all orders.
    bool StartSave();
    bool WhenReported(std::function<void(const TReport&)> use);
    void Counted();
    [[nodiscard]] TReportNames Names() const;
    [[nodiscard]] QString SuggestedName() const;
    void Write(const QString& fileName, const std::optional<QByteArray>& bytes) const;

    QWidget& window_;
    const TSolvedTask& solved_;
    const TShownOrder& order_;
    TLandscapePage& landscape_;
    TTaskFiles taskFiles_;
    TSaveDialog* SD;
    std::function<void(const TReport&)> pending_;
    std::unique_ptr<TBusyRun> waiting_; // while a report waits for its count
};

} // namespace bottles
