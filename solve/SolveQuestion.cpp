#include "SolveQuestion.h"

#include "FigureText.h"

namespace {

std::string AtLeast(bool exact) {
    return exact ? "" : "не меньше ";
}

std::string About(bool exact) {
    return exact ? "около " : "не меньше ";
}

std::string WhyNoWalk(TWalkPremise premise) {
    switch (premise) {
    case TWalkPremise::NegativeTime:
        return "у бутылок этой задачи есть отрицательные времена";
    case TWalkPremise::SumsMayWrap:
        return "сумма времён этой задачи больше 2147483647, и время линии может выйти за "
               "пределы 32-битного числа";
    case TWalkPremise::Holds:
        break;
    }
    return "";
}

} // namespace

std::string SolveQuestionText(const TSearchSize& size, const TSolvePlan& plan,
                              TWalkPremise premise) {
    std::string text =
        "Полный перебор даст перестановок: " + AtLeast(size.exact) + CountText(size.orders) + ".\n";
    text += "Его журнал — " + AtLeast(size.exact) + ByteText(size.logBytes) +
            " текста; окну для него нужно " + About(size.exact) + ByteText(plan.windowBytes) +
            " памяти, а доступно " + ByteText(plan.memoryAvailable) + ".\n\n";
    if (!plan.fitsMemory) {
        text += "Журнал не поместится в памяти, поэтому перебор не запускается.";
    } else if (!plan.fitsBox) {
        text += "Журнал не поместится в окне: оно вмещает не больше " +
                CountText(plan.maxCharacters) + " знаков. Поэтому перебор не запускается.";
    } else if (plan.tooLong) {
        text += "Перебор займёт " + About(size.exact) + DurationText(plan.seconds) +
                " — дольше, чем стоит ждать, поэтому сам он не запускается.";
    } else if (!size.exact) {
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
    if (plan.fits) {
        text += "\n«" + std::string(FullSearchButton) + "» всё-таки запустит перебор с журналом.";
    } else if (!plan.atOnce) {
        text += "\nРешить эту задачу в окне нельзя.";
    }
    return text;
}
