// Fuzzes bottles-solve's --order: the reading of its text (ParseCommandLine), the check of the
// order against the task (OrderMismatch, OrderArray) and the figures of an accepted order
// (EvaluateOrder).
//
// The input is the text of --order, then, after a byte 0 (which no argument can hold), the
// task: its six times (conveyor 1 for types 1, 2, 3, then conveyor 2), four bytes each,
// little-endian, a missing byte reading as 0, and then one bottle a byte, of type byte % 3 + 1,
// up to 99. An input without a byte 0 is the text alone, checked against the task of the
// order's own types backwards (the first 99 of them) and the example's times, so that most
// orders the fuzzer reads are rearrangements of their task's bottles.
//
// The rules checked hold however the text separates its types:
// - "--order TEXT" and "--order=TEXT" read alike;
// - an accepted order is the text's digits 1 to 3 in turn, each a word of its own between bytes
//   no higher than blank; it is refused exactly when it is no rearrangement of the task's
//   bottles, with a message that gives the counts that differ;
// - a refused text gets a message, UTF-8 when the text is, naming a word that the text holds
//   (or its start, cut with "…"); when the parser cuts long words, no message is longer than
//   the one for a very long word;
// - every message, escaped as it goes to the terminal, is UTF-8 without a control character,
//   a C1 control or a bidirectional control;
// - the figures of an accepted order are those of a count of every distinct order (up to 6
//   bottles), and agree with themselves at any size.
#include "CommandLine.h"
#include "CompletionBounds.h"
#include "LineTime.h"
#include "OrderEvaluation.h"
#include "OrderOption.h"
#include "OrderRank.h"
#include "TerminalText.h"
#include "Utf8Text.h"
#include "WrapPremise.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

constexpr int MaxTaskBottles = BottleSlots - 1;
// 6! = 720 orders at most for the count of every order.
constexpr int MaxCountedBottles = 6;
constexpr std::string_view BadWordStart = "в порядке --order бывают только типы 1, 2 и 3, а не «";
constexpr std::string_view BadWordEnd = "»";
constexpr std::string_view NoOrder =
    "после --order нужен порядок бутылок, например --order \"3 1 2\"";
constexpr std::string_view MismatchStart = "порядок --order - не перестановка бутылок задания: ";
constexpr std::string_view Ellipsis = "…";

void Expect(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

TCommandLine ParseOrder(std::string_view text, bool joined) {
    const std::string option = "--order=" + std::string(text);
    if (joined) {
        return ParseCommandLine({option, "task.txt"});
    }
    return ParseCommandLine({"--order", text, "task.txt"});
}

// The characters of a bad word that a message shows at most, or nothing when the parser shows
// every word whole: measured once on a word far longer than a terminal line.
std::optional<std::size_t> MessageLimit() {
    static const std::optional<std::size_t> limit = []() -> std::optional<std::size_t> {
        const std::string word(1000, 'x');
        const TCommandLine parsed = ParseOrder(word, false);
        const auto* error = std::get_if<TUsageError>(&parsed);
        Expect(error != nullptr, "a long word is refused");
        if (error->message.find(word) != std::string::npos) {
            return std::nullopt;
        }
        return Utf8CharacterCount(error->message);
    }();
    return limit;
}

bool SteersTheTerminal(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    std::uint32_t codePoint = lead & (0xFFU >> (character.size() + 1));
    for (const char next : character.substr(1)) {
        codePoint = (codePoint << 6U) | (static_cast<unsigned char>(next) & 0x3FU);
    }
    return (codePoint >= 0x80 && codePoint <= 0x9F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// What the message becomes on the terminal (bottles-solve's WriteMessage escapes it).
void CheckShownMessage(const std::string& message) {
    Expect(!message.empty(), "a refusal has a message");
    const std::string shown = EscapedForTerminal(message);
    Expect(IsValidUtf8(shown), "the message shown is UTF-8");
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t length = Utf8SequenceLength(shown, at);
        Expect(!SteersTheTerminal(std::string_view(shown).substr(at, length)),
               "the message shown cannot steer the terminal");
        at += length;
    }
}

void CheckRefusal(std::string_view text, const std::string& message) {
    CheckShownMessage(message);
    if (IsValidUtf8(text)) {
        Expect(IsValidUtf8(message), "the message about a UTF-8 text is UTF-8");
    }
    if (const std::optional<std::size_t> limit = MessageLimit()) {
        Expect(Utf8CharacterCount(message) <= *limit, "no message is longer than the cut one");
    }
    if (message == NoOrder) {
        Expect(std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) <= ' '; }),
               "only a text without words holds no order");
        return;
    }
    Expect(message.starts_with(BadWordStart) && message.ends_with(BadWordEnd),
           "a refusal names a bad word");
    std::string_view word(message);
    word.remove_prefix(BadWordStart.size());
    word.remove_suffix(BadWordEnd.size());
    Expect(!word.empty() && word != "1" && word != "2" && word != "3", "the bad word is no type");
    if (text.find(word) == std::string_view::npos) {
        Expect(word.ends_with(Ellipsis), "the bad word is the text's, or is cut");
        word.remove_suffix(Ellipsis.size());
        Expect(!word.empty() && text.find(word) != std::string_view::npos,
               "a cut bad word starts as one of the text");
    }
}

