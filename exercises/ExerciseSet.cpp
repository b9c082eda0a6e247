#include "ExerciseSet.h"

#include "BestOrderWalk.h"
#include "BottleListText.h"
#include "TaskFileWriter.h"
#include "TaskSpace.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

namespace bottles {

namespace {

// A bottle count with at most this many tasks is drawn from the tasks not yet drawn.
constexpr std::uint64_t SmallLengthTasks = std::uint64_t{1} << 16;

void CheckRequest(const TSetRequest& request) {
    if (request.count < 1 || request.count > MaxSetCount || request.bottles.low < MinSetBottles ||
        request.bottles.low > request.bottles.high || request.bottles.high > MaxBottles ||
        request.times.low < MinSetTime || request.times.low > request.times.high ||
        request.times.high > MaxSetTime) {
        throw std::invalid_argument("MakeExerciseSet: the request is outside its bounds");
    }
}

// The task of n bottles with this index among the length's tasks: its times are the index's
// last six digits in base (high - low + 1), conveyor 1's type 1 lowest, its bottles the
// digits above them in base 3, slot 1 lowest.
TTask TaskAt(int n, std::uint64_t index, TTimeRange times) {
    const auto values = static_cast<std::uint64_t>(times.high - times.low) + 1;
    TTask task;
    task.bottleCount = n;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = times.low + static_cast<std::int32_t>(index % values);
            index /= values;
        }
    }
    for (int slot = 1; slot <= n; ++slot) {
        task.bottles[slot] = 1 + static_cast<std::int32_t>(index % BottleTypeCount);
        index /= BottleTypeCount;
    }
    return task;
}

// The tasks of one bottle count that the draws may still bring.
struct TLength {
    int bottles = 0;
    bool small = false;
    std::uint64_t tasks = 0;              // for a small one: how many it has
    bool listed = false;                  // whether untried holds them yet
    std::vector<std::uint32_t> untried{}; // for a small one: the indices not drawn yet

    [[nodiscard]] bool Open() const { return !small || !listed || !untried.empty(); }
};

class TSetDraw {
public:
    TSetDraw(const TSetRequest& request, std::uint64_t maxRejectedDraws)
        : request_(request), maxRejectedDraws_(maxRejectedDraws), random_(request.seed) {
        for (int n = request.bottles.low; n <= request.bottles.high; ++n) {
            if (request.rule == TBestRule::Ties && n == 1) {
                continue; // one bottle has one order
            }
            TLength length{.bottles = n};
            const TBigCount tasks = TasksOfLength(n, request.times);
            if (tasks <= SmallLengthTasks) {
                length.small = true;
                length.tasks = static_cast<std::uint64_t>(tasks);
            }
            lengths_.push_back(std::move(length));
        }
    }

    std::variant<TExerciseSet, TSetShortfall> Run() {
        TExerciseSet set{.request = request_, .exercises = {}};
        const auto wanted = static_cast<std::size_t>(request_.count);
        std::uint64_t rejected = 0;
        while (set.exercises.size() < wanted) {
            TLength* length = NextLength();
            if (length == nullptr) {
                return TSetShortfall{.found = static_cast<int>(set.exercises.size()),
                                     .allTried = true,
                                     .rejectedDraws = rejected};
            }
            std::optional<TTask> task = Draw(*length);
            std::optional<TExplanation> explanation;
            if (task) {
                explanation = Explain(*task);
                if (!explanation) {
                    throw std::logic_error("MakeExerciseSet: a task whose sums may wrap");
                }
            }
            if (task && FitsRule(explanation->optimalOrders, request_.rule)) {
                set.exercises.push_back({.task = *task,
                                         .best = RunBestOrderWalk(*task),
                                         .explanation = std::move(*explanation)});
            } else if (request_.rule != TBestRule::Any && ++rejected >= maxRejectedDraws_) {
                return TSetShortfall{.found = static_cast<int>(set.exercises.size()),
                                     .allTried = false,
                                     .rejectedDraws = rejected};
            }
        }
        return set;
    }

private:
    // A bottle count equally likely among the open ones; nothing when none is open.
    TLength* NextLength() {
        std::vector<TLength*> open;
        for (TLength& length : lengths_) {
            if (length.Open()) {
                open.push_back(&length);
            }
        }
        if (open.empty()) {
            return nullptr;
        }
        return open[static_cast<std::size_t>(random_.Below(open.size()))];
    }

    // A task of the length not drawn before; nothing when a large length gave one again.
    std::optional<TTask> Draw(TLength& length) {
        if (length.small) {
            if (!length.listed) {
                length.untried.resize(length.tasks);
                for (std::uint32_t index = 0; index < length.untried.size(); ++index) {
                    length.untried[index] = index;
                }
                length.listed = true;
            }
            const auto at = static_cast<std::size_t>(random_.Below(length.untried.size()));
            const std::uint32_t index = length.untried[at];
            length.untried[at] = length.untried.back();
            length.untried.pop_back();
            return TaskAt(length.bottles, index, request_.times);
        }
        TTask task = DrawTask(random_, length.bottles, request_.times);
        if (!drawn_.insert(TaskFileBytes(task)).second) {
            return std::nullopt;
        }
        return task;
    }

    const TSetRequest& request_;
    std::uint64_t maxRejectedDraws_;
    TSeededRandom random_;
    std::vector<TLength> lengths_;
    std::unordered_set<std::string> drawn_; // the tasks of large lengths drawn so far
};

} // namespace

TExercise ExerciseOf(const TTask& task) {
    std::optional<TExplanation> explanation = Explain(task);
    if (!explanation) {
        throw std::invalid_argument("ExerciseOf: a task whose sums may wrap");
    }
    return {.task = task, .best = RunBestOrderWalk(task), .explanation = std::move(*explanation)};
}

bool FitsRule(const TBigCount& optimalOrders, TBestRule rule) {
    switch (rule) {
    case TBestRule::UniqueBest:
        return optimalOrders == 1;
    case TBestRule::Ties:
        return optimalOrders >= 2;
    case TBestRule::Any:
        break;
    }
    return true;
}

std::variant<TExerciseSet, TSetShortfall> MakeExerciseSet(const TSetRequest& request,
                                                          std::uint64_t maxRejectedDraws) {
    CheckRequest(request);
    return TSetDraw(request, maxRejectedDraws).Run();
}

} // namespace bottles
