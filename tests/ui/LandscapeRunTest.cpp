// The chart window's count of all orders on a thread of its own: its end reaches a receiver on
// the owner's thread, connected after the run was made, even when the count was done before.
#include "LandscapeRun.h"

#include "TaskMaking.h"

#include <QTest>
#include <QThread>
#include <thread>

namespace bottles {

class LandscapeRunTest : public QObject {
    Q_OBJECT

private slots:
    // Ended comes on the owner's thread, where the chart window's slots run, and is not lost
    // when the count was done before the receiver was connected.
    void endedComesOnTheOwnersThreadAfterTheConnection() {
        QObject owner;
        const TTask task{
            .times = ExampleTimes(), .bottles = MakeBottles({1, 2, 3}), .bottleCount = 3};
        auto* run = new TLandscapeRun(task, &owner);
        // Three bottles are counted at once; no event is handled while the run is waited for.
        while (!run->HasEnded()) {
            std::this_thread::yield();
        }
        int ends = 0;
        QThread* endThread = nullptr;
        connect(
            run, &TLandscapeRun::Ended, &owner,
            [&] {
                ++ends;
                endThread = QThread::currentThread();
            },
            Qt::DirectConnection);

        QTRY_COMPARE(ends, 1);
        QCOMPARE(endThread, owner.thread());
        const std::optional<TLandscape> landscape = run->Landscape();
        QVERIFY(landscape.has_value());
        QCOMPARE(landscape->times.size(), std::size_t{5}); // 13, 14, 16, 17 and 18
        QCOMPARE(run->OutOfMemory(), false);
    }
};

} // namespace bottles

QTEST_MAIN(bottles::LandscapeRunTest)
#include "LandscapeRunTest.moc"
