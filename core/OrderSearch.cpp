#include "OrderSearch.h"

#include "DecimalText.h"
#include "LineTime.h"
#include "SequenceToText.h"
#include "TaskData.h"
#include "UCommon.h"
#include "WrapAdd.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

void Swap(TBottleArray& seq, int a, int b) {
    std::swap(seq[a], seq[b]);
}

namespace {

// One search over the current task. Below level k of the recursion positions 1..k-1 stay put,
// so their completion times and their part of the log line are kept per position and reused
// by every order under that level: a produced order costs the work for the positions that
// changed, not a full LineTime and a full line.
//
// The recursion swaps in one working copy of Bottles and swaps back before returning, so every
// level sees the order its caller had, as if each level held a copy of its own.
class OrderSearcher {
public:
    explicit OrderSearcher(TSearchLog& log)
        : log_(log), seq_(Bottles), n_(std::min<std::int32_t>(BottleCount, BottleSlots)) {
        std::memcpy(line_, LogLineStart.data(), LogLineStart.size());
        textStart_[1] = LogLineStart.size();
    }

    void SearchOrders(int k) {
        Place(k);
        if (k == n_) {
            Evaluate();
            return;
        }
        SearchOrders(k + 1);
        for (int i = k + 1; i <= n_; ++i) {
            if (seq_[k] != seq_[i]) {
                Swap(seq_, k, i);
                Place(k);
                SearchOrders(k + 1);
                Swap(seq_, k, i);
            }
        }
    }

private:
    // Completion times and log text of position k from those of position k-1.
    void Place(int k) {
        const std::int32_t type = seq_[k];
        leave1_[k] = WrapAdd(leave1_[k - 1], Times[1][type]);
        leave2_[k] = WrapAdd(Max(leave2_[k - 1], leave1_[k]), Times[2][type]);

        char* out = line_ + textStart_[k];
        if (k > 1) {
            *out++ = ' ';
        }
        out = WriteDecimal(out, type);
        textStart_[k + 1] = static_cast<std::size_t>(out - line_);
    }

    void Evaluate() {
        const std::int32_t time = leave2_[n_];
        char* out = line_ + textStart_[n_ + 1];
        std::memcpy(out, LogLineTime.data(), LogLineTime.size());
        out = WriteDecimal(out + LogLineTime.size(), time);
        log_.AddLine({line_, static_cast<std::size_t>(out - line_)}, seq_, time);

        // The first order always counts, so the result never names an order this run did not
        // produce; after it only a strictly lower time wins, so ties keep the earlier order.
        if (!haveBest_ || time < BestTime) {
            haveBest_ = true;
            BestTime = time;
            BestOrder = seq_;
        }
    }

    TSearchLog& log_;
    TBottleArray seq_;
    int n_;
    bool haveBest_ = false;

    // Position 0 stands for "before the first bottle": conveyor 1 is free at 0, and conveyor 2
    // is free "before anything", so that Max picks the first bottle's own conveyor-1 time even
    // when times are negative.
    OneBasedArray<std::int32_t, 0, BottleSlots> leave1_{};
    OneBasedArray<std::int32_t, 0, BottleSlots> leave2_{{std::numeric_limits<std::int32_t>::min()}};
    OneBasedArray<std::size_t, 1, BottleSlots + 1> textStart_{};

    // Each position takes a blank and at most MaxDecimalLength characters.
    static constexpr std::size_t MaxLineLength = LogLineStart.size() +
                                                 std::size_t{BottleSlots} * (1 + MaxDecimalLength) +
                                                 LogLineTime.size() + MaxDecimalLength;
    char line_[MaxLineLength]{};
};

} // namespace

std::string RunSearch(TSearchLog& log) {
    if (BottleCount <= 0) {
        return std::string(EmptyListResult);
    }
    BestTime = NoTimeYet;
    OrderSearcher searcher(log);
    searcher.SearchOrders(1);

    std::string result(ResultStart);
    result += DecimalText(BestTime);
    result += ResultOrder;
    result += SequenceToText(BestOrder, BottleCount);
    return result;
}
