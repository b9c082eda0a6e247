// The search on its own thread: its log arrives whole and in order through the block queue,
// the consumer is always woken when there is something to take, a stop ends it within a block,
// and a failed allocation ends it as out of memory. Run under the thread sanitizer too.
#include "SearchWorker.h"

#include "LogBlockQueue.h"
#include "OrderSearch.h"
#include "SearchGate.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "TextBuffer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace bottles {

namespace {

using namespace std::chrono_literals;

// Long enough that a waiting consumer or producer has surely been forgotten.
constexpr auto Forgotten = 20s;

// The consumer's side of a run: wakes, as the window's thread gets them.
class TWakes {
public:
    void Wake() {
        {
            const std::scoped_lock lock(mutex_);
            ++count_;
        }
        woken_.notify_one();
    }

    // Waits until a wake has come since the last call; false when none came.
    bool Wait() {
        std::unique_lock lock(mutex_);
        const bool woken = woken_.wait_for(lock, Forgotten, [this] { return count_ > seen_; });
        seen_ = count_;
        return woken;
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int count_ = 0;
    int seen_ = 0;
};

// What the consumer took from a run.
struct TTaken {
    std::string text;
    std::size_t lines = 0;
    std::size_t blocks = 0;
    bool lostWake = false;
};

// Takes blocks as the window does: everything there is, then waits for a wake, until the run
// has ended. afterBlock runs after each block, on the consumer's thread. After a lost wake the
// search is stopped, so that a Join after it returns and the test fails rather than hangs.
template <typename AfterBlock>
TTaken TakeAll(TSearchWorker& worker, TWakes& wakes, AfterBlock afterBlock) {
    TTaken taken;
    while (true) {
        while (std::optional<TLogBlock> block = worker.Log().Take()) {
            taken.text += block->Text();
            taken.lines += block->lines;
            ++taken.blocks;
            afterBlock(taken);
        }
        if (worker.Ended()) {
            return taken;
        }
        if (!wakes.Wait()) {
            taken.lostWake = true;
            worker.Stop();
            return taken;
        }
    }
}

TTaken TakeAll(TSearchWorker& worker, TWakes& wakes) {
    return TakeAll(worker, wakes, [](const TTaken&) {});
}

std::string FullLog(const TTask& task) {
    TTextBuffer log;
    RunSearch(task, log);
    return std::string(log.View());
}

struct TWholeLogCase {
    std::string name;
    std::string rule;
    std::vector<int> bottles;
    std::size_t queueCapacity;
};

class WholeLog : public testing::TestWithParam<TWholeLogCase> {};

TEST_P(WholeLog, ArrivesWithTheResult) {
    const TTask task = MakeTask(ExampleTimes(), GetParam().bottles);
    TWakes wakes;
    TSearchWorker worker(task, GetParam().queueCapacity, [&wakes] { wakes.Wake(); });
    const TTaken taken = TakeAll(worker, wakes);
    worker.Join();

    ASSERT_FALSE(taken.lostWake);
    const std::string expected = FullLog(task);
    EXPECT_EQ(taken.text.size(), expected.size());
    EXPECT_TRUE(taken.text == expected);
    EXPECT_EQ(taken.lines,
              static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n')));
    EXPECT_EQ(worker.Log().LinesPushed(), taken.lines);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::Done);
    TTextBuffer ignored;
    EXPECT_EQ(worker.Result().text, RunSearch(task, ignored).text);
}

INSTANTIATE_TEST_SUITE_P(
    SearchWorker, WholeLog,
    testing::Values(
        TWholeLogCase{"EmptyListNoBlock", "an empty list gives no block", {}, LogBlockSize},
        TWholeLogCase{"OneBottleOneLine", "one bottle gives one line", {2}, LogBlockSize},
        TWholeLogCase{
            "ExampleInOneBlock", "the worked example in one block", {1, 2, 3}, LogBlockSize},
        TWholeLogCase{"TenBottlesManyBlocks", "ten bottles in many blocks", MixedBottles(10),
                      64 * LogBlockSize},
        // The producer waits for room after every block.
        TWholeLogCase{"OneBlockQueueHoldsBack", "a queue of one block holds the search back",
                      MixedBottles(10), 1}),
    RowName());

TEST(SearchWorker, QueueNeverHoldsMoreThanItsCapacityAndABlock) {
    const TTask task = MakeTask(ExampleTimes(), MixedBottles(10));
    constexpr std::size_t Capacity = 4 * LogBlockSize;
    TWakes wakes;
    TSearchWorker worker(task, Capacity, [&wakes] { wakes.Wake(); });
    std::size_t mostQueued = 0;
    const TTaken taken = TakeAll(worker, wakes, [&](const TTaken&) {
        mostQueued = std::max(mostQueued, worker.Log().QueuedBytes());
    });
    worker.Join();
    EXPECT_FALSE(taken.lostWake);
    EXPECT_LE(mostQueued, Capacity + LogBlockSize);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::Done);
}

struct TStopCase {
    std::string name;
    std::string rule;
    std::size_t queueCapacity;
    std::size_t blocksFirst; // blocks the consumer takes before it stops the search
};

class StopWhile : public testing::TestWithParam<TStopCase> {};

// Twelve bottles run for seconds; the stop must end the search long before.
TEST_P(StopWhile, EndsAndDropsTheQueue) {
    const TTask task = MakeTask(ExampleTimes(), MixedBottles(12));
    TWakes wakes;
    TSearchWorker worker(task, GetParam().queueCapacity, [&wakes] { wakes.Wake(); });
    const TTaken taken = TakeAll(worker, wakes, [&](const TTaken& sofar) {
        if (sofar.blocks == GetParam().blocksFirst) {
            worker.Stop();
        }
    });
    worker.Join();

    EXPECT_FALSE(taken.lostWake);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::Stopped);
    EXPECT_EQ(taken.blocks, GetParam().blocksFirst);
    EXPECT_EQ(worker.Log().QueuedBytes(), 0U);
    EXPECT_TRUE(worker.Log().Drained());
}

