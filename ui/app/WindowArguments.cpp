#include "WindowArguments.h"

#include <algorithm>

namespace bottles {

bool AsksForHelp(const std::vector<std::string_view>& arguments) {
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    return std::any_of(arguments.begin(), optionsEnd, [](std::string_view argument) {
        return argument == "--help" || argument == "-h";
    });
}

std::string WindowHelpText() {
    return "Использование: bottles [ПАРАМЕТРЫ] [ФАЙЛ]\n"
           "Окно для поиска порядка бутылок на линии из двух конвейеров. ФАЙЛ, если он\n"
           "задан, открывается при запуске так же, как кнопкой «Открыть».\n"
           "\n"
           "  --version  показать версию программы\n"
           "  --help     показать эту справку\n"
           "  --         дальше только имя файла, даже если оно начинается с «-»\n"
           "\n"
           "Окно принимает и обычные параметры Qt, например -platform offscreen.\n"
           "То же задание из командной строки решает bottles-solve.\n"
           "\n"
           "Код выхода: 0 - окно закрыто, справка или версия показана; 64 - неверная\n"
           "командная строка; 74 - не удалось записать справку или версию.\n";
}

TWindowArguments ReadWindowArguments(const std::vector<std::string_view>& arguments) {
    TWindowArguments read;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return {std::nullopt, "неизвестный параметр " + std::string(argument)};
        } else if (read.taskFile) {
            return {std::nullopt, "задайте один файл задания"};
        } else {
            read.taskFile = std::string(argument);
        }
    }
    return read;
}

std::string WindowUsageErrorText(const std::string& error) {
    return "bottles: " + error + "\nСправка: bottles --help\n";
}

} // namespace bottles
