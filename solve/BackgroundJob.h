#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace bottles {

// Works out one value on a thread of its own, for a caller whose thread must stay free meanwhile:
// the window's. Until Finished() is true the value and the failure belong to the job's thread;
// from then on the caller's thread reads them, and the thread writes nothing more.
//
// wake is called on the job's thread once the job has finished. What it throws is dropped, so a
// caller that must not miss the end also looks at Finished() now and then. The destructor asks
// the work to stop and waits for the thread.
template <typename T> class TBackgroundJob {
public:
    // Starts work on a new thread, which throws if it cannot be started. work takes a stop
    // token and should end soon once a stop is requested.
    TBackgroundJob(std::function<T(std::stop_token)> work, std::function<void()> wake)
        : thread_([this, work = std::move(work), wake = std::move(wake)](std::stop_token stop) {
              Run(work, stop);
              try {
                  wake();
              } catch (...) { // the caller finds the end by Finished
              }
          }) {}
    ~TBackgroundJob() = default; // thread_ goes first: it is stopped and joined
    TBackgroundJob(const TBackgroundJob&) = delete;
    TBackgroundJob& operator=(const TBackgroundJob&) = delete;
    TBackgroundJob(TBackgroundJob&&) = delete;
    TBackgroundJob& operator=(TBackgroundJob&&) = delete;

    // Asks the work to stop; it still finishes, with whatever the work returns or throws then.
    void Stop() { thread_.request_stop(); }

    [[nodiscard]] bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for the thread, wake included; the job has finished then. After Stop this takes as
    // long as the work takes to notice it.
    void Wait() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    // Once finished: the value the work returned, or nothing if it threw.
    [[nodiscard]] const std::optional<T>& Value() const { return value_; }
    // Once finished: what the work threw, or null.
    [[nodiscard]] std::exception_ptr Failure() const { return failure_; }

private:
    void Run(const std::function<T(std::stop_token)>& work, const std::stop_token& stop) noexcept {
        try {
            value_.emplace(work(stop));
        } catch (...) {
            failure_ = std::current_exception();
        }
        finished_.store(true, std::memory_order_release);
    }

    std::optional<T> value_;
    std::exception_ptr failure_;
    std::atomic<bool> finished_{false};
    std::jthread thread_; // last: it starts once the rest is built, and ends before it goes
};

} // namespace bottles