INSTANTIATE_TEST_SUITE_P(
    SearchWorker, StopWhile,
    testing::Values(TStopCase{"WaitingForRoom", "the search waits for room", LogBlockSize, 3},
                    TStopCase{"AheadOfConsumer", "the search runs ahead of the consumer",
                              1024 * LogBlockSize, 1}),
    RowName());

TEST(SearchWorker, StopBeforeTheFirstBlockEndsTheSearch) {
    TWakes wakes;
    TSearchWorker worker(MakeTask(ExampleTimes(), MixedBottles(12)), LogBlockSize,
                         [&wakes] { wakes.Wake(); });
    worker.Stop();
    const TTaken taken = TakeAll(worker, wakes);
    worker.Join();
    EXPECT_FALSE(taken.lostWake);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::Stopped);
}

TEST(SearchWorker, LeavingARunningSearchStopsAndJoinsIt) {
    int wakes = 0;
    {
        const TSearchWorker worker(MakeTask(ExampleTimes(), MixedBottles(12)), LogBlockSize,
                                   [&wakes] { ++wakes; });
    }
    // Only the search's thread counts wakes, and it has ended: reading the count is safe.
    EXPECT_GE(wakes, 1);
}

// Takes blocks until count have come; false when a wake was lost on the way.
bool TakeBlocks(TSearchWorker& worker, TWakes& wakes, std::size_t count, TTaken& taken) {
    while (taken.blocks < count) {
        if (std::optional<TLogBlock> block = worker.Log().Take()) {
            taken.text += block->Text();
            taken.lines += block->lines;
            ++taken.blocks;
        } else if (worker.Ended() || !wakes.Wait()) {
            return false;
        }
    }
    return true;
}

// A gate holds the search after its blocks: the search is still running whatever the
// consumer does meanwhile, and goes on, its log whole, once let go.
TEST(SearchWorker, GateHoldsTheSearchUntilReleased) {
    const TTask task = MakeTask(ExampleTimes(), MixedBottles(10));
    TSearchGate gate;
    gate.HoldAfter(2);
    TWakes wakes;
    TSearchWorker worker(
        task, 64 * LogBlockSize, [&wakes] { wakes.Wake(); }, HeapLogMemory(), &gate);
    TTaken taken;
    ASSERT_TRUE(TakeBlocks(worker, wakes, 2, taken));
    EXPECT_FALSE(worker.Log().Take().has_value());
    EXPECT_FALSE(worker.Ended());
    EXPECT_EQ(worker.Log().LinesPushed(), taken.lines);

    gate.Release();
    const TTaken rest = TakeAll(worker, wakes);
    worker.Join();

    EXPECT_FALSE(rest.lostWake);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::Done);
    EXPECT_TRUE(taken.text + rest.text == FullLog(task));
}

