// The one way the window runs work off its thread: a job whose end reaches a receiver on the
// watcher's thread, connected after the job was made, even when the work was done before; and
// a job that is dropped stops at once.
#include "WatchedJob.h"

#include "Landscape.h"
#include "TaskMaking.h"
#include "WindowProbe.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace bottles {

class WatchedJobTest : public QObject {
    Q_OBJECT

private slots:
    // Ended comes on the watcher's thread, where the window's slots run, and is not lost when
    // the work was done before the receiver was connected.
    void endComesOnItsThreadAfterConnect() {
        const TTask task{
            .times = ExampleTimes(), .bottles = MakeBottles({1, 2, 3}), .bottleCount = 3};
        std::atomic<bool> counted{false};
        TWatchedJob<std::optional<TLandscape>> job([task, &counted](std::stop_token stop) {
            std::optional<TLandscape> landscape = LandscapeOf(task, {.stop = std::move(stop)});
            counted = true;
            return landscape;
        });
        // Three bottles are counted at once; no event is handled before the receiver connects.
        while (!counted) {
            std::this_thread::yield();
        }
        int ends = 0;
        QThread* endThread = nullptr;
        connect(
            &job, &TJobWatcher::Ended, this,
            [&] {
                ++ends;
                endThread = QThread::currentThread();
            },
            Qt::DirectConnection);

        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, LongestWait);
        QCOMPARE(endThread, thread());
        QCOMPARE(job.HasEnded(), true);
        QVERIFY(job.Value().has_value() && job.Value()->has_value());
        QCOMPARE((*job.Value())->times.size(), std::size_t{5}); // 13, 14, 16, 17 and 18
        QCOMPARE(job.Failure(), nullptr);
    }

    // What the work threw is the job's failure, and it has no value.
    void failureEndsTheJobToo() {
        TWatchedJob<int> job(
            [](const std::stop_token&) -> int { throw std::runtime_error("no value"); });
        const QSignalSpy ended(&job, &TJobWatcher::Ended);

        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, LongestWait);
        QCOMPARE(job.Value().has_value(), false);
        QVERIFY(job.Failure() != nullptr);
    }

    // Work that runs until it is told to stop: dropping the job tells it, and waits for it.
    void droppedJobStopsAtOnce() {
        std::mutex mutex;
        std::condition_variable_any woken;
        bool started = false;
        auto job = std::make_unique<TWatchedJob<bool>>([&](std::stop_token stop) {
            std::unique_lock lock(mutex);
            started = true;
            woken.notify_all();
            return woken.wait(lock, std::move(stop), [] { return false; });
        });
        {
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return started; });
        }
        QCOMPARE(job->HasEnded(), false);

        job.reset(); // returns once the work has seen its stop

        QCOMPARE(job, nullptr);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::WatchedJobTest)
#include "WatchedJobTest.moc"
