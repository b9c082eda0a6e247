#include "LandscapeRun.h"

#include <stop_token>

namespace bottles {

TLandscapeRun::TLandscapeRun(const TTask& task, QObject* owner) : QObject(owner) {
    // An end whose event cannot be allocated is lost: the page goes on saying that it counts,
    // and nothing breaks.
    connect(this, &TLandscapeRun::Counted, this, &TLandscapeRun::Ended, Qt::QueuedConnection);
    job_ = std::make_unique<TBackgroundJob<std::optional<TLandscape>>>(
        [task](const std::stop_token&) { return LandscapeOf(task); }, [this] { emit Counted(); });
}

TLandscapeRun::~TLandscapeRun() {
    job_->Wait(); // before the QObject goes: the thread may still emit
}

std::optional<TLandscape> TLandscapeRun::Landscape() const {
    const std::optional<std::optional<TLandscape>>& counted = job_->Value();
    return counted ? *counted : std::nullopt;
}

} // namespace bottles