// Stop reaches a search the gate holds: Join returns and the search ends as stopped.
TEST(SearchWorker, StopEndsASearchTheGateHolds) {
    TSearchGate gate;
    gate.HoldAfter(1);
    TWakes wakes;
    TSearchWorker worker(
        MakeTask(ExampleTimes(), MixedBottles(12)), 64 * LogBlockSize, [&wakes] { wakes.Wake(); },
        HeapLogMemory(), &gate);
    TTaken taken;
    ASSERT_TRUE(TakeBlocks(worker, wakes, 1, taken));

    worker.Stop();
    worker.Join();

    EXPECT_EQ(worker.Outcome(), TRunOutcome::Stopped);
    EXPECT_TRUE(worker.Log().Drained());
}

// Hands out blocks until allowed runs out, then fails as a full machine would.
class TFailingMemory : public TLogMemory {
public:
    explicit TFailingMemory(int allowed) : allowed_(allowed) {}

    TLogBlock Allocate(std::size_t capacity) override {
        if (allowed_-- <= 0) {
            throw std::bad_alloc();
        }
        return TLogMemory::Allocate(capacity);
    }

private:
    int allowed_;
};

TEST(SearchWorker, FailedBlockAllocationEndsTheSearchAsOutOfMemory) {
    TFailingMemory memory(3);
    const TTask task = MakeTask(ExampleTimes(), MixedBottles(10));
    TWakes wakes;
    TSearchWorker worker(
        task, 64 * LogBlockSize, [&wakes] { wakes.Wake(); }, memory);
    const TTaken taken = TakeAll(worker, wakes);
    worker.Join();

    EXPECT_FALSE(taken.lostWake);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::OutOfMemory);
    EXPECT_EQ(taken.blocks, 3U);
    EXPECT_EQ(taken.text, FullLog(task).substr(0, taken.text.size()));
}

// Counts the blocks the search allocates.
class TCountingMemory : public TLogMemory {
public:
    TLogBlock Allocate(std::size_t capacity) override {
        ++count_;
        return TLogMemory::Allocate(capacity);
    }
    [[nodiscard]] int Count() const { return count_.load(); }

private:
    std::atomic<int> count_{0};
};

// Eleven bottles log 212 blocks; handed back, a few blocks carry them all.
TEST(SearchWorker, BlocksHandedBackAreWrittenIntoAgain) {
    TCountingMemory memory;
    const TTask task = MakeTask(ExampleTimes(), MixedBottles(11));
    TWakes wakes;
    TSearchWorker worker(
        task, 4 * LogBlockSize, [&wakes] { wakes.Wake(); }, memory);
    std::size_t lines = 0;
    std::size_t blocks = 0;
    bool lostWake = false;
    while (!worker.Ended() && !lostWake) {
        while (std::optional<TLogBlock> block = worker.Log().Take()) {
            lines += block->lines;
            ++blocks;
            worker.Log().Recycle(std::move(*block));
        }
        lostWake = !worker.Ended() && !wakes.Wait();
    }
    if (lostWake) {
        worker.Stop(); // so that the join returns
    }
    worker.Join();

    EXPECT_FALSE(lostWake);
    EXPECT_EQ(worker.Outcome(), TRunOutcome::Done);
    EXPECT_EQ(lines, 3024499U);
    EXPECT_GT(blocks, 200U);
    EXPECT_LE(memory.Count(), 20);
}

TEST(LogBlockQueue, PushAfterStopThrowsAndTakeFindsNothing) {
    TLogBlockQueue queue(LogBlockSize);
    TLogBlock block = HeapLogMemory().Allocate(16);
    block.size = 2;
    block.lines = 1;
    EXPECT_TRUE(queue.Push(std::move(block))); // the consumer waits for its first block
    queue.Stop();
    EXPECT_THROW(queue.Push(HeapLogMemory().Allocate(16)), ESearchStopped);
    EXPECT_THROW(queue.ThrowIfStopped(), ESearchStopped);
    EXPECT_FALSE(queue.Take().has_value());
    EXPECT_EQ(queue.LinesPushed(), 1U);
}

TEST(LogBlockQueue, PushAfterAnEmptyTakeAsksForAWake) {
    TLogBlockQueue queue(LogBlockSize);
    EXPECT_FALSE(queue.Take().has_value());
    EXPECT_TRUE(queue.Push(HeapLogMemory().Allocate(16)));
    EXPECT_FALSE(queue.Push(HeapLogMemory().Allocate(16))); // the first wake is still due
    EXPECT_TRUE(queue.Take().has_value());
    EXPECT_TRUE(queue.Take().has_value());
    EXPECT_FALSE(queue.Drained());
    queue.Close();
    EXPECT_TRUE(queue.Drained());
}

} // namespace

} // namespace bottles
