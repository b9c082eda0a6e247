#pragma once

#include "BackgroundJob.h"
#include "FormatTraps.h"
#include "LoadControl.h"
#include "Task.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <stop_token>
#include <string>

namespace bottles {

// One Open's load of a task file for the window (LoadRegularTaskFile). It runs on a thread of
// its own into a copy of the task, so that the window keeps handling its events however long
// the file takes to read; the window's thread takes the result once the run has ended.
//
// What the loading thread shares with the window's while it runs is the progress, kept in
// atomics; the rest it hands over when it has finished.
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
    // What the loading thread hands over: how the load ended, the task and traps it read, and
    // the error that ended it, with the traps noted up to it.
    struct TLoadedFile {
        TLoadOutcome outcome = TLoadOutcome::Stopped;
        TTask task;
        TFormatTraps traps;
        std::exception_ptr failure;
    };

    TLoadedFile Load(const std::string& fileName, const TTask& task, const std::stop_token& stop);
    void Poll();
    void End();

    std::atomic<std::uint64_t> bytesRead_{0};
    std::atomic<std::uint64_t> fileSize_{0};
    bool ended_ = false;
    bool stopped_ = false;
    // Looks now and then whether the load has finished, should its wake have been lost.
    QTimer poll_;
    // Last: it writes to the progress above. Made at the end of the constructor, so that its
    // end finds the connection made there.
    std::unique_ptr<TBackgroundJob<TLoadedFile>> job_;
};

} // namespace bottles
