#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace bottles {

// Handles the thread's events until sender emits signal or timeout has passed, whichever comes
// first: a wait that keeps the windows painted and answering.
template <typename Sender, typename Signal>
void WaitForSignal(const Sender& sender, Signal signal, std::chrono::milliseconds timeout) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&sender, signal, &loop, &QEventLoop::quit);
    timer.start(timeout);
    loop.exec();
}

} // namespace bottles
