#include "OrderSearch.h"

#include "DecimalText.h"
#include "LineTime.h"
#include "WrapAdd.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace bottles {

namespace {

// Exchanges slots a and b of seq.
void Swap(TBottleArray& seq, int a, int b) {
    std::swap(seq[a], seq[b]);
}

// Text is moved in fixed chunks of this size, which may run past the end of what is meant: a
// few fixed-size moves are much cheaper than a general copy of an odd length. Every buffer
// written this way keeps a chunk of room behind its longest line.
constexpr std::size_t Chunk = 32;

// The longest log line: each position takes a blank and at most MaxDecimalLength characters.
constexpr std::size_t MaxLineLength = LogLineStart.size() +
                                      std::size_t{BottleSlots} * (1 + MaxDecimalLength) +
                                      LogLineTime.size() + MaxDecimalLength + 1;
constexpr std::size_t LineRoom = MaxLineLength + Chunk;

inline void CopyInChunks(char* to, const char* from, std::size_t size) {
    if (size <= 2 * Chunk) { // lines of up to about a dozen bottles
        std::memcpy(to, from, 2 * Chunk);
        return;
    }
    for (std::size_t done = 0; done < size; done += Chunk) {
        std::memcpy(to + done, from + done, Chunk);
    }
}

// The end of a log line before its time: the text of the last positions, when the search has
// it ready, and " время = ". Chunk bytes are readable at text.
struct LineEnd {
    const char* text;
    std::size_t size;
};

using ChunkText = std::array<char, Chunk>;

constexpr ChunkText MakeChunkText(std::string_view text) {
    ChunkText chunk{};
    std::copy(text.begin(), text.end(), chunk.begin());
    return chunk;
}

constexpr ChunkText TimeText = MakeChunkText(LogLineTime);

// Hands each log line to a TSearchLog, one call per order.
class LineOutput {
public:
    explicit LineOutput(TSearchLog& log) : log_(log) {}

    // The line is the first textEnd bytes of line, then end, then the time; line has room
    // behind textEnd.
    void Emit(char* line, std::size_t textEnd, LineEnd end, const TBottleArray& order,
              std::int32_t time) {
        char* out = line + textEnd;
        std::memcpy(out, end.text, Chunk);
        out = WriteDecimal(out + end.size, time);
        log_.AddLine({line, static_cast<std::size_t>(out - line)}, order, time);
    }
    void Finish() {}

private:
    TSearchLog& log_;
};

// Writes log lines straight into a TTextLog's space.
class TextOutput {
public:
    explicit TextOutput(TTextLog& log) : log_(log) {}

    void Emit(const char* line, std::size_t textEnd, LineEnd end, const TBottleArray& /*order*/,
              std::int32_t time) {
        // A local pointer: the compiler must assume that every byte written through a char*
        // may change a member, so out_ would be reloaded after each store.
        char* out = out_;
        if (static_cast<std::size_t>(end_ - out) < LineRoom) {
            out = Refill(out);
        }
        CopyInChunks(out, line, textEnd);
        out += textEnd;
        std::memcpy(out, end.text, Chunk);
        out = WriteDecimal(out + end.size, time);
        *out++ = '\n';
        out_ = out;
    }
    void Finish() { log_.Commit(static_cast<std::size_t>(out_ - begin_)); }

private:
    char* Refill(char* out) {
        out_ = out;
        Finish();
        const std::span<char> space = log_.Space(LineRoom);
        begin_ = space.data();
        end_ = space.data() + space.size();
        return begin_;
    }

