/*
 * Joins a finished job before emitting Ended; ended_ is set first, so a later wake does nothing
 * more.
 */
#include "JobWatcher.h"

namespace bottles {

TJobWatcher::TJobWatcher(QObject* parent) : QObject(parent) {
    connect(&wake_, &TThreadWake::Woken, this, &TJobWatcher::Look);
}

void TJobWatcher::Look() {
    if (ended_ || !JobFinished()) {
        return;
    }
    JoinJob();
    ended_ = true;
    wake_.StopPolling();
    emit Ended();
}

} // namespace bottles
