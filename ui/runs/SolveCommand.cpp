#include "SolveCommand.h"

#include "BestOrderWalk.h"
#include "MemoryAvailable.h"
#include "SearchProgressDialog.h"
#include "SolvePlan.h"
#include "SolveQuestion.h"
#include "SolveQuestionBox.h"
#include "WindowCosts.h"
#include "WrapPremise.h"

#include <exception>
#include <new>
#include <utility>

namespace bottles {

namespace {

TSolveEnd FailedEnd(const char* why) noexcept {
    TSolveEnd end{.outcome = TRunOutcome::Failed};
    try {
        end.failure = why;
    } catch (...) { // the message stays empty
    }
    return end;
}

} // namespace

struct TSolveCommand::TChoice {
    TSolveChoice choice = TSolveChoice::FullSearch;
    TSearchSize size;
    std::uint64_t memoryBudget = 0;
};

TSolveCommand::TSolveCommand(QWidget& window, TLogBox& box, const TSolveSettings& settings)
    : QObject(&window), window_(window), box_(box), settings_(settings) {}

void TSolveCommand::Start(const TTask& task, QString caption) {
    running_ = true;
    end_.reset();
    task_ = task;
    caption_ = std::move(caption);
    std::optional<TSolveEnd> end;
    try {
        const TChoice choice = Plan();
        switch (choice.choice) {
        case TSolveChoice::AtOnce:
            end = SolveAtOnce();
            break;
        case TSolveChoice::FullSearch:
            StartSearch(choice.size, choice.memoryBudget);
            return; // SearchEnded follows
        case TSolveChoice::Cancel:
            break;
        }
    } catch (const std::bad_alloc&) { // the counts, the question's text, the walk, the run
        end = TSolveEnd{.outcome = TRunOutcome::OutOfMemory};
    } catch (const std::exception& error) { // the search's thread could not be started
        end = FailedEnd(error.what());
    }
    busy_.reset();
    run_.reset();
    Finish(std::move(end));
}

// A search that fits and ends soon enough runs straight away; else the question box asks.
TSolveCommand::TChoice TSolveCommand::Plan() const {
    TChoice choice{.size = WindowSearchSizeOf(task_)};
    const TWrapPremise premise = CheckWrapPremise(task_);
    const std::optional<std::uint64_t> memory = settings_.memoryAvailable;
    const TSolvePlan plan = PlanSolve(choice.size, premise == TWrapPremise::Holds,
                                      memory ? *memory : MemoryAvailable(), WindowCosts);
    choice.memoryBudget = plan.memoryBudget;
    if (plan.ask) {
        choice.choice =
            AskHowToSolve(QString::fromStdString(SolveQuestionText(choice.size, plan, premise)),
                          plan.atOnce, plan.fits, caption_);
    }
    return choice;
}

// The best-order walk gives the answer the full search would, with its text; the log box is
// emptied, so it shows no log of another search.
TSolveEnd TSolveCommand::SolveAtOnce() {
    box_.Clear();
    box_.Finish(); // editable again
    return {.outcome = TRunOutcome::Done, .result = RunBestOrderWalk(task_)};
}

// The search runs on its own thread and its log fills the box in slices; the progress dialog
// comes up once it has taken longer than the delay.
void TSolveCommand::StartSearch(const TSearchSize& size, std::uint64_t memoryBudget) {
    box_.Clear();
    run_ = std::make_unique<TSearchRun>(task_, box_, memoryBudget, settings_.logMemory,
                                        settings_.gate);
    connect(run_.get(), &TSearchRun::RunEnded, this, &TSolveCommand::SearchEnded);
    busy_ = std::make_unique<TBusyRun>(
        settings_.progressDelay,
        [this, size] {
            auto* dialog = new TSearchProgressDialog(
                [run = run_.get()] {
                    return TSearchProgress{run->OrdersProduced(), run->Elapsed()};
                },
                size, &window_);
            if (!caption_.isEmpty()) {
                dialog->setWindowTitle(caption_);
            }
            return dialog;
        },
        [this] { run_->Stop(); }); // which ends the run as stopped
}

void TSolveCommand::SearchEnded() {
    const TRunOutcome outcome = run_->Outcome();
    TSolveEnd end{.outcome = outcome};
    try {
        if (outcome == TRunOutcome::Done) {
            end.result = run_->Result();
            end.logWritten = true;
        } else if (outcome == TRunOutcome::Failed) {
            end.failure = run_->FailureMessage();
        }
    } catch (const std::bad_alloc&) { // the copy of its answer
        end = {.outcome = TRunOutcome::OutOfMemory};
    }
    Finish(std::move(end));
}

void TSolveCommand::Finish(std::optional<TSolveEnd> end) {
    busy_.reset();
    end_ = std::move(end);
    emit Ended();
    running_ = false;
}

} // namespace bottles
