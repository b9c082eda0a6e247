#include "LandscapePage.h"

#include "ChartView.h"
#include "LandscapeChart.h"
#include "LandscapeFigures.h"
#include "OrderCaption.h"
#include "Utf8Text.h"
#include "WrapPremise.h"

#include <QByteArray>
#include <QLabel>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace bottles {

std::optional<TLandscape> TLandscapePage::CountAllOrders(const TTask& task, std::stop_token stop) {
    return LandscapeOf(task, {.stop = std::move(stop)});
}

TLandscapePage::TLandscapePage(TParts parts, TCount count, QObject* parent)
    : QObject(parent), parts_(parts), count_(std::move(count)) {
    parts_.note.setText(Utf8Text(LandscapeOutOfMemoryNote));
    parts_.note.setVisible(false);
}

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
    parts_.view.setVisible(false);
    parts_.note.setVisible(false);
    parts_.instead.setText(counted ? QStringLiteral("Все порядки считаются…")
                                   : NoLandscapeText(CheckWrapPremise(task_)));
    parts_.instead.setVisible(true);
}

void TLandscapePage::CountEnded() {
    // Memory is the one thing the run can run out of (the copy of the task or of the landscape),
    // so any failure of it reads so, as does a landscape whose own counts ran out of it.
    bool outOfMemory = job_->Failure() != nullptr;
    try {
        if (const std::optional<std::optional<TLandscape>>& counted = job_->Value()) {
            landscape_ = *counted;
        }
    } catch (const std::bad_alloc&) { // the copy of what it counted
        outOfMemory = true;
    }
    job_.release()->deleteLater(); // it is the sender
    const bool counted = landscape_ && landscape_->counted;
    outOfMemory = outOfMemory || (landscape_ && !counted);
    parts_.view.setVisible(counted);
    parts_.note.setVisible(counted && landscape_->outOfMemory);
    parts_.instead.setText(counted       ? QString()
                           : outOfMemory ? Utf8Text(LandscapeNotCountedText) + u'.'
                                         : NoLandscapeText(CheckWrapPremise(task_)));
    parts_.instead.setVisible(!counted);
    Draw();
    emit Counted();
}

void TLandscapePage::MarkTime(std::optional<std::int64_t> time) {
    time_ = time;
    Draw();
}

void TLandscapePage::Draw() {
    if (landscape_ && landscape_->counted && time_) {
        const std::string landscape = LandscapeChartSvg(*landscape_, *time_);
        parts_.view.SetPicture(
            QByteArray(landscape.data(), static_cast<qsizetype>(landscape.size())));
    }
}

} // namespace bottles
