#pragma once

#include "BackgroundJob.h"
#include "Landscape.h"
#include "Task.h"

#include <QObject>
#include <memory>
#include <optional>

namespace bottles {

// Works out the landscape of a task's orders on a thread of its own: at 99 bottles that takes
// up to half a second, in which the chart window must stay live. Ended comes on the thread of
// the run's owner once the landscape is there, never before the event loop runs again, so a
// receiver connected right after the run is made gets it; the destructor waits for the thread.
class TLandscapeRun : public QObject {
    Q_OBJECT

public:
    TLandscapeRun(const TTask& task, QObject* owner);
    ~TLandscapeRun() override;
    TLandscapeRun(const TLandscapeRun&) = delete;
    TLandscapeRun& operator=(const TLandscapeRun&) = delete;
    TLandscapeRun(TLandscapeRun&&) = delete;
    TLandscapeRun& operator=(TLandscapeRun&&) = delete;

    [[nodiscard]] bool HasEnded() const { return job_->Finished(); }
    // Once it has ended: the landscape, or nothing for a task whose sums may wrap or a count
    // that ran out of memory even for the estimate (an exact count that runs out falls back to
    // it, and the landscape says so).
    [[nodiscard]] std::optional<TLandscape> Landscape() const;
    // Once it has ended: whether the count ran out of memory, which leaves no landscape. Memory
    // is the one thing the count can run out of, so any failure of it reads so.
    [[nodiscard]] bool OutOfMemory() const { return job_->Failure() != nullptr; }

signals:
    // On the owner's thread.
    void Ended();
    // On the counting thread as it ends; queued on to Ended.
    void Counted();

private:
    // Made at the end of the constructor, so that its end finds the connection made there.
    std::unique_ptr<TBackgroundJob<std::optional<TLandscape>>> job_;
};

} // namespace bottles
