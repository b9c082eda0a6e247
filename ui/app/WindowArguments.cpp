/*
 * Judges the command line as plain text, with no application object, so it can run before Qt
 * starts. WithoutQtOptions first drops what Qt would take, and ReadWindowArguments then reads the
 * rest up to the first error; arguments Qt has already processed go straight to
 * ReadWindowArguments. The views returned point into the caller's characters, which must outlive
 * them, while the task file and the error are copies.
 */
#include "WindowArguments.h"

#include <algorithm>
#include <array>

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
        // After the first "--" both option tests are off: "-- -x" names the file "-x", and a
        // second "--" is a file name itself. A lone "-" is a file name too, being one character
        // long.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return {std::nullopt, "неизвестный параметр " + std::string(argument)};
        } else if (read.taskFile) {
            return {std::nullopt, "задайте один файл задания"};
        } else {
            // An empty argument counts as the file as well, since the test above asks whether a
            // value is set.
            read.taskFile = std::string(argument);
        }
    }
    return read;
}

std::vector<std::string_view> WithoutQtOptions(const std::vector<std::string_view>& arguments) {
    // As Qt 6.4 reads them: these take the next argument as their value, even where none
    // follows;
    static constexpr std::array<std::string_view, 10> TakeNext = {
        "-platformpluginpath", "-platform",    "-platformtheme", "-plugin", "-qwindowgeometry",
        "-qwindowtitle",       "-qwindowicon", "-geometry",      "-title",  "-icon"};
    // these only where one follows, else they stay;
    static constexpr std::array<std::string_view, 7> WithValue = {
        "-session", "-style", "-stylesheet", "-qmljsdebugger", "-display", "-name", "-visual"};
    // these take none, or carry it joined.
    static constexpr std::array<std::string_view, 7> Alone = {
        "-reverse", "-testability", "-widgetcount", "-qdevel", "-qdebug", "-nograb", "-dograb"};
    static constexpr std::array<std::string_view, 3> Joined = {
        "-style=", "-stylesheet=", "-qmljsdebugger="};
    const auto among = [](const auto& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<std::string_view> left;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        std::string_view option = *next;
        // Only the copy loses a dash, so an option that is kept stays as typed. "--" becomes "-",
        // which no list holds, and is kept.
        if (option.starts_with("--")) {
            option.remove_prefix(1);
        }
        const bool last = std::next(next) == arguments.end();
        // "-platform offscreen a.txt" leaves "a.txt". As the last argument "-platform" is still
        // dropped, while "-style" falls through to the lists below and is kept.
        if (among(TakeNext, option) || (among(WithValue, option) && !last)) {
            if (!last) {
                // Skips the value unread, even if it looks like an option; the loop's own step
                // then passes it. At the last argument this would run beyond the end.
                ++next;
            }
        } else if (!among(Alone, option) &&
                   std::none_of(Joined.begin(), Joined.end(), [option](std::string_view joined) {
                       return option.starts_with(joined);
                   })) {
            left.push_back(*next);
        }
    }
    return left;
}

std::string WindowUsageErrorText(const std::string& error) {
    return "bottles: " + error + "\nСправка: bottles --help\n";
}

} // namespace bottles
