#include "LandscapeRun.h"

namespace bottles {

TLandscapeRun::TLandscapeRun(const TTask& task, QObject* owner)
    : QObject(owner), thread_([this, task] {
          landscape_ = LandscapeOf(task);
          ended_.store(true, std::memory_order_release);
          // Queued to the owner's thread, as the receivers live there.
          emit Ended();
      }) {}

TLandscapeRun::~TLandscapeRun() {
    // Before the QObject goes: the thread may still emit.
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace bottles
