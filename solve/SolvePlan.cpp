#include "SolvePlan.h"

TSolvePlan PlanSolve(const TSearchSize& size, bool walkAnswers, std::uint64_t memoryAvailable,
                     const TWindowCosts& costs) {
    TSolvePlan plan;
    plan.atOnce = walkAnswers;
    plan.memoryAvailable = memoryAvailable;
    plan.memoryBudget = memoryAvailable / MemoryShareDenominator * MemoryShareNumerator;
    plan.windowBytes =
        size.logBytes * costs.bytesPerLogByte + size.orders * costs.bytesPerLine + costs.fixedBytes;
    plan.fits = plan.windowBytes <= plan.memoryBudget;
    plan.seconds = size.orders.convert_to<double>() * costs.secondsPerLine;
    plan.tooLong = plan.seconds > costs.longestWait;
    plan.ask = !size.exact || !plan.fits || plan.tooLong;
    return plan;
}
