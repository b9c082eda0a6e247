#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace bottles {

// A wake from another thread, taken on this object's thread: every Post, on any thread, is
// followed by Woken here once the events queued before it have been handled, never from within
// Post. A post whose event cannot be allocated is lost; Woken also comes every PollTime to make
// up for it, so a receiver looks at what it waits for rather than counting wakes.
class TThreadWake : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds PollTime{200};

    TThreadWake();

    // On any thread; never throws.
    void Post() noexcept;
    // No more Woken from the poll, once nothing is awaited any longer.
    void StopPolling() { poll_.stop(); }

signals:
    void Woken();
    // Emitted by Post on the posting thread; queued on to Woken.
    void Posted();

private:
    QTimer poll_;
};

} // namespace bottles
