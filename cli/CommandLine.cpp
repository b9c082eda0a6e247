#include "CommandLine.h"

#include <algorithm>

namespace {
constexpr std::string_view GanttOption = "--gantt";
constexpr std::string_view GanttWithValue = "--gantt=";
} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    TSolveOptions options;
    bool haveFile = false;
    bool optionsEnded = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return TShowHelp{};
        } else if (!optionsEnded && argument == "--json") {
            options.json = true;
        } else if (!optionsEnded && argument == "--best") {
            options.best = true;
        } else if (!optionsEnded && argument == "--schedule") {
            options.schedule = true;
        } else if (!optionsEnded &&
                   (argument == GanttOption || argument.starts_with(GanttWithValue))) {
            // The picture's name follows as the next argument, or after "=" in this one.
            std::string_view picture =
                argument.substr(std::min(argument.size(), GanttWithValue.size()));
            if (argument == GanttOption && std::next(next) != arguments.end()) {
                picture = *++next;
            }
            if (picture.empty()) {
                return TUsageError{"после --gantt нужно имя файла рисунка"};
            }
            options.ganttFile = std::string(picture);
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return TUsageError{"неизвестный параметр " + std::string(argument)};
        } else if (haveFile) {
            return TUsageError{"задайте один файл задания"};
        } else {
            options.fileName = argument;
            haveFile = true;
        }
    }
    if (!haveFile) {
        return TUsageError{"не задан файл задания"};
    }
    return options;
}

std::string UsageText() {
    return "Использование: bottles-solve [--best] [--schedule] [--gantt РИСУНОК] [--json] ФАЙЛ\n"
           "Читает файл задания, перебирает порядки бутылок на линии из двух конвейеров,\n"
           "печатает по строке на каждый порядок и в конце минимальное время.\n"
           "\n"
           "  --best            только итог перебора (то же время и тот же порядок),\n"
           "                    без перебора порядков: сразу и для 99 бутылок\n"
           "  --schedule        после итога - расписание лучшего порядка: начало и конец\n"
           "                    каждой бутылки на обоих конвейерах, простои, загрузка\n"
           "  --gantt РИСУНОК   записать расписание лучшего порядка картинкой SVG\n"
           "  --json            вывести один объект JSON вместо строк\n"
           "  --help            показать эту справку\n"
           "\n"
           "Код выхода: 0 - решено; 1 - в файле нет таблицы времён; 2 - ошибка чтения файла;\n"
           "3 - рисунок не записан; 64 - неверная командная строка.\n";
}
