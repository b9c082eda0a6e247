#pragma once

#include "ThreadWake.h"

#include <QObject>

namespace bottles {

// The window's side of a job on a thread of its own (TWatchedJob, WatchedJob.h): the one way the
// window learns that work off its thread has ended. Ended comes once, on the watcher's thread,
// after the events queued before the job's end, so a receiver connected right after the job was
// made gets it, however soon the job ended.
class TJobWatcher : public QObject {
    Q_OBJECT

public:
    ~TJobWatcher() override = default;
    TJobWatcher(const TJobWatcher&) = delete;
    TJobWatcher& operator=(const TJobWatcher&) = delete;
    TJobWatcher(TJobWatcher&&) = delete;
    TJobWatcher& operator=(TJobWatcher&&) = delete;

    [[nodiscard]] bool HasEnded() const { return ended_; }

signals:
    void Ended();

protected:
    explicit TJobWatcher(QObject* parent);

    // The job's wake, on the job's thread once it has finished.
    void Wake() noexcept { wake_.Post(); }

private:
    [[nodiscard]] virtual bool JobFinished() const = 0;
    // Waits for the job's thread, which has finished its work by then.
    virtual void JoinJob() = 0;
    void Look();

    TThreadWake wake_;
    bool ended_ = false;
};

} // namespace bottles
