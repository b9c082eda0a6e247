/*
 * Ties one load to the display of its wait: Start makes the run and then the wait, and either
 * LoadEnded or Cancel settles end_ before Finish closes the wait and reports.
 */
#include "OpenCommand.h"

#include "LoadProgressDialog.h"
#include "TaskCaption.h"

#include <exception>
#include <utility>

namespace bottles {

TOpenCommand::TOpenCommand(QWidget& window, std::chrono::milliseconds progressDelay)
    : QObject(&window), window_(window), progressDelay_(progressDelay) {}

void TOpenCommand::Start(std::string fileName) {
    end_ = {};
    // The progress dialog names the file it reads.
    const QString caption = TaskCaption(QStringLiteral("Открытие"), fileName);
    run_ = std::make_unique<TLoadRun>(std::move(fileName), TTask{});
    // Set only now: a run whose thread cannot start throws above and leaves this as it was.
    running_ = true;
    connect(&run_->Watcher(), &TJobWatcher::Ended, this, &TOpenCommand::LoadEnded);
    busy_ = std::make_unique<TBusyRun>(
        progressDelay_,
        [this, caption] {
            auto* dialog =
                new TLoadProgressDialog([run = run_.get()] { return run->Progress(); }, &window_);
            dialog->setWindowTitle(caption);
            return dialog;
        },
        [this] { Cancel(); });
}

void TOpenCommand::LoadEnded() {
    try {
        end_ = run_->End();
    } catch (...) { // the copy of what it read
        end_ = {.failure = std::current_exception()};
    }
    Finish();
}

void TOpenCommand::Cancel() {
    // The run's watcher goes with it, so LoadEnded cannot follow and report a second time.
    run_.reset(); // stops the load within one read of the file
    end_ = {};
    Finish();
}

void TOpenCommand::Finish() {
    // The wait goes first, so receivers of Ended find the windows taking input, while Running() is
    // still true for them.
    busy_.reset();
    emit Ended();
    running_ = false;
}

} // namespace bottles
