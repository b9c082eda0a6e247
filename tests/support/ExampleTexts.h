#pragma once

#include <string>

namespace bottles {

// What the worked example (bottles 1 2 3, times 3 5 2 and 4 1 6) gives, in the words the report
// and bottles-solve print alike; one copy for every test that checks them.

// The best order's schedule (--schedule, the report's schedule).
inline const std::string ExampleScheduleText =
    "Расписание (1 и 2 - номера конвейеров):\n"
    "Место  Тип  Начало 1  Конец 1  Начало 2  Конец 2  Ожидание 2\n"
    "    1    3         0        2         2        8           2\n"
    "    2    1         2        5         8       12           0\n"
    "    3    2         5       10        12       13           0\n"
    "Время завершения: 13\n"
    "Конвейер 1: занят 10, простаивает 3, загрузка 76,9 %\n"
    "Конвейер 2: занят 11, простаивает 2, загрузка 84,6 %\n";

// Every time with its orders (--landscape, the report's landscape).
inline const std::string ExampleLandscapeText =
    "Все порядки по времени (точно, по каждому времени), различных порядков: 6\n"
    "  Время  Порядков      Доля\n"
    "     13         1   16,67 %\n"
    "     14         2   33,33 %\n"
    "     16         1   16,67 %\n"
    "     17         1   16,67 %\n"
    "     18         1   16,67 %\n"
    "Среднее время: 15,33\n";

} // namespace bottles
