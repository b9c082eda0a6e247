/*
 * Predicts what showing a full search log would cost and decides whether to ask the user first.
 * Log bytes are converted to UTF-16 characters, these and the lines to memory, and the results are
 * compared with the limits handed in.
 */
#include "SolvePlan.h"

#include "OrderSearch.h"
#include "Utf8Characters.h"

#include <algorithm>

namespace bottles {

using boost::multiprecision::cpp_int;

TSearchSize WindowSearchSizeOf(const TTask& task) {
    TSearchSize size = SearchSizeOf(task);
    if (!size.orders.exact && task.Count() <= ExactRecountBottles) {
        size = SearchSizeOf(task, ExactRecountBottles);
    }
    return size;
}

std::uint64_t ExtraUtf8BytesPerLogLine() {
    // Bytes minus characters: a two-byte letter adds 1, an ASCII one 0.
    const auto continuation = [](std::string_view text) {
        return static_cast<std::uint64_t>(text.size() - Utf8Characters(text));
    };
    return continuation(LogLineStart) + continuation(LogLineTime);
}

cpp_int LogCharacters(const cpp_int& logBytes, const cpp_int& lines) {
    return logBytes - lines * ExtraUtf8BytesPerLogLine();
}

cpp_int WindowBytes(const cpp_int& logBytes, const cpp_int& lines, const TWindowCosts& costs) {
    return LogCharacters(logBytes, lines) * costs.bytesPerCharacter + lines * costs.bytesPerLine +
           costs.fixedBytes;
}

TSolvePlan PlanSolve(const TSearchSize& size, bool walkAnswers, std::uint64_t memoryAvailable,
                     const TWindowCosts& costs) {
    TSolvePlan plan;
    plan.atOnce = walkAnswers;
    plan.memoryAvailable = memoryAvailable;
    // Dividing first keeps the product from overflowing, at the price of a few bytes: 10 gives 6.
    plan.memoryBudget = memoryAvailable / MemoryShareDenominator * MemoryShareNumerator;
    // Each order counts as one log line in the sums below.
    const cpp_int& orders = size.orders.produced;
    plan.windowBytes = WindowBytes(size.logBytes, orders, costs);
    plan.maxCharacters = costs.maxCharacters;
    plan.fitsBox = LogCharacters(size.logBytes, orders) <= costs.maxCharacters;
    plan.fitsMemory = plan.windowBytes <= plan.memoryBudget;
    plan.fits = plan.fitsMemory && plan.fitsBox;
    plan.seconds = orders.convert_to<double>() * costs.secondsPerLine;
    plan.tooLong = plan.seconds > costs.longestWait;
    // A lower bound that fits proves nothing about the true size, so an inexact count leads to the
    // question whatever the other tests say.
    plan.ask = !size.orders.exact || !plan.fits || plan.tooLong;
    return plan;
}

} // namespace bottles
