#pragma once

#include "BusyRun.h"
#include "LoadRun.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <string>

class QWidget;

namespace bottles {

// Open's load, from the window's side: it starts the load on a thread of its own (LoadRun.h),
// keeps the windows from taking other input meanwhile, brings up the load progress dialog
// ("LoadProgress") once the load has taken longer than the delay, and ends when the load has
// ended or the dialog's Cancel was clicked, which stops the load and changes nothing.
class TOpenCommand : public QObject {
    Q_OBJECT

public:
    // window: the progress dialog's parent. A load that ends sooner than progressDelay shows no
    // dialog; with no delay it shows at once.
    TOpenCommand(QWidget& window, std::chrono::milliseconds progressDelay);

    // Starts the load of fileName into a task of its own. A thread that cannot be started
    // throws, and nothing has started then.
    void Start(std::string fileName);

    // From Start until Ended has been handled.
    [[nodiscard]] bool Running() const { return running_; }
    // Once Ended has come: how the load ended; Stopped after Cancel.
    [[nodiscard]] const TLoadEnd& End() const { return end_; }

signals:
    // Once per Start, on the window's thread, when the dialog has closed and the windows take
    // input again.
    void Ended();

private:
    void LoadEnded();
    void Cancel();
    void Finish();

    QWidget& window_;
    const std::chrono::milliseconds progressDelay_;
    bool running_ = false;
    TLoadEnd end_;
    std::unique_ptr<TLoadRun> run_;
    std::unique_ptr<TBusyRun> busy_; // after run_: its dialog asks the run for its progress
};

} // namespace bottles
