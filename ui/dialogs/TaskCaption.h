#pragma once

#include <QString>
#include <string_view>

namespace bottles {

// The task's name as the program's own windows and boxes show it in their captions: the name of
// the file the task was read from or saved to, without its folder ("lesson1.txt"), or
// "новое задание" for a task that comes from no file (made or changed in the editor). The file
// name is taken as the bytes Open was given, decoded as the system decodes file names.
QString TaskCaptionName(std::string_view taskFile);

// A caption for a window of the task: what the window is, a dash and the task's name
// ("Задание — lesson1.txt").
QString TaskCaption(const QString& what, std::string_view taskFile);

} // namespace bottles
