#include "DrawingThreads.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <semaphore>

namespace bottles {

namespace {

// Enough for the pieces of a window this size; Qt makes as many as there are cores.
constexpr int MaxDrawingThreads = 4;
// The pieces' own buffers take a few kilobytes.
constexpr unsigned DrawingThreadStack = 512U << 10U;

} // namespace

void StartDrawingThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int count = std::clamp(QThread::idealThreadCount(), 1, MaxDrawingThreads);
    pool->setStackSize(DrawingThreadStack);
    pool->setMaxThreadCount(count);
    pool->setExpiryTimeout(-1);
    // Each task holds its thread until all are started, so that every one gets a thread of its
    // own; a thread that could not be started holds nothing up.
    auto started = std::make_shared<std::counting_semaphore<MaxDrawingThreads>>(0);
    for (int thread = 0; thread < count; ++thread) {
        pool->start([started] { started->acquire(); });
    }
    started->release(count);
}

} // namespace bottles
