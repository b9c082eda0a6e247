#pragma once

#include "FormatTraps.h"
#include "LoadControl.h"
#include "Task.h"
#include "WatchedJob.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <stop_token>
#include <string>

namespace bottles {

// How one Open's load ended: with Loaded or NoTimeTable the task and the traps it read; with a
// failure the error that ended it, and the traps noted up to it.
struct TLoadEnd {
    TLoadOutcome outcome = TLoadOutcome::Stopped;
    TTask task{};
    TFormatTraps traps{};
    std::exception_ptr failure{};
    // Where the failure was a read error of the file: it with the file's name and the place in
    // it (ReadErrorText), for the notice line; the error box shows the failure's own message.
    std::string readError{};
};

// One Open's load of a task file for the window (LoadRegularTaskFile). It runs on a thread of
// its own into a copy of the task, so that the window keeps handling its events however long
// the file takes to read. What the loading thread shares with the window's while it runs is the
// progress, kept in atomics; the rest it hands over as the job's value.
class TLoadRun {
public:
    // Starts the load of fileName into a copy of task. A thread that cannot be started throws.
    TLoadRun(std::string fileName, const TTask& task);
    // Stops the load if it still runs, which ends within one read of the file, and waits for it.
    ~TLoadRun() = default;
    TLoadRun(const TLoadRun&) = delete;
    TLoadRun& operator=(const TLoadRun&) = delete;
    TLoadRun(TLoadRun&&) = delete;
    TLoadRun& operator=(TLoadRun&&) = delete;

    // Its Ended says that the load has ended.
    [[nodiscard]] const TJobWatcher& Watcher() const { return job_; }

    // How far the load has come, from the loading thread.
    [[nodiscard]] TLoadProgress Progress() const;

    // Once ended: how the load ended.
    [[nodiscard]] TLoadEnd End() const;

private:
    TLoadEnd Load(const std::string& fileName, const TTask& task, const std::stop_token& stop);

    std::atomic<std::uint64_t> bytesRead_{0};
    std::atomic<std::uint64_t> fileSize_{0};
    // Last: it writes to the progress above.
    TWatchedJob<TLoadEnd> job_;
};

} // namespace bottles
