// Fuzzes the task reader and the order search with arbitrary file contents.
//
// Beyond what the sanitizers catch, every input is checked against what LoadTask promises about
// the task data, and every log line of the search against the plain completion-time rule
// (LineTime) and the log line text, and the text log of the search against the per-order log, so
// that the search's incremental bookkeeping cannot drift from the rule it stands for.
#include "DecimalText.h"
#include "EInOutError.h"
#include "FuzzTaskFile.h"
#include "LineTime.h"
#include "OrderSearch.h"
#include "SequenceToText.h"
#include "TextBuffer.h"
#include "ULoad.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bottles {

namespace {

// 7! = 5040 orders at most: longer lists make single inputs too slow to fuzz.
constexpr int MaxSearchedBottles = 7;
// Written into the task's times before each load, to see which entries the load replaced.
constexpr std::int32_t TimeBefore = 0x5EED5EED;
// Written into the task's bottle count before each load: a load either replaces it or keeps it.
constexpr std::int32_t CountBefore = -7;

void Expect(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

int Factorial(int n) {
    return n <= 1 ? 1 : n * Factorial(n - 1);
}

// How many bottles of each type the first count slots of order hold.
std::array<int, BottleTypeCount + 1> TypeCounts(const TBottleArray& order, int count) {
    std::array<int, BottleTypeCount + 1> counts{};
    for (int slot = 1; slot <= count; ++slot) {
        const std::int32_t type = order[slot];
        Expect(type >= 1 && type <= BottleTypeCount, "an order holds only bottle types");
        ++counts[static_cast<std::size_t>(type)];
    }
    return counts;
}

// Counts the log lines and checks each against the order and time it reports.
class TCheckingLog : public TSearchLog {
public:
    explicit TCheckingLog(const TTask& task) : task_(task) {}

    void AddLine(std::string_view text, const TBottleArray& order, std::int32_t time) override {
        const int n = task_.bottleCount;
        ++lines;
        Expect(lines <= Factorial(n), "at most n! orders are produced");
        Expect(TypeCounts(order, n) == TypeCounts(task_.bottles, n),
               "every order rearranges the task's bottles");
        Expect(time == LineTime(task_, order), "the logged time is the order's LineTime");
        const std::string expected = std::string(LogLineStart) + SequenceToText(order, n) +
                                     std::string(LogLineTime) + DecimalText(time);
        Expect(text == expected, "the log line shows the order and its time");
        allLines += text;
        allLines += '\n';
        if (lines == 1 || time < bestTime) {
            bestTime = time;
            bestOrder = order;
        }
    }

    int lines = 0;
    std::string allLines; // each ended by '\n'
    std::int32_t bestTime = 0;
    TBottleArray bestOrder{};

private:
    const TTask& task_;
};

void CheckLoadedBottles(const TTask& task) {
    Expect(task.bottleCount >= 0 && task.bottleCount < BottleSlots, "the count lies in 0..99");
    for (int slot = 1; slot <= task.bottleCount; ++slot) {
        Expect(task.bottles[slot] >= 1 && task.bottles[slot] <= BottleTypeCount,
               "only types 1..3 are kept");
    }
}

// Both ways of logging a search: per order through TSearchLog, checked line by line, and as text
// through TTextLog, the window's and bottles-solve's way. Both must give the same log, result
// and best order.
void CheckSearch(const TTask& task) {
    TCheckingLog log(task);
    const TSearchResult result = RunSearch(task, log);
    if (task.bottleCount == 0) {
        Expect(log.lines == 0, "no bottles, no log line");
        Expect(!result.found, "no bottles, nothing found");
        Expect(result.text == EmptyListResult, "no bottles, the empty-list text");
    } else {
        Expect(log.lines >= 1, "the search produces at least the bottles themselves");
        Expect(result.found, "an order was found");
        Expect(result.bestTime == log.bestTime, "the best time is the lowest logged time");
        Expect(result.bestOrder == log.bestOrder,
               "the best order is the first order with the lowest time");
        Expect(result.text == std::string(ResultStart) + DecimalText(result.bestTime) +
                                  std::string(ResultOrder) +
                                  SequenceToText(result.bestOrder, task.bottleCount),
               "the result text names the best time and order");
    }

    TTextBuffer text;
    const TSearchResult textResult = RunSearch(task, text);
    Expect(text.View() == log.allLines, "the text log holds the same lines");
    Expect(textResult.text == result.text, "the text log's search gives the same result");
    Expect(textResult.bestTime == result.bestTime && textResult.bestOrder == result.bestOrder,
           "and the same best order");
}

} // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
    static TFuzzTaskFile file;
    file.Write(data, size);

    TTask task;
    for (auto& row : task.times.items) {
        row.items.fill(TimeBefore);
    }
    task.bottleCount = CountBefore;

    bool loaded = false;
    try {
        loaded = LoadTask(file.Path(), task);
    } catch (const EInOutError& error) {
        // The file opens and reads fine, so only its content can fail.
        Expect(error.Code() == InOutCode::InvalidNumericInput, "only a bad number fails a load");
        Expect(task.bottleCount == CountBefore ||
                   (task.bottleCount >= 0 && task.bottleCount < BottleSlots),
               "a failed load keeps the bottle count or has set it");
        return 0;
    }
    CheckLoadedBottles(task);
    if (!loaded) {
        for (const auto& row : task.times.items) {
            for (const std::int32_t time : row.items) {
                Expect(time == TimeBefore, "False leaves Times unchanged");
            }
        }
        return 0;
    }
    if (task.bottleCount <= MaxSearchedBottles) {
        CheckSearch(task);
    }
    return 0;
}

} // namespace bottles

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return bottles::FuzzOneInput(data, size);
}
