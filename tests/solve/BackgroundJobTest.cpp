// One value worked out on a thread of its own: what the thread wrote is whole when the caller
// sees it finished, a failure comes over as the exception, a stop reaches the work, and the job
// always ends, also when its wake throws or it is dropped while it runs. Run under the thread
// sanitizer too.
#include "BackgroundJob.h"

#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace bottles {

namespace {

using TNumbers = std::vector<int>;

// Holds the calling thread until a stop is requested through stop.
void HoldUntilStopped(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    static_cast<void>(stopped.wait(lock, stop, [] { return false; }));
}

// The caller looks at Finished alone, as the window's poll does, with no join or wake between.
TEST(BackgroundJob, HandsOverTheWholeValueOnceFinished) {
    TBackgroundJob<TNumbers> job(
        [](const std::stop_token&) {
            TNumbers numbers(100000);
            std::iota(numbers.begin(), numbers.end(), 1);
            return numbers;
        },
        [] {});

    while (!job.Finished()) {
        std::this_thread::yield();
    }

    ASSERT_TRUE(job.Value().has_value());
    EXPECT_EQ(job.Value()->size(), 100000U);
    EXPECT_EQ(job.Value()->back(), 100000);
    EXPECT_EQ(job.Failure(), nullptr);
}

TEST(BackgroundJob, AFailureComesOverAsTheException) {
    std::promise<void> woken;
    TBackgroundJob<TNumbers> job(
        [](const std::stop_token&) -> TNumbers { throw std::runtime_error("no numbers"); },
        [&woken] { woken.set_value(); });

    woken.get_future().wait();

    ASSERT_TRUE(job.Finished());
    EXPECT_FALSE(job.Value().has_value());
    ASSERT_NE(job.Failure(), nullptr);
    try {
        std::rethrow_exception(job.Failure());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no numbers");
    }
}

TEST(BackgroundJob, StopReachesTheWorkWhichStillFinishes) {
    std::promise<void> started;
    TBackgroundJob<std::string> job(
        [&started](const std::stop_token& stop) {
            started.set_value();
            HoldUntilStopped(stop);
            return std::string("stopped");
        },
        [] {});
    started.get_future().wait();
    EXPECT_FALSE(job.Finished());

    job.Stop();
    job.Wait();

    ASSERT_TRUE(job.Finished());
    EXPECT_EQ(job.Value(), "stopped");
}

TEST(BackgroundJob, AWakeThatThrowsLeavesTheJobFinished) {
    TBackgroundJob<int> job([](const std::stop_token&) { return 7; },
                            [] { throw std::runtime_error("no event"); });

    job.Wait();

    ASSERT_TRUE(job.Finished());
    EXPECT_EQ(job.Value(), 7);
}

TEST(BackgroundJob, DroppedWhileItRunsItStopsAndWaitsForItsThread) {
    std::promise<void> started;
    bool workEnded = false;
    {
        const TBackgroundJob<int> job(
            [&](const std::stop_token& stop) {
                started.set_value();
                HoldUntilStopped(stop);
                workEnded = true;
                return 0;
            },
            [] {});
        started.get_future().wait();
    }
    EXPECT_TRUE(workEnded);
}

} // namespace

} // namespace bottles
