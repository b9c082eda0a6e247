/*
 * Parses the arguments of bottles-exercises into help, version, a usage error with its message, or
 * complete options. One pass over the arguments checks each value as it is met and returns at the
 * first bad one. What depends on several options waits until the pass is over: clashing rules,
 * missing options, and whether enough different tasks exist at all. Options that are returned
 * therefore have a count, ranges in bounds and in order, at most one rule and a folder name.
 */
#include "ExercisesCommandLine.h"

#include "BottleListText.h"
#include "CountText.h"
#include "OptionValue.h"
#include "ProjectVersion.h"
#include "SetArguments.h"
#include "TaskSpace.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace bottles {

namespace {

// A number of decimal digits alone, no sign, within 64 bits.
std::optional<std::uint64_t> Decimal(std::string_view text) {
    // all_of is true for empty text, so emptiness needs its own test. With signs, spaces and
    // points turned away here, overflow is what from_chars is left to report: 18446744073709551615
    // is read, and one more is refused.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// ", а не «text»" after what an option needs, when it was given something else.
std::string NotThis(std::string_view text) {
    return text.empty() ? std::string() : ", а не «" + std::string(text) + "»";
}

struct TRange {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// "A..B" or "A" (for A..A), both within least..most; a range whose ends are the wrong way round
// is read, for its own message.
std::optional<TRange> Range(std::string_view text, std::int64_t least, std::int64_t most) {
    // Without dots, find gives npos and substr takes the whole text, so "7" is read as both ends.
    // "7..9" splits into "7" and "9". "7.." leaves an empty second part and "1...9" leaves ".9",
    // and Decimal refuses both.
    const std::size_t dots = text.find("..");
    const std::optional<std::uint64_t> low = Decimal(text.substr(0, dots));
    const std::optional<std::uint64_t> high =
        dots == std::string_view::npos ? low : Decimal(text.substr(dots + 2));
    // Compared as unsigned, before the casts to signed below, so a number above the signed 64-bit
    // maximum is refused rather than turned negative. This needs least and most to be
    // non-negative.
    const auto inside = [least, most](std::uint64_t value) {
        return value >= static_cast<std::uint64_t>(least) &&
               value <= static_cast<std::uint64_t>(most);
    };
    if (!low || !high || !inside(*low) || !inside(*high)) {
        return std::nullopt;
    }
    return TRange{static_cast<std::int64_t>(*low), static_cast<std::int64_t>(*high)};
}

// The reason a range option's value is refused, or nothing with range set.
std::optional<std::string> ReadRange(std::string_view option, std::string_view value,
                                     std::string_view needs, std::int64_t least, std::int64_t most,
                                     TRange& range) {
    // Bounds are judged before order: for bottles, "9..7" gets the message about reversed ends,
    // but "200..7" the one about limits. On either refusal range keeps its old value.
    const std::optional<TRange> read = Range(value, least, most);
    if (!read) {
        return "после " + std::string(option) + " " + std::string(needs) + " от " +
               std::to_string(least) + " до " + std::to_string(most) + NotThis(value);
    }
    if (read->low > read->high) {
        return "в " + std::string(option) + " " + std::string(value) +
               " первое число больше второго";
    }
    range = *read;
    return std::nullopt;
}

// A set of more tasks than can exist is refused before any is drawn.
std::optional<std::string> TooManyTasks(const TSetRequest& request) {
    // For one bottle and times 0..0 there are 3 lists and 1 table, so a count of 4 is refused;
    // with --ties the limit is 3 - 3 = 0 and every count is. Passing this test does not promise a
    // set, since a rule may reject tasks that are counted here.
    const TBigCount atMost = TasksAtMost(request.bottles, request.times, request.rule);
    if (request.count <= atMost) {
        return std::nullopt;
    }
    const std::string shape =
        "--bottles " + RangeArgument(request.bottles.low, request.bottles.high);
    const std::string times = "--times " + RangeArgument(request.times.low, request.times.high);
    const std::string start = "--count " + std::to_string(request.count) + ": различных заданий с ";
    if (request.rule == TBestRule::Ties) {
        return start + shape + ", " + times + " и --ties не больше " + GroupedDigits(atMost) +
               " (у списка из бутылок одного типа один порядок)";
    }
    return start + shape + " и " + times + " только " + GroupedDigits(atMost);
}

} // namespace

// The order of the branches matters: exact options come first, then the catch-all for unknown
// ones, then the folder. A repeated option with a value replaces the earlier one. Help and version
// return at once, so they win over anything missing or wrong later in the line, but not over an
// error before them.
TExercisesCommandLine ParseExercisesCommandLine(const std::vector<std::string_view>& arguments) {
    TExercisesOptions options;
    bool haveCount = false;
    bool haveBottles = false;
    bool haveTimes = false;
    bool uniqueBest = false;
    bool ties = false;
    bool haveFolder = false;
    bool optionsEnded = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        std::string_view value;
        TRange range;
        // Only the first "--" is consumed. After it every branch for options is closed, so a
        // folder may be called "-x" or even "--".
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return TShowHelp{};
        } else if (!optionsEnded && argument == "--version") {
            return TShowVersion{};
        } else if (!optionsEnded && OptionWithValue("--count", next, arguments.end(), value)) {
            const std::optional<std::uint64_t> count = Decimal(value);
            // The limit is tested on the 64-bit value, before the cast to int: 4294967297 would
            // otherwise wrap to 1 and pass.
            if (!count || *count < 1 || *count > MaxSetCount) {
                return TUsageError{"после --count нужно число заданий от 1 до " +
                                   std::to_string(MaxSetCount) + NotThis(value)};
            }
            options.request.count = static_cast<int>(*count);
            haveCount = true;
        } else if (!optionsEnded && OptionWithValue("--bottles", next, arguments.end(), value)) {
            // ReadRange has already held both ends to 1 to 99, so narrowing them to int loses
            // nothing.
            if (auto refused = ReadRange("--bottles", value, "нужно число бутылок K или K..L",
                                         MinSetBottles, MaxBottles, range)) {
                return TUsageError{std::move(*refused)};
            }
            options.request.bottles = {static_cast<int>(range.low), static_cast<int>(range.high)};
            haveBottles = true;
        } else if (!optionsEnded && OptionWithValue("--times", next, arguments.end(), value)) {
            if (auto refused = ReadRange("--times", value, "нужны времена LO..HI", MinSetTime,
                                         MaxSetTime, range)) {
                return TUsageError{std::move(*refused)};
            }
            options.request.times = {static_cast<std::int32_t>(range.low),
                                     static_cast<std::int32_t>(range.high)};
            haveTimes = true;
        } else if (!optionsEnded && OptionWithValue("--seed", next, arguments.end(), value)) {
            // options.seed also records that a seed was given at all; RunExercisesCommand chooses
            // one when it is empty. A given 0 is thus a seed like any other.
            options.seed = Decimal(value);
            if (!options.seed) {
                return TUsageError{"после --seed нужно зерно: целое от 0 до " +
                                   std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                   NotThis(value)};
            }
            options.request.seed = *options.seed;
        } else if (!optionsEnded && argument == "--unique-best") {
            uniqueBest = true;
        } else if (!optionsEnded && argument == "--ties") {
            ties = true;
        } else if (!optionsEnded && argument == "--force") {
            options.force = true;
        } else if (!optionsEnded && argument == "--pdf") {
            // A lone "-" is too short for this branch and is taken as a folder name.
            options.pdf = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return TUsageError{"неизвестный параметр " + std::string(argument)};
        } else if (haveFolder) {
            return TUsageError{"задайте одну папку для набора"};
        } else {
            options.folder = argument;
            haveFolder = true;
        }
    }
    // Tested after the loop, so the two options clash in either order, while repeating one of them
    // is harmless.
    if (uniqueBest && ties) {
        return TUsageError{"--unique-best и --ties не сочетаются: первый оставляет задания с "
                           "одним лучшим порядком, второй - с несколькими"};
    }
    options.request.rule =
        uniqueBest ? TBestRule::UniqueBest : (ties ? TBestRule::Ties : TBestRule::Any);
    // Flags tell what is missing, because the values cannot: --times 0..0 is allowed and equals
    // the default range.
    if (!haveCount) {
        return TUsageError{"не задан --count: сколько заданий составить"};
    }
    if (!haveBottles) {
        return TUsageError{"не задан --bottles: сколько бутылок в задании"};
    }
    if (!haveTimes) {
        return TUsageError{"не задан --times: в каких пределах времена"};
    }
    // An empty argument sets haveFolder without naming a folder, so the name itself is tested too.
    if (!haveFolder || options.folder.empty()) {
        return TUsageError{"не задана папка для набора"};
    }
    // Comes last because the limit depends on both ranges and the rule, which are settled only
    // now.
    if (auto refused = TooManyTasks(options.request)) {
        return TUsageError{std::move(*refused)};
    }
    return options;
}

