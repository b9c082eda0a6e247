/*
 * Runs a task file's load on the job's thread and turns its result or the error that ended it into
 * a TLoadEnd for the window's thread. Progress crosses over meanwhile in two atomics.
 */
#include "LoadRun.h"

#include "EInOutError.h"
#include "ReadErrorText.h"
#include "ULoad.h"

#include <utility>

namespace bottles {

TLoadRun::TLoadRun(std::string fileName, const TTask& task)
    : job_([this, name = std::move(fileName), task](const std::stop_token& stop) {
          return Load(name, task, stop);
      }) {}

TLoadEnd TLoadRun::Load(const std::string& fileName, const TTask& task,
                        const std::stop_token& stop) {
    TLoadEnd end;
    end.task = task;
    try {
        end.outcome = LoadRegularTaskFile(
            fileName, end.task, end.traps,
            {.progress =
                 [this](const TLoadProgress& progress) {
                     // Relaxed order lets a reader pair a new size with an old count; no other
                     // data is handed over through these two.
                     fileSize_.store(progress.fileSize, std::memory_order_relaxed);
                     bytesRead_.store(progress.bytesRead, std::memory_order_relaxed);
                 },
             .stop = stop});
    } catch (const EInOutError& error) {
        // outcome still has its default, Stopped, so it is failure that tells an error from a
        // stop.
        end.failure = std::current_exception();
        end.readError = ReadErrorText(fileName, error);
    } catch (...) {
        end.failure = std::current_exception();
    }
    return end;
}

TLoadProgress TLoadRun::Progress() const {
    return {.bytesRead = bytesRead_.load(std::memory_order_relaxed),
            .fileSize = fileSize_.load(std::memory_order_relaxed)};
}

TLoadEnd TLoadRun::End() const {
    if (const std::optional<TLoadEnd>& end = job_.Value()) {
        return *end;
    }
    // Not even the copy of the task could be made.
    return {.failure = job_.Failure()};
}

} // namespace bottles
