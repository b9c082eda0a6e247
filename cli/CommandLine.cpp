/*
 * Turns the argument list into exactly one outcome: options to solve with, a request for help or
 * the version, or a usage error. ParseCommandLine walks the arguments once from left to right,
 * filling one TSolveOptions through ReadFlag, OptionWithValue and ReadOrder, and returns at the
 * first error or at the first help or version request. What depends on all the arguments together,
 * a missing file and options that exclude each other, is checked after the walk, so the order in
 * which options are given does not matter there.
 */
#include "CommandLine.h"

#include "OptionValue.h"
#include "ProjectVersion.h"
#include "TerminalText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace bottles {

namespace {

std::optional<TBigCount> OrderLimit(std::string_view text) {
    // The test for empty text is needed on its own, since all_of holds for an empty range. A sign,
    // a blank or a decimal point makes the whole value invalid, and so does a text of more than
    // 200 characters.
    if (text.empty() || text.size() > 200 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return TBigCount(std::string(text));
}

// A bad word of --order is shown up to this many characters, so that its message stays a line
// or two of a terminal however long the word.
constexpr std::size_t ShownWordCharacters = 40;

// What separates the types of --order: any byte up to 32 (blanks, tabs, line breaks), as
// between the times of a task file, so that an order kept one type a line reads too.
bool SeparatesTypes(char c) {
    // The cast matters where char is signed: the bytes of a Cyrillic letter in UTF-8 would be
    // negative there, and would pass for separators instead of showing up as a wrong word.
    return static_cast<unsigned char>(c) <= ' ';
}

// The bottle types of an --order value; nothing when a word is not a type.
std::optional<std::vector<int>> OrderTypes(std::string_view text, std::string& wrongWord) {
    std::vector<int> types;
    std::size_t at = 0;
    // Each turn either skips one separator or takes one whole word, so blanks at the ends or in a
    // row do no harm. "3 1 2" gives 3, 1, 2, while "312" is a single word and is refused. Text
    // without words gives an empty list, not nullopt, so that ReadOrder can tell the two cases
    // apart.
    while (at < text.size()) {
        if (SeparatesTypes(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !SeparatesTypes(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        if (word != "1" && word != "2" && word != "3") {
            wrongWord = ShortenedForTerminal(word, ShownWordCharacters);
            return std::nullopt;
        }
        // The word is known to be a single digit from 1 to 3 here, so its first character is all
        // of it.
        types.push_back(word[0] - '0');
        at = end;
    }
    return types;
}

// Reads the order --order names into options; why it is none, if it is none.
std::optional<TUsageError> ReadOrder(std::string_view value, TSolveOptions& options) {
    std::string wrongWord;
    auto types = OrderTypes(value, wrongWord);
    if (!types) {
        return TUsageError{"в порядке --order бывают только типы 1, 2 и 3, а не «" + wrongWord +
                           "»"};
    }
    if (types->empty()) {
        return TUsageError{"после --order нужен порядок бутылок, например --order \"3 1 2\""};
    }
    // Reached only with at least one type. A second --order replaces the first. Whether the types
    // match the bottles of the task cannot be told here, as no file has been read yet.
    options.order = std::move(types);
    return std::nullopt;
}

// Options that do not go together, if any were given together.
std::optional<TUsageError> WrongCombination(const TSolveOptions& options) {
    // The first group that matches decides the message: --count with both --best and --order is
    // reported for --best. --json and --max-orders are not looked at, so they may accompany
    // --count.
    if (options.count &&
        (options.best || options.schedule || options.explain || options.ganttFile.has_value())) {
        return TUsageError{
            "--count только считает порядки и не сочетается с --best, --schedule, --explain и "
            "--gantt"};
    }
    if (options.count && (options.order || options.landscape)) {
        return TUsageError{
            "--count только считает порядки и не сочетается с --order и --landscape"};
    }
    if (options.count && options.sensitivity) {
        return TUsageError{"--count только считает порядки и не сочетается с --sensitivity"};
    }
    return std::nullopt;
}

// The options that take no value, besides --help and --version.
struct TFlag {
    std::string_view name;
    bool TSolveOptions::*option;
};
// A new flag without a value needs a row here, a bool in TSolveOptions and a larger array size;
// ReadFlag then accepts it with no change to the parser.
constexpr std::array<TFlag, 7> Flags = {{{"--json", &TSolveOptions::json},
                                         {"--best", &TSolveOptions::best},
                                         {"--schedule", &TSolveOptions::schedule},
                                         {"--explain", &TSolveOptions::explain},
                                         {"--count", &TSolveOptions::count},
                                         {"--landscape", &TSolveOptions::landscape},
                                         {"--sensitivity", &TSolveOptions::sensitivity}}};

// Sets the option that argument names, if it is one of Flags; returns whether it was.
bool ReadFlag(std::string_view argument, TSolveOptions& options) {
    // Names are compared whole, so a shortened or lengthened flag such as --jso is not found and
    // ends up as an unknown option in ParseCommandLine.
    const auto* flag = std::find_if(Flags.begin(), Flags.end(), [argument](const TFlag& each) {
        return each.name == argument;
    });
    if (flag == Flags.end()) {
        return false;
    }
    options.*(flag->option) = true;
    return true;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    TSolveOptions options;
    bool haveFile = false;
    bool optionsEnded = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        // Made anew for each argument, so a value read for one option cannot be left over for the
        // next.
        std::string_view value;
        // Only the first -- is a marker. After it every argument is a file name, even one such as
        // -x or a second --, because each option branch below tests optionsEnded.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            // Leaves at once, so nothing after it is checked: --help followed by an unknown option
            // shows the help, while the unknown option first gives a usage error.
            return TShowHelp{};
        } else if (!optionsEnded && argument == "--version") {
            return TShowVersion{};
        } else if (!optionsEnded && ReadFlag(argument, options)) {
            continue;
        } else if (!optionsEnded && OptionWithValue("--gantt", next, arguments.end(), value)) {
            if (value.empty()) {
                return TUsageError{"после --gantt нужно имя файла рисунка"};
            }
            options.ganttFile = std::string(value);
        } else if (!optionsEnded && OptionWithValue("--max-orders", next, arguments.end(), value)) {
            if (value == "all") {
                // An empty maxOrders means no limit, unlike leaving the option out, which keeps
                // DefaultMaxOrders. When the option is repeated the last one counts: all followed
                // by 5 ends with a limit of 5.
                options.maxOrders.reset();
            } else if (auto limit = OrderLimit(value)) {
                options.maxOrders = std::move(limit);
            } else {
                return TUsageError{"после --max-orders нужно число порядков или all"};
            }
        } else if (!optionsEnded && OptionWithValue("--order", next, arguments.end(), value)) {
            if (auto wrong = ReadOrder(value, options)) {
                return *wrong;
            }
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            // The size test lets a lone - through to the branches below, where it becomes the file
            // name that stands for standard input. This branch has to follow all the known
            // options, since it takes whatever else starts with a dash.
            return TUsageError{"неизвестный параметр " + std::string(argument)};
        } else if (haveFile) {
            return TUsageError{"задайте один файл задания"};
        } else {
            options.fileName = argument;
            haveFile = true;
        }
    }
    // haveFile, not the name, says whether a file was given. A missing file is reported before any
    // options that do not go together.
    if (!haveFile) {
        return TUsageError{"не задан файл задания"};
    }
    if (auto wrong = WrongCombination(options)) {
        return *wrong;
    }
    return options;
}

std::string VersionText() {
    return "bottles-solve " + std::string(bottles::ProjectVersion);
}

std::string UsageText() {
    // The text repeats facts held elsewhere: the limit of 1000000000 is DefaultMaxOrders, and the
    // option names are those that Flags and ParseCommandLine compare with. A change there has to
    // be made here as well.
    return "Использование: bottles-solve [ПАРАМЕТРЫ] ФАЙЛ\n"
           "Читает файл задания (ФАЙЛ «-» - стандартный ввод), перебирает порядки бутылок\n"
           "на линии из двух конвейеров, печатает по строке на каждый порядок и в конце\n"
           "минимальное время и первый порядок, который его даёт.\n"
           "\n"
           "  --best            только итог перебора (то же время и тот же порядок),\n"
           "                    без перебора порядков: сразу и для 99 бутылок\n"
           "  --schedule        после итога - расписание лучшего порядка: начало и конец\n"
           "                    каждой бутылки на обоих конвейерах, простои, загрузка\n"
           "  --explain         после итога - почему быстрее нельзя: критическая бутылка,\n"
           "                    нижняя граница, худший порядок, число лучших порядков,\n"
           "                    правило Джонсона и его порядок\n"
           "  --gantt РИСУНОК   записать расписание лучшего порядка картинкой SVG\n"
           "  --order \"3 1 2\"  после итога - оценка этого порядка: его время, чего стоил\n"
           "                    каждый выбор, первое дорогое место, место среди всех\n"
           "                    порядков: сколько быстрее, так же быстры и медленнее\n"
           "  --landscape       после итога - все порядки по времени: сколько порядков\n"
           "                    дают каждое время или интервал времён, их доля и\n"
           "                    среднее время (точно)\n"
           "  --sensitivity     после итога - насколько может меняться каждое время,\n"
           "                    пока найденный порядок остаётся лучшим и пока лучшее\n"
           "                    время не меняется\n"
           "  --count           только сосчитать порядки полного перебора, различные\n"
           "                    порядки и размер журнала, без перебора\n"
           "  --max-orders=N    не начинать полный перебор, если порядков больше N\n"
           "                    (по умолчанию 1000000000); --max-orders=all - без предела\n"
           "  --json            вывести один объект JSON вместо строк\n"
           "  --version         показать версию программы\n"
           "  --help            показать эту справку\n"
           "\n"
           "Члены объекта JSON: loaded, bottles, times (null без таблицы времён), message\n"
           "(почему нет итога, иначе null), log (порядки с временами; нет с --best и\n"
           "--count), best_time, best_order, result, explain (с --explain), schedule\n"
           "(с --schedule), order (с --order), landscape (с --landscape), sensitivity\n"
           "(с --sensitivity), count (с --count и при отказе от перебора), warnings\n"
           "(список предупреждений: code и message). При ошибке чтения файла:\n"
           "{\"error\": {\"code\": ..., \"message\": ...}, \"warnings\": [...]}.\n"
           "\n"
           "Код выхода: 0 - решено; 1 - в файле нет таблицы времён; 2 - ошибка чтения файла;\n"
           "3 - рисунок не записан; 4 - перебор не начат: порядков больше предела\n"
           "(--max-orders); 64 - неверная командная строка; 71 - не хватило памяти;\n"
           "74 - не удалось записать вывод.\n";
}

} // namespace bottles
