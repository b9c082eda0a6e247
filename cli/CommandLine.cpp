#include "CommandLine.h"

TCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    TSolveOptions options;
    bool haveFile = false;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return TShowHelp{};
        } else if (!optionsEnded && argument == "--json") {
            options.json = true;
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
    return "Использование: bottles-solve [--json] ФАЙЛ\n"
           "Читает файл задания, перебирает порядки бутылок на линии из двух конвейеров,\n"
           "печатает по строке на каждый порядок и в конце минимальное время.\n"
           "\n"
           "  --json   вывести один объект JSON вместо строк\n"
           "  --help   показать эту справку\n"
           "\n"
           "Код выхода: 0 - решено; 1 - в файле нет таблицы времён; 2 - ошибка чтения файла;\n"
           "64 - неверная командная строка.\n";
}
