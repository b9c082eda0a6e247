#pragma once

#include "Landscape.h"
#include "Task.h"
#include "WatchedJob.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QLabel;

namespace bottles {

class TChartView;

// The chart window's page "Все порядки": the landscape of a solved task's orders, counted on a
// thread of its own as the Solve is shown (at 99 bottles up to a tenth of a second, in which the
// window stays live), then drawn as a histogram with the shown order's time marked. Until then,
// for a task that has none and where its counts ran out of memory, the page's line says why
// there is no picture; a landscape counted per interval because the per-time count ran out of
// memory has the note above it that says so (LandscapeOutOfMemoryNote).
class TLandscapePage : public QObject {
    Q_OBJECT

public:
    // How the landscape is counted: LandscapeOf, stopping when asked.
    using TCount = std::function<std::optional<TLandscape>(const TTask&, std::stop_token)>;
    static std::optional<TLandscape> CountAllOrders(const TTask& task, std::stop_token stop);

    // The window's parts it fills in: view shows the histogram, note the line above it, instead
    // the line in its place.
    struct TParts {
        TChartView& view;
        QLabel& note;
        QLabel& instead;
    };

    TLandscapePage(TParts parts, TCount count, QObject* parent);

    // Counts the landscape of task; a count for an earlier Solve is dropped, and stops at once.
    void Count(const TTask& task);
    // Marks the shown order's time, when it has one.
    void MarkTime(std::optional<std::int64_t> time);

    [[nodiscard]] bool Counting() const { return job_ != nullptr; }
    // Once counted: the landscape (not counted where its counts ran out of memory), or nothing
    // for a task whose sums may wrap or a count that failed.
    [[nodiscard]] const std::optional<TLandscape>& Landscape() const { return landscape_; }

signals:
    // On the window's thread, once the count of the task last given has ended.
    void Counted();

private:
    void CountEnded();
    void Draw();

    TParts parts_;
    TCount count_;
    TTask task_;
    std::optional<TLandscape> landscape_;
    std::optional<std::int64_t> time_;
    std::unique_ptr<TWatchedJob<std::optional<TLandscape>>> job_; // while it counts
};

} // namespace bottles