void CheckTypes(std::string_view text, const std::vector<int>& types) {
    Expect(!types.empty(), "an accepted order holds a bottle");
    std::vector<int> digits;
    bool afterDigit = false;
    for (const char c : text) {
        if (c >= '1' && c <= '3') {
            Expect(!afterDigit, "each type is a word of its own");
            digits.push_back(c - '0');
            afterDigit = true;
        } else {
            Expect(static_cast<unsigned char>(c) <= ' ', "only blanks and such separate types");
            afterDigit = false;
        }
    }
    Expect(types == digits, "the order is the text's types in turn");
}

TTask TaskOf(std::string_view bytes, const std::vector<int>& types) {
    TTask task;
    if (bytes.empty()) {
        task.times[1] = {{3, 5, 2}};
        task.times[2] = {{4, 1, 6}};
        const auto taken = std::min(types.size(), static_cast<std::size_t>(MaxTaskBottles));
        for (std::size_t at = 0; at < taken; ++at) {
            task.bottles[static_cast<int>(at) + 1] = types[taken - 1 - at];
        }
        task.bottleCount = static_cast<std::int32_t>(taken);
        return task;
    }
    bytes.remove_prefix(1); // the byte 0
    std::size_t at = 0;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            std::uint32_t bits = 0;
            for (unsigned shift = 0; shift < 32; shift += 8, ++at) {
                bits |= static_cast<std::uint32_t>(
                            at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0)
                        << shift;
            }
            task.times[conveyor][type] = static_cast<std::int32_t>(bits);
        }
    }
    int count = 0;
    for (; at < bytes.size() && count < MaxTaskBottles; ++at) {
        task.bottles[++count] = static_cast<unsigned char>(bytes[at]) % BottleTypeCount + 1;
    }
    task.bottleCount = count;
    return task;
}

std::string CountsText(const std::string& what, std::size_t inTask, std::size_t inOrder) {
    return what + " в задании: " + std::to_string(inTask) +
           ", в порядке: " + std::to_string(inOrder);
}

void CheckMismatch(const TTask& task, const std::vector<int>& types) {
    std::vector<int> bottles(task.bottles.items.begin(), task.bottles.items.begin() + task.Count());
    std::vector<int> sortedTypes = types;
    std::sort(bottles.begin(), bottles.end());
    std::sort(sortedTypes.begin(), sortedTypes.end());
    const std::optional<std::string> mismatch = OrderMismatch(task, types);
    Expect(mismatch.has_value() == (bottles != sortedTypes),
           "an order is refused exactly when it is no rearrangement of the bottles");
    if (!mismatch) {
        return;
    }
    CheckShownMessage(*mismatch);
    Expect(IsValidUtf8(*mismatch), "the mismatch is told in UTF-8");
    Expect(mismatch->starts_with(MismatchStart), "the mismatch says what is wrong");
    const auto tells = [&mismatch](const std::string& part) {
        return mismatch->find(part) != std::string::npos;
    };
    Expect(tells(CountsText("бутылок", bottles.size(), types.size())) ==
               (bottles.size() != types.size()),
           "the mismatch gives the bottle counts when they differ");
    for (int type = 1; type <= BottleTypeCount; ++type) {
        const auto inTask =
            static_cast<std::size_t>(std::count(bottles.begin(), bottles.end(), type));
        const auto inOrder = static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
        Expect(tells(CountsText("типа " + std::to_string(type), inTask, inOrder)) ==
                   (inTask != inOrder),
               "the mismatch gives a type's counts when they differ");
    }
}

