/*
 * Builds the Russian text of the question shown before a full search, from the search's size, the
 * plan made for it and the reason the walk may be ruled out. The text grows in one string in three
 * parts: the sizes, the reason the search does not start by itself, and what the buttons offer.
 * Nothing is computed here; the flags in the plan choose the sentences.
 */
#include "SolveQuestion.h"

#include "CountText.h"
#include "DurationText.h"

namespace bottles {

namespace {

// Each reason is a clause without a final period, since the caller puts it after a colon and ends
// the sentence itself.
std::string WhyNoWalk(TWrapPremise premise) {
    switch (premise) {
    case TWrapPremise::WrapsAbove:
        return "у некоторых перестановок время линии больше 2147483647 и не умещается в "
               "32-битном числе";
    case TWrapPremise::WrapsBelow:
        return "у некоторых перестановок время линии меньше -2147483648 и не умещается в "
               "32-битном числе";
    case TWrapPremise::UnknownType:
        return "в списке есть бутылки неизвестного типа";
    case TWrapPremise::Holds:
        break;
    }
    return "";
}

} // namespace

std::string SolveQuestionText(const TSearchSize& size, const TSolvePlan& plan,
                              TWrapPremise premise) {
    const bool exact = size.orders.exact;
    std::string text =
        "Полный перебор даст перестановок: " + ShortCountText(size.orders.produced, exact) + ".\n";
    // The log's size has its own exactness flag, apart from that of the order count.
    text += "Его журнал — " + ShortByteSizeText(size.logBytes, size.logBytesExact) +
            " текста; окну для него нужно " + (exact ? "около " : "") +
            ShortByteSizeText(plan.windowBytes, exact) + " памяти, а доступно " +
            ShortByteSizeText(plan.memoryAvailable, true) + ", перебору можно взять " +
            ShortByteSizeText(plan.memoryBudget, true) + ".\n\n";
    // The first obstacle that applies is the only one named: a log too big for both memory and the
    // box is reported as a memory problem.
    if (!plan.fitsMemory) {
        text += "Журнал не поместится в памяти, поэтому перебор не запускается.";
    } else if (!plan.fitsBox) {
        text += "Журнал не поместится в окне: оно вмещает не больше " +
                GroupedDigits(plan.maxCharacters) + " знаков. Поэтому перебор не запускается.";
    } else if (plan.tooLong) {
        // Without an exact count the duration is worded as a lower bound.
        text += "Перебор займёт " + std::string(exact ? "около " : "не меньше ") +
                DurationText(plan.seconds) +
                " — дольше, чем стоит ждать, поэтому сам он не запускается.";
    } else if (!exact) {
        text += "Точное число перестановок заранее неизвестно. Если журнал не поместится в "
                "памяти, перебор остановится.";
    }
    text += "\n\n";
    if (plan.atOnce) {
        text += "«" + std::string(AtOnceButton) +
                "» покажет лучшую перестановку без перебора и без журнала.";
    } else {
        text += "Сразу найти лучшую перестановку нельзя: " + WhyNoWalk(premise) + ".";
    }
    // Both offers can appear together; the closing refusal needs both to be missing.
    if (plan.fits) {
        text += "\n«" + std::string(FullSearchButton) + "» всё-таки запустит перебор с журналом.";
    } else if (!plan.atOnce) {
        text += "\nРешить эту задачу в окне нельзя.";
    }
    return text;
}

} // namespace bottles
