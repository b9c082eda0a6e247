#pragma once

#include "FormatTraps.h"
#include "LoadControl.h"
#include "Task.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>

namespace bottles {

// One Open's load of a task file for the window (LoadRegularTaskFile). It runs on a thread of
// its own into a copy of the task, so that the window keeps handling its events however long
// the file takes to read; the window's thread takes the result once the run has ended.
//
// What the loading thread shares with the window's while it runs is the progress, kept in
// atomics; the rest it leaves for the window's thread to read after joining it.
class TLoadRun : public QObject {
    Q_OBJECT

public:
    // Starts the load of fileName into a copy of task. A thread that cannot be started throws.
    TLoadRun(std::string fileName, const TTask& task);
    // Stops the load if it still runs and waits for its thread.
    ~TLoadRun() override;
    TLoadRun(const TLoadRun&) = delete;
    TLoadRun& operator=(const TLoadRun&) = delete;
    TLoadRun(TLoadRun&&) = delete;
    TLoadRun& operator=(TLoadRun&&) = delete;

    // Handles the window's events until the run has ended or timeout has passed; whether it
    // has ended.
    [[nodiscard]] bool WaitFor(std::chrono::milliseconds timeout) const;

    // Stops the load, which ends within one read of the file, and waits for its thread. The
    // run then counts as stopped, however the load ended.
    void Stop();

    [[nodiscard]] bool Ended() const { return ended_; }
    // How far the load has come, from the loading thread.
    [[nodiscard]] TLoadProgress Progress() const;

    // Once the run has ended: how the load ended, and with Loaded or NoTimeTable the task and
    // the traps it read into task and traps, which are left alone otherwise. A load that failed
    // throws its error here, on the window's thread, with traps holding what it noted up to it.
    TLoadOutcome Result(TTask& task, TFormatTraps& traps) const;

signals:
    // On the window's thread, when the run has ended.
    void RunEnded();
    // Emitted on the loading thread as it ends; End takes it on the window's.
    void LoadFinished();

private:
    void Load(const std::string& fileName, const std::stop_token& stop) noexcept;
    void Poll();
    void End();

    // The loading thread's own until it is joined.
    TTask task_;
    TFormatTraps traps_;
    TLoadOutcome outcome_ = TLoadOutcome::Stopped;
    std::exception_ptr failure_;

    std::atomic<std::uint64_t> bytesRead_{0};
    std::atomic<std::uint64_t> fileSize_{0};
    std::atomic<bool> finished_{false}; // the loading thread is done with the fields above
    bool ended_ = false;
    bool stopped_ = false;
    // Looks now and then whether the load has finished, should its wake have been lost.
    QTimer poll_;
    std::jthread thread_; // last: it writes to the fields above
};

} // namespace bottles
