#pragma once

#include "Landscape.h"
#include "Task.h"

#include <QObject>
#include <atomic>
#include <optional>
#include <thread>

namespace bottles {

// Works out the landscape of a task's orders on a thread of its own: at 99 bottles that takes
// up to half a second, in which the chart window must stay live. Ended comes on the thread of
// the run's owner once the landscape is there; the destructor waits for the thread.
class TLandscapeRun : public QObject {
    Q_OBJECT

public:
    TLandscapeRun(const TTask& task, QObject* owner);
    ~TLandscapeRun() override;
    TLandscapeRun(const TLandscapeRun&) = delete;
    TLandscapeRun& operator=(const TLandscapeRun&) = delete;

    [[nodiscard]] bool HasEnded() const { return ended_.load(std::memory_order_acquire); }
    // Once it has ended: the landscape, or nothing for a task whose sums may wrap.
    [[nodiscard]] const std::optional<TLandscape>& Landscape() const { return landscape_; }
    // Once it has ended: whether the count ran out of memory, which leaves no landscape.
    [[nodiscard]] bool OutOfMemory() const { return outOfMemory_; }

signals:
    void Ended();

private:
    std::optional<TLandscape> landscape_;
    bool outOfMemory_ = false;
    std::atomic<bool> ended_{false};
    std::jthread thread_; // last: it starts once the rest is built
};

} // namespace bottles