// Every distinct order of the task's bottles, with its exact time: the best time, the rank and
// the best time still within reach after each of order's prefixes.
void CountEveryOrder(const TTask& task, const TBottleArray& order,
                     const TOrderEvaluation& evaluation) {
    const int n = task.Count();
    TBottleArray other = task.bottles;
    std::sort(other.items.begin(), other.items.begin() + n);
    std::int64_t best = 0;
    bool first = true;
    std::int64_t faster = 0;
    std::int64_t tied = 0;
    std::int64_t slower = 0;
    // within[k]: the best time of the orders that begin as order's first k bottles.
    std::vector<std::optional<std::int64_t>> within(static_cast<std::size_t>(n) + 1);
    std::vector<std::pair<int, std::int64_t>> departures; // first differing slot, time
    do {
        const std::int64_t time = ExactLineTime(task, other);
        best = first ? time : std::min(best, time);
        first = false;
        faster += time < evaluation.time ? 1 : 0;
        tied += time == evaluation.time ? 1 : 0;
        slower += time > evaluation.time ? 1 : 0;
        int common = 0;
        while (common < n && other[common + 1] == order[common + 1]) {
            ++common;
        }
        for (int k = 0; k <= common; ++k) {
            auto& least = within[static_cast<std::size_t>(k)];
            least = least ? std::min(*least, time) : time;
        }
        if (common < n) {
            departures.emplace_back(common + 1, time);
        }
    } while (std::next_permutation(other.items.begin(), other.items.begin() + n));

    Expect(evaluation.bestTime == best, "the best time is the least of every order");
    Expect(evaluation.rank.faster == faster && evaluation.rank.tied == tied &&
               evaluation.rank.slower == slower,
           "the rank counts the faster, tied and slower orders");
    for (int k = 1; k <= n; ++k) {
        Expect(evaluation.reachable[static_cast<std::size_t>(k) - 1] ==
                   *within[static_cast<std::size_t>(k)],
               "reachable is the best of the orders with the same start");
    }
    const int costly = evaluation.firstCostlyPosition;
    if (costly == 0) {
        return;
    }
    std::set<int> better;
    TBottleArray walk = task.bottles;
    std::sort(walk.items.begin(), walk.items.begin() + n);
    do {
        int common = 0;
        while (common < n && walk[common + 1] == order[common + 1]) {
            ++common;
        }
        if (common == costly - 1 && ExactLineTime(task, walk) == best) {
            better.insert(walk[costly]);
        }
    } while (std::next_permutation(walk.items.begin(), walk.items.begin() + n));
    Expect(std::vector<int>(better.begin(), better.end()) == evaluation.betterTypes,
           "the better types are those that keep the best time there");
}

void CheckEvaluation(const TTask& task, const std::vector<int>& types) {
    const TBottleArray order = OrderArray(task, types);
    const int n = task.Count();
    for (int slot = 1; slot <= BottleSlots; ++slot) {
        Expect(order[slot] ==
                   (slot <= n ? types[static_cast<std::size_t>(slot) - 1] : task.bottles[slot]),
               "the order array holds the types, then the task's own slots");
    }
    const std::optional<TOrderEvaluation> evaluation = EvaluateOrder(task, order);
    const TWrapPremise premise = CheckWrapPremise(task);
    Expect(evaluation.has_value() == (premise == TWrapPremise::Holds),
           "an order has figures exactly when no sum can wrap");
    if (!evaluation) {
        return;
    }
    const TOrderEvaluation& e = *evaluation;
    Expect(e.time == ExactLineTime(task, order), "the time is the order's");
    Expect(e.gap == e.time - e.bestTime && e.gap >= 0, "the gap is to a best time no later");
    Expect(e.reachable.size() == static_cast<std::size_t>(n), "a reachable time per position");
    Expect(e.reachable.back() == e.time, "the last reachable time is the order's");
    Expect(std::is_sorted(e.reachable.begin(), e.reachable.end()), "reachable never falls");
    Expect(e.reachable.front() >= e.bestTime, "nothing beats the best time");
    Expect((e.firstCostlyPosition == 0) == (e.gap == 0), "a costly place exactly when slower");
    if (e.firstCostlyPosition != 0) {
        const auto at = static_cast<std::size_t>(e.firstCostlyPosition) - 1;
        Expect(e.reachable[at] > e.bestTime && (at == 0 || e.reachable[at - 1] == e.bestTime),
               "the first costly place is where the best time went out of reach");
        Expect(e.costlyType == order[e.firstCostlyPosition], "the costly type is the order's");
        Expect(std::find(e.betterTypes.begin(), e.betterTypes.end(), e.costlyType) ==
                   e.betterTypes.end(),
               "the costly type is not a better one");
    }
    Expect(e.rank.tied >= 1, "the order ties with itself");
    Expect(e.rank.faster + e.rank.tied + e.rank.slower == DistinctOrderCount(CountTypes(task)),
           "the rank covers every distinct order");
    if (n <= MaxCountedBottles) {
        CountEveryOrder(task, order, e);
    }
}

} // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view text = input.substr(0, end);

    const TCommandLine spaced = ParseOrder(text, false);
    const TCommandLine joined = ParseOrder(text, true);
    Expect(spaced.index() == joined.index(), "--order TEXT and --order=TEXT read alike");
    if (const auto* error = std::get_if<TUsageError>(&spaced)) {
        Expect(error->message == std::get<TUsageError>(joined).message,
               "both forms give the same message");
        CheckRefusal(text, error->message);
        return 0;
    }
    const auto* options = std::get_if<TSolveOptions>(&spaced);
    Expect(options != nullptr && options->order.has_value(), "an accepted text gives an order");
    Expect(options->order == std::get<TSolveOptions>(joined).order,
           "both forms give the same order");
    const std::vector<int>& types = *options->order;
    CheckTypes(text, types);

    const TTask task = TaskOf(input.substr(end), types);
    CheckMismatch(task, types);
    if (!OrderMismatch(task, types)) {
        CheckEvaluation(task, types);
    }
    return 0;
}

} // namespace bottles

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return bottles::FuzzOneInput(data, size);
}
