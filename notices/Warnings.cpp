/*
 * Turns facts gathered elsewhere into warnings a user can act on, each a stable code with a
 * Russian message. Three independent sets are built: from what a load noted, from a task's times
 * before any search, and from a finished search whose result is compared with exact sums. Each
 * function starts with an empty list and appends in a fixed order, so an empty list means there is
 * nothing to say. The helpers in the unnamed namespaces word the messages that carry numbers, and
 * look for a negative time.
 */
#include "Warnings.h"

#include "CompletionBounds.h"
#include "LineTime.h"
#include "WrapNotice.h"

namespace bottles {
namespace {

// The size of a full time table, 2 conveyors by 3 types, so a file with four times is told as "4
// из 6".
constexpr int TableTimes = ConveyorCount * BottleTypeCount;

// Two numbers are at work: skippedValueCount is the total met, while skippedValues may keep only
// the first of them. With 5 met and 7, 8, 9 kept the text reads "всего их 5: 7, 8, 9, ...".
std::string SkippedValuesText(const TFormatTraps& traps) {
    std::string text = "в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их " +
                       std::to_string(traps.skippedValueCount) + ": ";
    for (std::size_t at = 0; at < traps.skippedValues.size(); ++at) {
        if (at > 0) {
            text += ", ";
        }
        text += std::to_string(traps.skippedValues[at]);
    }
    // The dots appear only when values are missing from the list, so a complete list is not taken
    // for a cut one.
    if (traps.skippedValueCount > traps.skippedValues.size()) {
        text += ", ...";
    }
    return text + "; бутылок других типов не бывает: видимо, это опечатки, исправьте их";
}

std::string MissingTimesText(int timesRead) {
    return "в таблице не хватает времён: в файле их " + std::to_string(timesRead) + " из " +
           std::to_string(TableTimes) +
           ", недостающие прочитаны как 0, потому что файл кончился раньше (его конец или знак "
           "26, Ctrl-Z); допишите их";
}

// Shows the number as typed, the value its digits spell and the value it was read as. For
// $FFFFFFFF these would be 4294967295 and -1, and the advice then offers writing -1 outright or
// choosing a number in range.
std::string WrappedHexText(const TWrappedHexNumber& number) {
    const std::string value = std::to_string(number.value);
    return "шестнадцатеричное число \"" + number.token + "\" (" + std::to_string(number.spelled) +
           ") не помещается в 32-битное целое со знаком и прочитано как " + value +
           "; если нужно именно " + value +
           ", запишите его так, иначе возьмите число от -$80000000 до $7FFFFFFF";
}

std::string EndMarkText(std::uint64_t line) {
    return "в строке " + std::to_string(line) +
           " стоит знак 26 (Ctrl-Z), а для программы это конец файла: числа за ним не "
           "прочитаны; видимо, знак попал в файл случайно: уберите его";
}

} // namespace

// Every trap is tested on its own, so one file can give several warnings, and the order of the
// tests is the order of the list. Values behind a pointer-like member are read only under the test
// that they are present. The codes are string literals, so the string_view in TWarning stays valid
// after the return.
std::vector<TWarning> FormatTrapWarnings(const TFormatTraps& traps) {
    std::vector<TWarning> warnings;
    if (traps.byteOrderMark) {
        warnings.push_back(
            {"byte-order-mark",
             "файл начинается с метки порядка байтов UTF-8 (EF BB BF), и программа читает её как "
             "часть первого числа; сохраните файл без метки (UTF-8 без BOM или ASCII)"});
    }
    if (traps.blankFirstLine) {
        warnings.push_back(
            {"blank-first-line",
             "файл начинается с пустой строки, поэтому список бутылок пуст, а времена прочитаны "
             "со второй строки и дальше; видимо, пустая строка лишняя: уберите её"});
    }
    if (traps.lineFeedLineEnd) {
        warnings.push_back(
            {"line-feed-line-ends",
             "строка бутылок кончается переводом строки LF без возврата каретки CR, а строку "
             "кончает только CR, поэтому числа следующих строк прочитаны как бутылки; видимо, "
             "файл сохранён с концами строк Linux: сохраните его с концами строк CR LF "
             "(например, unix2dos)"});
    }
    if (traps.bottleLineRanOn) {
        warnings.push_back(
            {"bottle-line-ran-on",
             "после последнего числа строки бутылок стоит пробел (или другой невидимый знак), и "
             "строка на этом не кончилась: бутылки взяты и из следующей строки, а времена - из "
             "тех, что за ней; видимо, пробел лишний: уберите его"});
    }
    if (traps.skippedValueCount > 0) {
        warnings.push_back({"skipped-values", SkippedValuesText(traps)});
    }
    if (traps.moreThan99Bottles) {
        warnings.push_back(
            {"more-than-99-bottles",
             "в строке бутылок больше 99 бутылок: программа хранит 99, а следующие числа этой "
             "строки прочитаны как времена; разбейте задание на части не длиннее 99 бутылок"});
    }
    if (traps.splitToken) {
        warnings.push_back(
            {"split-number",
             "число длиннее 32 знаков (\"" + *traps.splitToken +
                 "...\") прочитано как два: программа берёт не больше 32 знаков подряд; видимо, в "
                 "числе лишние знаки (например, ведущие нули): сократите его"});
    }
    if (traps.wrappedHex) {
        warnings.push_back({"wrapped-hex-number", WrappedHexText(*traps.wrappedHex)});
    }
    // Tests that the number is present, not that it is nonzero: a table with no time read at all,
    // if noted as 0, is still reported, as "0 из 6".
    if (traps.timesInShortTable) {
        warnings.push_back({"missing-times", MissingTimesText(*traps.timesInShortTable)});
    }
    if (traps.endMarkLine) {
        warnings.push_back({"end-of-file-mark", EndMarkText(*traps.endMarkLine)});
    }
    if (traps.moreAfterTimes) {
        warnings.push_back({"numbers-after-times",
                            "после таблицы времён в файле есть ещё числа: они не читаются"});
    }
    return warnings;
}

namespace {

// Any of the six, whether the list holds a bottle of its type or not: the table is typed whole.
bool TableHasNegativeTime(const TTimeTable& times) {
    // Conveyors and types both count from 1 in the table, so the loops start at 1 and include the
    // upper limit.
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            if (times[conveyor][type] < 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Needs only the task, no search result. The two checks are independent, so a negative time and
// sums that may wrap can be reported together.
std::vector<TWarning> TimeWarnings(const TTask& task) {
    std::vector<TWarning> warnings;
    if (TableHasNegativeTime(task.times)) {
        warnings.push_back(
            {"negative-time",
             "в таблице есть отрицательное время: программа считает и с ним, но "
             "бутылка не проходит конвейер быстрее, чем за 0; видимо, это опечатка"});
    }
    const TWrapPremise premise = CheckWrapPremise(task);
    // Only the two outcomes about sums belong here: Holds has nothing to report, and the notice
    // for UnknownType speaks of a bottle, so advice to reduce the times would not fit it.
    if (premise == TWrapPremise::WrapsAbove || premise == TWrapPremise::WrapsBelow) {
        warnings.push_back({"sums-may-wrap", std::string(WrapNotice(premise)) +
                                                 ": время в журнале и итог могут быть неверны; "
                                                 "уменьшите времена"});
    }
    return warnings;
}

// The premise must be the one found for this same task, since it alone decides whether the sums
// are looked at. Without a found result there is no best order to recompute, and an unknown type
// has no times to sum, so both end with an empty list.
std::vector<TWarning> WrapWarnings(const TTask& task, TWrapPremise premise,
                                   const TSearchResult& result, TWrapWarningParts parts) {
    std::vector<TWarning> warnings;
    if (premise == TWrapPremise::Holds || premise == TWrapPremise::UnknownType || !result.found) {
        return warnings;
    }
    // Two exact 64-bit values to hold the search against: the least time possible for these bottle
    // counts, and the real time of the order the search named.
    const std::int64_t trueBest = BestTimeOf(task.times, CountTypes(task));
    const std::int64_t named = ExactLineTime(task, result.bestOrder);
    // Either mismatch is enough. The printed time can be a wrapped sum, and the named order can
    // have won only because its own sum wrapped. A true best of 2147483650 printed as -2147483646
    // fails the first test even when the order is right.
    if (result.bestTime != trueBest || named != trueBest) {
        std::string message =
            "итог неверен: суммы времён не помещаются в 32 бита и переполнились, напечатано "
            "время " +
            std::to_string(result.bestTime) + ", а ";
        // When the named order is truly a best one, only its time was wrong and one number
        // corrects it. Otherwise the order's real time and the smaller true minimum are both
        // given.
        message += named == trueBest
                       ? "на деле оно " + std::to_string(named)
                       : "у названной перестановки оно на деле " + std::to_string(named) +
                             ", наименьшее же время порядков " + std::to_string(trueBest);
        message += "; уменьшите времена (например, возьмите единицу времени крупнее)";
        warnings.push_back({"wrapped-result", message});
    }
    // No sum is checked here: the premise has already failed, so some order wraps, and a log holds
    // the times of the orders. It does not depend on the result being wrong.
    if (parts.log) {
        warnings.push_back({"wrapped-log",
                            "у некоторых порядков суммы времён не помещаются в 32 бита и "
                            "переполнились: их время в журнале неверно"});
    }
    // The schedule shows a single order, so that order's own sums decide. Other orders may wrap
    // while this one does not, and then its starts and ends are right.
    if (parts.schedule && LineTimeWraps(task, result.bestOrder)) {
        warnings.push_back({"wrapped-schedule",
                            "суммы времён в расписании не помещаются в 32 бита и "
                            "переполнились: начала и концы в нём неверны"});
    }
    return warnings;
}

} // namespace bottles