    TTextLog& log_;
    char* begin_ = nullptr;
    char* out_ = nullptr;
    char* end_ = nullptr;
};

// The orders that the swap rule produces for the last three positions of an order, for every
// triple of bottle types there, with the text of each (" 2 1 3 время = "). Most produced orders
// differ only in these positions: going through a short list is much cheaper than recursing,
// with its hard-to-predict branches, for each order.
struct TailOrders {
    int count = 0;
    std::array<std::array<std::int32_t, 3>, 6> orders{};
    std::array<ChunkText, 6> texts{};
};

constexpr std::size_t TailTextSize = 6 + LogLineTime.size();

// The swap rule itself, on three slots: slot k keeps its bottle first, then takes in turn each
// later bottle of a different type.
void ProduceTail(std::array<std::int32_t, 3>& tail, std::size_t k, TailOrders& out) {
    if (k == 2) {
        const auto index = static_cast<std::size_t>(out.count++);
        out.orders[index] = tail;
        std::string text;
        for (const std::int32_t type : tail) {
            text += ' ';
            text += static_cast<char>('0' + type);
        }
        out.texts[index] = MakeChunkText(text.append(LogLineTime));
        return;
    }
    ProduceTail(tail, k + 1, out);
    for (std::size_t i = k + 1; i < 3; ++i) {
        if (tail[k] != tail[i]) {
            std::swap(tail[k], tail[i]);
            ProduceTail(tail, k + 1, out);
            std::swap(tail[k], tail[i]);
        }
    }
}

// A tail's index reads its three types as the digits of a number in this base.
constexpr std::size_t TailDigitBase = BottleTypeCount;
using TailTable = std::array<TailOrders, TailDigitBase * TailDigitBase * TailDigitBase>;

std::size_t TailIndex(std::int32_t a, std::int32_t b, std::int32_t c) {
    const auto digit = [](std::int32_t type) { return static_cast<std::size_t>(type - 1); };
    return (digit(a) * TailDigitBase + digit(b)) * TailDigitBase + digit(c);
}

const TailTable& Tails() {
    static const TailTable table = [] {
        TailTable made;
        for (std::int32_t a = 1; a <= BottleTypeCount; ++a) {
            for (std::int32_t b = 1; b <= BottleTypeCount; ++b) {
                for (std::int32_t c = 1; c <= BottleTypeCount; ++c) {
                    std::array<std::int32_t, 3> tail = {a, b, c};
                    ProduceTail(tail, 0, made[TailIndex(a, b, c)]);
                }
            }
        }
        return made;
    }();
    return table;
}

// One search over a task. Below level k of the recursion positions 1..k-1 stay put,
// so their completion times and their part of the log line are kept per position and reused
// by every order under that level: a produced order costs the work for the positions that
// changed, not a full LineTime and a full line. The last three positions come from TailOrders.
//
// The recursion swaps in one working copy of the bottles and swaps back before returning, so every
// level sees the order its caller had, as if each level held a copy of its own.
template <typename Output> class OrderSearcher {
public:
    OrderSearcher(const TTask& task, Output& output)
        : times_(task.times), output_(output), seq_(task.bottles), n_(task.Count()),
          tailStart_(n_ >= 4 ? n_ - 2 : 0) {
        std::memcpy(line_, LogLineStart.data(), LogLineStart.size());
        textStart_[1] = LogLineStart.size();
        for (std::size_t index = 0; index < Tails().size(); ++index) {
            const TailOrders& tail = Tails()[index];
            for (std::size_t o = 0; o < static_cast<std::size_t>(tail.count); ++o) {
                for (std::size_t p = 0; p < 3; ++p) {
                    const std::int32_t type = tail.orders[o][p];
                    tailTimes_[index][o][p] = {times_[1][type], times_[2][type]};
                }
            }
        }
    }

    void SearchOrders(int k) {
        if (k == tailStart_) {
            SearchTail(k);
            return;
        }
        FillPosition(k);
        if (k == n_) {
            Evaluate(textStart_[n_ + 1], {TimeText.data(), LogLineTime.size()}, leave2_[n_]);
            return;
        }
        SearchOrders(k + 1);
        for (int i = k + 1; i <= n_; ++i) {
            if (seq_[k] != seq_[i]) {
                Swap(seq_, k, i);
                FillPosition(k);
                SearchOrders(k + 1);
                Swap(seq_, k, i);
            }
        }
    }

    [[nodiscard]] std::int32_t BestTime() const { return bestTime_; }
    [[nodiscard]] const TBottleArray& BestOrder() const { return bestOrder_; }

private:
    // Completion times and log text of position k from those of position k-1.
    void FillPosition(int k) {
        const std::int32_t type = seq_[k];
        leave1_[k] = WrapAdd(leave1_[k - 1], times_[1][type]);
        leave2_[k] = WrapAdd(std::max(leave2_[k - 1], leave1_[k]), times_[2][type]);

        char* out = line_ + textStart_[k];
        if (k > 1) {
            *out++ = ' ';
        }
        out = WriteDecimal(out, type);
        textStart_[k + 1] = static_cast<std::size_t>(out - line_);
    }

    // Positions k, k+1 and k+2 = n, with positions up to k-1 placed (k >= 2, so the tail's
    // text starts with a blank).
    void SearchTail(int k) {
        const std::size_t index = TailIndex(seq_[k], seq_[k + 1], seq_[k + 2]);
        const TailOrders& tail = Tails()[index];
        const std::array<std::int32_t, 3> original = {seq_[k], seq_[k + 1], seq_[k + 2]};
        for (std::size_t o = 0; o < static_cast<std::size_t>(tail.count); ++o) {
            std::int32_t leave1 = leave1_[k - 1];
            std::int32_t leave2 = leave2_[k - 1];
            for (std::size_t p = 0; p < 3; ++p) {
                seq_[k + static_cast<int>(p)] = tail.orders[o][p];
                const auto [time1, time2] = tailTimes_[index][o][p];
                leave1 = WrapAdd(leave1, time1);
                leave2 = WrapAdd(std::max(leave2, leave1), time2);
            }
            Evaluate(textStart_[k], {tail.texts[o].data(), TailTextSize}, leave2);
        }
        for (std::size_t p = 0; p < 3; ++p) {
            seq_[k + static_cast<int>(p)] = original[p];
        }
    }

    void Evaluate(std::size_t textEnd, LineEnd end, std::int32_t time) {
        output_.Emit(line_, textEnd, end, seq_, time);

        // The first order always counts, so the result never names an order this run did not
        // produce; after it only a strictly lower time wins, so ties keep the earlier order.
        if (!haveBest_ || time < bestTime_) {
            haveBest_ = true;
            bestTime_ = time;
            bestOrder_ = seq_;
        }
    }

    TTimeTable times_;
    Output& output_;
    TBottleArray seq_;
    int n_;
    int tailStart_; // the level that hands its three positions to SearchTail, or 0 for none
    bool haveBest_ = false;
    std::int32_t bestTime_ = NoTimeYet;
    TBottleArray bestOrder_{};

    // Position 0 stands for "before the first bottle": conveyor 1 is free at 0, and conveyor 2
    // is free "before anything", so that Max picks the first bottle's own conveyor-1 time even
    // when times are negative.
    OneBasedArray<std::int32_t, 0, BottleSlots> leave1_{};
    OneBasedArray<std::int32_t, 0, BottleSlots> leave2_{{std::numeric_limits<std::int32_t>::min()}};
    OneBasedArray<std::size_t, 1, BottleSlots + 1> textStart_{};
    char line_[LineRoom]{};

    // Conveyor 1 and 2 times of each bottle of each tail order, looked up once per search.
    struct BottleTimes {
        std::int32_t conveyor1;
        std::int32_t conveyor2;
    };
    std::array<std::array<std::array<BottleTimes, 3>, 6>, std::tuple_size_v<TailTable>>
        tailTimes_{};
};

template <typename Output> TSearchResult Search(const TTask& task, Output output) {
    if (task.bottleCount <= 0) {
        return EmptyListSearchResult();
    }
    OrderSearcher<Output> searcher(task, output);
    searcher.SearchOrders(1);
    output.Finish();
    return FoundResult(searcher.BestTime(), searcher.BestOrder(), task.bottleCount);
}

} // namespace

TSearchResult RunSearch(const TTask& task, TSearchLog& log) {
    return Search(task, LineOutput(log));
}

TSearchResult RunSearch(const TTask& task, TTextLog& log) {
    return Search(task, TextOutput(log));
}

} // namespace bottles
