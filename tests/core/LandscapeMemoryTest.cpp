// The landscape where memory runs out: this program's operator new fails, on the test's own
// thread, where the bytes the test's call holds would pass a limit, as a process's memory runs
// out, so that what a failed count frees is there for what comes after it.
#include "Landscape.h"
#include "LongTasks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <new>
#include <optional>
#include <set>

namespace {

constexpr std::int64_t NoLimit = std::numeric_limits<std::int64_t>::max();

// The bytes allocated and not yet freed since the test's call began, the most of them, and the
// limit; only while tracking.
thread_local bool tracking = false;
thread_local std::int64_t liveBytes = 0;
thread_local std::int64_t peakBytes = 0;
thread_local std::int64_t byteLimit = NoLimit;

} // namespace

// Each block begins with its size, so that what the count holds does not hang on how the heap
// rounds blocks up; the header keeps the block aligned as malloc's.
constexpr std::size_t Header = alignof(std::max_align_t);

void* operator new(std::size_t size) {
    if (tracking && liveBytes + static_cast<std::int64_t>(size) > byteLimit) {
        throw std::bad_alloc();
    }
    auto* block = static_cast<unsigned char*>(std::malloc(Header + size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(block, &size, sizeof size);
    if (tracking) {
        liveBytes += static_cast<std::int64_t>(size);
        peakBytes = std::max(peakBytes, liveBytes);
    }
    return block + Header;
}

void operator delete(void* memory) noexcept {
    if (memory == nullptr) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(memory) - Header;
    if (tracking) {
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof size);
        liveBytes -= static_cast<std::int64_t>(size);
    }
    std::free(block);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    operator delete(memory);
}

namespace bottles {

namespace {

// What LandscapeOf gives where its call may hold at most limit bytes at a time, and the most it
// held.
struct TLimitedRun {
    std::optional<TLandscape> landscape;
    std::int64_t peak = 0;
};

TLimitedRun LandscapeWithin(const TTask& task, const TLandscapeLimits& limits, std::int64_t limit) {
    TLimitedRun run;
    liveBytes = 0;
    peakBytes = 0;
    byteLimit = limit;
    tracking = true;
    try {
        run.landscape = LandscapeOf(task, limits);
    } catch (...) {
        tracking = false;
        ADD_FAILURE() << "LandscapeOf threw within " << limit << " bytes";
        return run;
    }
    tracking = false;
    run.peak = peakBytes;
    return run;
}

bool Same(const TLandscape& left, const TLandscape& right) {
    if (left.times.size() != right.times.size()) {
        return false;
    }
    for (std::size_t row = 0; row < left.times.size(); ++row) {
        const TTimeOrders& one = left.times[row];
        const TTimeOrders& other = right.times[row];
        if (one.time != other.time || one.to != other.to || one.orders != other.orders) {
            return false;
        }
    }
    return left.counted && right.counted && left.orders == right.orders &&
           left.interval == right.interval && left.timeSumFrom == right.timeSumFrom &&
           left.timeSumTo == right.timeSumTo;
}

// 30 bottles of large unrelated times: the per-time programme fits its budget and holds more
// memory at its peak than the intervals' counts.
TTask LargeTimesTask() {
    TTask task = LongUnrelatedTask(7, 1);
    task.bottleCount = 30;
    return task;
}

// Just below the programme's peak it runs out and the intervals take over; just below theirs
// the landscape is not counted; and at no limit does the count throw.
TEST(LandscapeMemory, RunsOutIntoTheIntervalsAndThenIntoNoCount) {
    const TTask task = LargeTimesTask();
    const TLandscapeLimits limits{.stateBudget = std::numeric_limits<std::size_t>::max()};
    const TLimitedRun perTime = LandscapeWithin(task, limits, NoLimit);
    const TLimitedRun intervals = LandscapeWithin(task, {.stateBudget = 0}, NoLimit);
    ASSERT_TRUE(perTime.landscape && perTime.landscape->PerTime());
    ASSERT_TRUE(intervals.landscape && intervals.landscape->counted &&
                !intervals.landscape->PerTime());
    ASSERT_GT(perTime.peak, intervals.peak);

    const auto within = [&](std::int64_t limit) { return LandscapeWithin(task, limits, limit); };
    const TLimitedRun atPeak = within(perTime.peak);
    ASSERT_TRUE(atPeak.landscape);
    EXPECT_TRUE(Same(*atPeak.landscape, *perTime.landscape));
    const TLimitedRun belowPeak = within(perTime.peak - 1);
    ASSERT_TRUE(belowPeak.landscape);
    EXPECT_TRUE(Same(*belowPeak.landscape, *intervals.landscape));
    const TLimitedRun atIntervals = within(intervals.peak);
    ASSERT_TRUE(atIntervals.landscape);
    EXPECT_TRUE(Same(*atIntervals.landscape, *intervals.landscape));
    for (const std::int64_t limit : {intervals.peak - 1, std::int64_t{0}}) {
        const TLimitedRun none = within(limit);
        ASSERT_TRUE(none.landscape) << limit;
        EXPECT_FALSE(none.landscape->counted) << limit;
        EXPECT_TRUE(none.landscape->times.empty()) << limit;
    }

    for (std::int64_t limit = 0; limit <= perTime.peak; limit += perTime.peak / 40 + 1) {
        const TLimitedRun run = within(limit);
        ASSERT_TRUE(run.landscape.has_value()) << limit;
        const TLandscape& landscape = *run.landscape;
        EXPECT_TRUE(!landscape.counted || Same(landscape, *perTime.landscape) ||
                    Same(landscape, *intervals.landscape))
            << limit;
    }
}

// 99 bottles whose programme passes its budget: memory running out in the intervals' counts, at
// any point of them, leaves a landscape not counted.
TEST(LandscapeMemory, TheIntervalsAtNinetyNineBottles) {
    const TTask task = LongUnrelatedTask(5, 4);
    const TLimitedRun whole = LandscapeWithin(task, {.stateBudget = 0}, NoLimit);
    ASSERT_TRUE(whole.landscape && whole.landscape->counted && !whole.landscape->PerTime());
    for (std::int64_t limit = 0; limit < whole.peak; limit += whole.peak / 10) {
        const TLimitedRun run = LandscapeWithin(task, {.stateBudget = 0}, limit);
        ASSERT_TRUE(run.landscape.has_value()) << limit;
        EXPECT_FALSE(run.landscape->counted) << limit;
    }
}

} // namespace

} // namespace bottles
