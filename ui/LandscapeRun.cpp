#include "LandscapeRun.h"

#include <new>

namespace bottles {

TLandscapeRun::TLandscapeRun(const TTask& task, QObject* owner)
    : QObject(owner), thread_([this, task] {
          try {
              landscape_ = LandscapeOf(task);
          } catch (const std::bad_alloc&) {
              outOfMemory_ = true;
          }
          ended_.store(true, std::memory_order_release);
          // Queued to the owner's thread, as the receivers live there. An end whose event cannot
          // be allocated is lost: the page goes on saying that it counts, and nothing breaks.
          try {
              emit Ended();
          } catch (const std::bad_alloc&) {
          }
      }) {}

TLandscapeRun::~TLandscapeRun() {
    // Before the QObject goes: the thread may still emit.
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace bottles
