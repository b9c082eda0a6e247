/*
 * Loads a task file on a background thread and hands the result to the window's thread. The job
 * runs Load, and its end callback emits LoadFinished, which is queued on to End; Poll is a second
 * way there. End waits for the thread, sets ended_ and emits RunEnded, and only after that does
 * Result read what the job left.
 */
#include "LoadRun.h"

#include "SignalWait.h"
#include "ULoad.h"

#include <utility>

namespace bottles {

namespace {

// A wake lost on its way (its event could not be allocated) is made up for after this long.
constexpr std::chrono::milliseconds PollTime{200};

} // namespace

TLoadRun::TLoadRun(std::string fileName, const TTask& task) {
    poll_.setInterval(PollTime);
    connect(&poll_, &QTimer::timeout, this, &TLoadRun::Poll);
    poll_.start();
    // Queued, so that End runs from the window's event loop; called directly it would run on the
    // loading thread and wait there for that same thread.
    connect(this, &TLoadRun::LoadFinished, this, &TLoadRun::End, Qt::QueuedConnection);
    // The job's function holds its own copies of the name and the task, so the caller's may change
    // or go while the thread runs.
    job_ = std::make_unique<TBackgroundJob<TLoadedFile>>(
        [this, name = std::move(fileName), task](const std::stop_token& stop) {
            return Load(name, task, stop);
        },
        [this] { emit LoadFinished(); });
}

TLoadRun::~TLoadRun() {
    job_->Stop();
    job_->Wait(); // before the QObject goes: the thread may still emit
}

TLoadRun::TLoadedFile TLoadRun::Load(const std::string& fileName, const TTask& task,
                                     const std::stop_token& stop) {
    TLoadedFile file;
    file.task = task;
    try {
        file.outcome = LoadRegularTaskFile(
            fileName, file.task, file.traps,
            {.progress =
                 [this](const TLoadProgress& progress) {
                     // Relaxed order is enough: the two numbers are only displayed, and no other
                     // data is published through them.
                     fileSize_.store(progress.fileSize, std::memory_order_relaxed);
                     bytesRead_.store(progress.bytesRead, std::memory_order_relaxed);
                 },
             .stop = stop});
    } catch (...) {
        // Kept beside the traps rather than let out, so that Result can hand over both.
        file.failure = std::current_exception();
    }
    return file;
}

bool TLoadRun::WaitFor(std::chrono::milliseconds timeout) const {
    // RunEnded is emitted once, so waiting for it after the end would only use up the timeout.
    if (!ended_) {
        WaitForSignal(*this, &TLoadRun::RunEnded, timeout);
    }
    return ended_;
}

void TLoadRun::Stop() {
    // Set before End, because a receiver of RunEnded may call Result at once.
    stopped_ = true;
    job_->Stop();
    End();
}

TLoadProgress TLoadRun::Progress() const {
    return {.bytesRead = bytesRead_.load(std::memory_order_relaxed),
            .fileSize = fileSize_.load(std::memory_order_relaxed)};
}

TLoadOutcome TLoadRun::Result(TTask& task, TFormatTraps& traps) const {
    if (!ended_ || stopped_) {
        return TLoadOutcome::Stopped;
    }
    const std::optional<TLoadedFile>& file = job_->Value();
    if (!file) { // not even the copy of the task could be made
        std::rethrow_exception(job_->Failure());
    }
    if (file->failure) {
        traps = file->traps;
        std::rethrow_exception(file->failure);
    }
    if (file->outcome != TLoadOutcome::Stopped) {
        task = file->task;
        traps = file->traps;
    }
    return file->outcome;
}

void TLoadRun::Poll() {
    if (job_->Finished()) {
        End();
    }
}

void TLoadRun::End() {
    // The queued signal, Poll and Stop can all arrive here for one run; the first ends it and the
    // later ones do nothing.
    if (ended_) {
        return;
    }
    job_->Wait();
    ended_ = true;
    poll_.stop();
    emit RunEnded();
}

} // namespace bottles
