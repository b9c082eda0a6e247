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
#include "TaskData.h"
#include "TextBuffer.h"
#include "UCommon.h"
#include "ULoad.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// 7! = 5040 orders at most: longer lists make single inputs too slow to fuzz.
constexpr int MaxSearchedBottles = 7;
// Written into Times before each load, to see which entries the load replaced.
constexpr std::int32_t TimeBefore = 0x5EED5EED;
// Written into BottleCount before each load: a load either replaces it or keeps this value.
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

// How many bottles of each type the first BottleCount slots of order hold.
std::array<int, BottleTypeCount + 1> TypeCounts(const TBottleArray& order) {
    std::array<int, BottleTypeCount + 1> counts{};
    for (int slot = 1; slot <= BottleCount; ++slot) {
        const std::int32_t type = order[slot];
        Expect(type >= 1 && type <= BottleTypeCount, "an order holds only bottle types");
        ++counts[static_cast<std::size_t>(type)];
    }
    return counts;
}

// Counts the log lines and checks each against the order and time it reports.
class TCheckingLog : public TSearchLog {
public:
    void AddLine(std::string_view text, const TBottleArray& order, std::int32_t time) override {
        ++lines;
        Expect(lines <= Factorial(BottleCount), "at most n! orders are produced");
        Expect(TypeCounts(order) == TypeCounts(Bottles), "every order rearranges Bottles");
        Expect(time == LineTime(order), "the logged time is the order's LineTime");
        const std::string expected = std::string(LogLineStart) +
                                     SequenceToText(order, BottleCount) + std::string(LogLineTime) +
                                     DecimalText(time);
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
};

void CheckLoadedBottles() {
    Expect(BottleCount >= 0 && BottleCount < BottleSlots, "BottleCount lies in 0..99");
    for (int slot = 1; slot <= BottleCount; ++slot) {
        Expect(Bottles[slot] >= 1 && Bottles[slot] <= BottleTypeCount, "only types 1..3 are kept");
    }
    for (int slot = BottleCount + 1; slot <= BottleSlots; ++slot) {
        Expect(Bottles[slot] == 0, "no slot after the last bottle is written");
    }
}

// Both ways of logging a search: per order through TSearchLog, checked line by line, and as text
// through TTextLog, the window's and bottles-solve's way. Both must give the same log, result
// and best order.
void CheckSearch() {
    TCheckingLog log;
    const std::string result = RunSearch(log);
    if (BottleCount == 0) {
        Expect(log.lines == 0, "no bottles, no log line");
        Expect(result == EmptyListResult, "no bottles, the empty-list text");
    } else {
        Expect(log.lines >= 1, "the search produces at least Bottles itself");
        Expect(BestTime == log.bestTime, "BestTime is the lowest logged time");
        Expect(BestOrder == log.bestOrder, "BestOrder is the first order with the lowest time");
        Expect(result == std::string(ResultStart) + DecimalText(BestTime) +
                             std::string(ResultOrder) + SequenceToText(BestOrder, BottleCount),
               "the result text names BestTime and BestOrder");
    }

    const std::int32_t bestTime = BestTime;
    const TBottleArray bestOrder = BestOrder;
    TTextBuffer text;
    const std::string textResult = RunSearch(text);
    Expect(text.View() == log.allLines, "the text log holds the same lines");
    Expect(textResult == result, "the text log's search gives the same result");
    Expect(BestTime == bestTime && BestOrder == bestOrder, "and the same best order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TFuzzTaskFile file;
    file.Write(data, size);

    ResetTaskData();
    for (auto& row : Times.items) {
        row.items.fill(TimeBefore);
    }
    BottleCount = CountBefore;

    bool loaded = false;
    try {
        loaded = LoadTask(file.Path(), Times, Bottles);
    } catch (const EInOutError& error) {
        // The file opens and reads fine, so only its content can fail.
        Expect(error.Code() == InOutCode::InvalidNumericInput, "only a bad number fails a load");
        Expect(BottleCount == CountBefore || (BottleCount >= 0 && BottleCount < BottleSlots),
               "a failed load keeps BottleCount or has set it");
        return 0;
    }
    CheckLoadedBottles();
    if (!loaded) {
        for (const auto& row : Times.items) {
            for (const std::int32_t time : row.items) {
                Expect(time == TimeBefore, "False leaves Times unchanged");
            }
        }
        return 0;
    }
    if (BottleCount <= MaxSearchedBottles) {
        CheckSearch();
    }
    return 0;
}
