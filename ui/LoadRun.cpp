#include "LoadRun.h"

#include "SignalWait.h"
#include "ULoad.h"

#include <utility>

namespace bottles {

namespace {

// A wake lost on its way (its event could not be allocated) is made up for after this long.
constexpr std::chrono::milliseconds PollTime{200};

} // namespace

TLoadRun::TLoadRun(std::string fileName, const TTask& task) : task_(task) {
    poll_.setInterval(PollTime);
    connect(&poll_, &QTimer::timeout, this, &TLoadRun::Poll);
    poll_.start();
    connect(this, &TLoadRun::LoadFinished, this, &TLoadRun::End, Qt::QueuedConnection);
    thread_ = std::jthread(
        [this, name = std::move(fileName)](const std::stop_token& stop) { Load(name, stop); });
}

TLoadRun::~TLoadRun() {
    thread_.request_stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TLoadRun::Load(const std::string& fileName, const std::stop_token& stop) noexcept {
    try {
        outcome_ = LoadRegularTaskFile(
            fileName, task_, traps_,
            {.progress =
                 [this](const TLoadProgress& progress) {
                     fileSize_.store(progress.fileSize, std::memory_order_relaxed);
                     bytesRead_.store(progress.bytesRead, std::memory_order_relaxed);
                 },
             .stop = stop});
    } catch (...) {
        failure_ = std::current_exception();
    }
    finished_.store(true, std::memory_order_release);
    try {
        emit LoadFinished();
    } catch (...) { // Poll finds the end instead
    }
}

bool TLoadRun::WaitFor(std::chrono::milliseconds timeout) const {
    if (!ended_) {
        WaitForSignal(*this, &TLoadRun::RunEnded, timeout);
    }
    return ended_;
}

void TLoadRun::Stop() {
    stopped_ = true;
    thread_.request_stop();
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
    if (failure_) {
        traps = traps_;
        std::rethrow_exception(failure_);
    }
    if (outcome_ != TLoadOutcome::Stopped) {
        task = task_;
        traps = traps_;
    }
    return outcome_;
}

void TLoadRun::Poll() {
    if (finished_.load(std::memory_order_acquire)) {
        End();
    }
}

void TLoadRun::End() {
    if (ended_) {
        return;
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    ended_ = true;
    poll_.stop();
    emit RunEnded();
}

} // namespace bottles
