#include "ThreadWake.h"

namespace bottles {

TThreadWake::TThreadWake() {
    connect(this, &TThreadWake::Posted, this, &TThreadWake::Woken, Qt::QueuedConnection);
    poll_.setInterval(PollTime);
    connect(&poll_, &QTimer::timeout, this, &TThreadWake::Woken);
    poll_.start();
}

void TThreadWake::Post() noexcept {
    try {
        emit Posted();
    } catch (...) { // the poll makes up for it
    }
}

} // namespace bottles
