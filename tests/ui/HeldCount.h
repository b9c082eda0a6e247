#pragma once

#include "Landscape.h"
#include "LandscapePage.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace bottles {

// A count of all orders for the chart window (TLandscapePage::TCount) that waits until the test
// lets it go, or until the window stops it: a count still running at a known point.
class THeldCount {
public:
    // The count to hand the chart window; this must outlive the window.
    [[nodiscard]] TLandscapePage::TCount Count() {
        return [this](const TTask& task, std::stop_token stop) {
            {
                std::unique_lock lock(mutex_);
                if (!released_.wait(lock, stop, [this] { return free_; })) {
                    throw ELandscapeStopped();
                }
            }
            return LandscapeOf(task, {.stop = std::move(stop)});
        };
    }

    void Release() {
        {
            const std::lock_guard lock(mutex_);
            free_ = true;
        }
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable_any released_;
    bool free_ = false;
};

} // namespace bottles