std::string ExercisesVersionText() {
    return std::string(ExercisesProgram) + " " + std::string(bottles::ProjectVersion);
}

std::string ExercisesUsageText() {
    // The limits 999, 99 and 1000000, the two tasks a page and the exit codes are written out here
    // as text. A change to MaxSetCount, MaxBottles, MaxSetTime, WorksheetTasksPerPage or
    // ExercisesExit must be repeated by hand.
    return "Использование: bottles-exercises --count N --bottles K[..L] --times LO..HI\n"
           "                         [--seed S] [--unique-best | --ties] [--pdf] [--force]\n"
           "                         ПАПКА\n"
           "Составляет набор различных заданий для класса и записывает в ПАПКУ (её нет -\n"
           "создаёт) файлы заданий task-01.txt ... и ответы к ним: answers.txt и\n"
           "answers.json (лучшее время, первый лучший порядок перебора, порядок правила\n"
           "Джонсона, число лучших порядков и до десяти из них, худшее время).\n"
           "\n"
           "  --count N         сколько заданий, от 1 до 999\n"
           "  --bottles K..L    сколько бутылок в задании, от 1 до 99 (K - ровно K)\n"
           "  --times LO..HI    в каких пределах времена конвейеров, от 0 до 1000000\n"
           "  --seed S          зерно: с тем же зерном и параметрами - те же файлы;\n"
           "                    без него зерно выбирается, печатается и пишется в ответы\n"
           "  --unique-best     только задания с одним лучшим порядком\n"
           "  --ties            только задания с двумя лучшими порядками и больше\n"
           "  --pdf             ещё worksheet.pdf (задания с пустой сеткой времени для\n"
           "                    расписания, по два на странице) и answers.pdf (расписание\n"
           "                    лучшего порядка и ответ каждого задания)\n"
           "  --force           заменить файлы набора, которые уже есть в ПАПКЕ\n"
           "  --version         показать версию программы\n"
           "  --help            показать эту справку\n"
           "\n"
           "Код выхода: 0 - набор записан; 1 - набор не составлен: подходящих заданий\n"
           "слишком мало; 3 - файлы не записаны; 64 - неверная командная строка;\n"
           "74 - не удалось записать вывод.\n";
}

} // namespace bottles
