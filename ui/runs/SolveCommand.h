#pragma once

#include "BusyRun.h"
#include "LogBox.h"
#include "SearchRun.h"
#include "SolveEnd.h"
#include "SolveSettings.h"
#include "Task.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace bottles {

struct TSearchSize;

// Solve, from the window's side: the plan, the run and its end. It first sizes the search
// (solve/SolvePlan.h). One that fits and ends soon enough runs on a thread of its own
// (SearchRun.h) while the window keeps handling events and takes no other input; once it has
// taken longer than the progress delay, the progress dialog ("SearchProgress") shows, whose
// Cancel stops it. Otherwise the question box offers the best order at once, the full search
// where its log fits, or nothing. Running out of memory ends Solve as such.
class TSolveCommand : public QObject {
    Q_OBJECT

public:
    // window: the progress dialog's parent; box: where the log goes.
    TSolveCommand(QWidget& window, TLogBox& box, const TSolveSettings& settings);

    // Plans the Solve of a copy of task and starts what the plan or the user chose. Ended
    // follows, from within for all but a full search.
    // caption: the title of its question box and progress dialog, which name the task; the
    // application title where empty.
    void Start(const TTask& task, QString caption = {});

    // From Start until Ended has been handled.
    [[nodiscard]] bool Running() const { return running_; }
    // Once Ended has come: the task it worked on, and how it ended; nothing when the user chose
    // to start nothing.
    [[nodiscard]] const TTask& Task() const { return task_; }
    [[nodiscard]] const std::optional<TSolveEnd>& End() const { return end_; }

signals:
    // Once per Start, on the window's thread, when the dialog has closed and the windows take
    // input again.
    void Ended();

private:
    // What the plan or the user chose.
    struct TChoice;
    [[nodiscard]] TChoice Plan() const;
    [[nodiscard]] TSolveEnd SolveAtOnce();
    void StartSearch(const TSearchSize& size, std::uint64_t memoryBudget);
    void SearchEnded();
    void Finish(std::optional<TSolveEnd> end);

    QWidget& window_;
    TLogBox& box_;
    const TSolveSettings settings_;
    TTask task_;
    QString caption_;
    bool running_ = false;
    std::optional<TSolveEnd> end_;
    std::unique_ptr<TSearchRun> run_;
    std::unique_ptr<TBusyRun> busy_; // after run_: its dialog asks the run for its progress
};

} // namespace bottles
