#pragma once

#include "BackgroundJob.h"
#include "JobWatcher.h"

#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>

namespace bottles {

// A value worked out on a thread of its own (TBackgroundJob, which ThreadSanitizer checks) and
// watched from the window's: Ended (TJobWatcher) says it is there. Dropping the job asks the work
// to stop and waits for its thread, so work that looks at its stop token ends at once.
template <typename T> class TWatchedJob final : public TJobWatcher {
public:
    // Starts work on a thread of its own; a thread that cannot be started throws.
    explicit TWatchedJob(std::function<T(std::stop_token)> work, QObject* parent = nullptr)
        : TJobWatcher(parent), job_(std::move(work), [this] { Wake(); }) {}
    ~TWatchedJob() override = default; // job_ goes first: it asks the work to stop and joins it
    TWatchedJob(const TWatchedJob&) = delete;
    TWatchedJob& operator=(const TWatchedJob&) = delete;
    TWatchedJob(TWatchedJob&&) = delete;
    TWatchedJob& operator=(TWatchedJob&&) = delete;

    // Asks the work to stop; it still ends, with what it returns or throws then.
    void Stop() { job_.Stop(); }

    // Once ended: the value the work returned, or nothing if it threw.
    [[nodiscard]] const std::optional<T>& Value() const { return job_.Value(); }
    // Once ended: what the work threw, or null.
    [[nodiscard]] std::exception_ptr Failure() const { return job_.Failure(); }

private:
    [[nodiscard]] bool JobFinished() const override { return job_.Finished(); }
    void JoinJob() override { job_.Wait(); }

    TBackgroundJob<T> job_;
};

} // namespace bottles
