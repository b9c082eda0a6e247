#include "LandscapePage.h"

#include "ChartView.h"
#include "LandscapeChart.h"
#include "OrderCaption.h"
#include "WrapPremise.h"

#include <QByteArray>
#include <QLabel>
#include <new>
#include <string>
#include <utility>

namespace bottles {

std::optional<TLandscape> TLandscapePage::CountAllOrders(const TTask& task, std::stop_token stop) {
    return LandscapeOf(task, {.stop = std::move(stop)});
}

TLandscapePage::TLandscapePage(TChartView& view, QLabel& instead, TCount count, QObject* parent)
    : QObject(parent), view_(view), instead_(instead), count_(std::move(count)) {}

void TLandscapePage::Count(const TTask& task) {
    job_.reset();
    task_ = task;
    landscape_.reset();
    // A task whose sums may wrap has no landscape to wait for.
    const bool counted = SumsCannotWrap(task_);
    if (counted) {
        job_ = std::make_unique<TWatchedJob<std::optional<TLandscape>>>(
            [count = count_, task](std::stop_token stop) { return count(task, std::move(stop)); });
        connect(job_.get(), &TJobWatcher::Ended, this, &TLandscapePage::CountEnded);
    }
    view_.setVisible(false);
    instead_.setText(counted ? QStringLiteral("Все порядки считаются…")
                             : NoLandscapeText(CheckWrapPremise(task_)));
    instead_.setVisible(true);
}

void TLandscapePage::CountEnded() {
    // Memory is the one thing the count can run out of, so any failure of it reads so.
    bool outOfMemory = job_->Failure() != nullptr;
    try {
        if (const std::optional<std::optional<TLandscape>>& counted = job_->Value()) {
            landscape_ = *counted;
        }
    } catch (const std::bad_alloc&) { // the copy of what it counted
        outOfMemory = true;
    }
    job_.release()->deleteLater(); // it is the sender
    view_.setVisible(landscape_.has_value());
    instead_.setText(landscape_ ? QString()
                     : outOfMemory
                         ? QStringLiteral("Всех порядков по времени нет: не хватило памяти.")
                         : NoLandscapeText(CheckWrapPremise(task_)));
    instead_.setVisible(!landscape_);
    Draw();
    emit Counted();
}

void TLandscapePage::MarkTime(std::optional<std::int64_t> time) {
    time_ = time;
    Draw();
}

void TLandscapePage::Draw() {
    if (landscape_ && time_) {
        const std::string landscape = LandscapeChartSvg(*landscape_, *time_);
        view_.SetPicture(QByteArray(landscape.data(), static_cast<qsizetype>(landscape.size())));
    }
}

} // namespace bottles
