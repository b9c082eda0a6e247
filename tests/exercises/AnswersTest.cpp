/*
 * Checks the answer key of an exercise set as text and as JSON, and the names of its task files.
 * Both forms are made from one small set built by hand, so the expected answers can be written out
 * in full. The text is compared character by character, the JSON by its members and their order.
 */
#include "AnswersJson.h"
#include "AnswersText.h"
#include "ExerciseSet.h"
#include "SetFiles.h"
#include "TaskMaking.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

// A set of two known tasks: the worked example, with one best order, and twelve orders of four
// bottles that all tie.
TExerciseSet KnownSet(TBestRule rule = TBestRule::Any) {
    TExerciseSet set;
    // The exercises are added by hand and not drawn from this request, so its count and ranges
    // have to be kept in step with them. The rule is not applied either: under UniqueBest the
    // second task still has its ties.
    set.request = {.count = 2, .bottles = {3, 4}, .times = {1, 6}, .rule = rule, .seed = 77};
    set.exercises.push_back(ExerciseOf(MakeTask(ExampleTimes(), {1, 2, 3})));
    // The repeated type 3 leaves 4! / 2! = 12 distinct orders, two more than the key lists. With
    // all times 1 each of them ends at 5.
    set.exercises.push_back(ExerciseOf(MakeTask(MakeTimes({1, 1, 1}, {1, 1, 1}), {1, 2, 3, 3})));
    return set;
}

TEST(Answers, TextIsTheKeyInTheSolversWords) {
    // The listed orders keep the sequence in which the search meets them, which is not sorted: 3 2
    // 1 3 comes before 3 1 2 3. The worst order of the first task, 2 1 3, leaves conveyor 2 at 6,
    // 12 and 18.
    EXPECT_EQ(
        AnswersText(KnownSet()),
        "Ответы к набору заданий\n"
        "Заданий: 2\n"
        "Бутылок в задании: от 3 до 4\n"
        "Времена: от 1 до 6\n"
        "Зерно: 77\n"
        "Тот же набор: bottles-exercises --count 2 --bottles 3..4 --times 1..6 --seed 77 ПАПКА\n"
        "\n"
        "Задание 1: task-01.txt\n"
        "Бутылки (3): 1 2 3\n"
        "Тип           1  2  3\n"
        "Конвейер 1    3  5  2\n"
        "Конвейер 2    4  1  6\n"
        "Минимальное время: 13 достигается перестановкой 3 1 2\n"
        "Худшее время: 18, например у порядка 2 1 3; лучший порядок быстрее на 5\n"
        "Порядков с лучшим временем: 1, в порядке перебора:\n"
        "  3 1 2\n"
        "Правило Джонсона:\n"
        "Первая группа (время конвейера 1 не больше времени конвейера 2), по возрастанию времени "
        "конвейера 1: тип 3 (2 и 6), тип 1 (3 и 4)\n"
        "Вторая группа (время конвейера 1 больше времени конвейера 2), по убыванию времени "
        "конвейера 2: тип 2 (5 и 1)\n"
        "Порядок правила (бутылки каждого типа подряд): 3 1 2, время 13 - лучшее\n"
        "Первый лучший порядок перебора - это и есть порядок правила\n"
        "\n"
        "Задание 2: task-02.txt\n"
        "Бутылки (4): 1 2 3 3\n"
        "Тип           1  2  3\n"
        "Конвейер 1    1  1  1\n"
        "Конвейер 2    1  1  1\n"
        "Минимальное время: 5 достигается перестановкой 1 2 3 3\n"
        "Худшее время: 5 - такое же, как лучшее: все порядки одинаково быстры\n"
        "Порядков с лучшим временем: 12, первые 10 в порядке перебора:\n"
        "  1 2 3 3\n"
        "  1 3 2 3\n"
        "  1 3 3 2\n"
        "  2 1 3 3\n"
        "  2 3 1 3\n"
        "  2 3 3 1\n"
        "  3 2 1 3\n"
        "  3 2 3 1\n"
        "  3 1 2 3\n"
        "  3 1 3 2\n"
        "Правило Джонсона:\n"
        "Первая группа (время конвейера 1 не больше времени конвейера 2), по возрастанию времени "
        "конвейера 1: тип 1 (1 и 1), тип 2 (1 и 1), тип 3 (1 и 1)\n"
        "Вторая группа (время конвейера 1 больше времени конвейера 2), по убыванию времени "
        "конвейера 2: нет\n"
        "Порядок типов 1, 2 и 3 правило оставляет свободным (у них равное время конвейера 1): они "
        "взяты по возрастанию номера\n"
        "Порядок правила (бутылки каждого типа подряд): 1 2 3 3, время 5 - лучшее\n"
        "Первый лучший порядок перебора - это и есть порядок правила\n");
}

TEST(Answers, TextNamesTheRule) {
    const std::string unique = AnswersText(KnownSet(TBestRule::UniqueBest));
    // The line breaks on both sides make this match a whole line and not a part of one.
    EXPECT_NE(unique.find("\nУ каждого задания один лучший порядок\n"), std::string::npos);
    EXPECT_NE(unique.find(" --unique-best --seed 77 ПАПКА\n"), std::string::npos);
    const std::string ties = AnswersText(KnownSet(TBestRule::Ties));
    EXPECT_NE(ties.find("\nУ каждого задания не меньше двух лучших порядков\n"), std::string::npos);
}

TEST(Answers, JsonHasTheKeysMembers) {
    const std::string text = AnswersJson(KnownSet());
    // The ordered type keeps the members as they were written; plain json would sort them by name
    // and hide a change of order.
    const auto json = nlohmann::ordered_json::parse(text);
    // dump() writes without blanks, so the layout of the text is not compared. The number of best
    // orders is a string, and the examples stop at ten.
    EXPECT_EQ(
        json.dump(),
        R"({"seed":77,"tasks":[)"
        R"({"file":"task-01.txt","best_time":13,"best_order":[3,1,2],"johnson_order":[3,1,2],)"
        R"("optimal_orders":"1","optimal_examples":[[3,1,2]],"worst_time":18},)"
        R"({"file":"task-02.txt","best_time":5,"best_order":[1,2,3,3],)"
        R"("johnson_order":[1,2,3,3],"optimal_orders":"12","optimal_examples":[[1,2,3,3],)"
        R"([1,3,2,3],[1,3,3,2],[2,1,3,3],[2,3,1,3],[2,3,3,1],[3,2,1,3],[3,2,3,1],[3,1,2,3],)"
        R"([3,1,3,2]],"worst_time":5}]})");
    // Parsing drops the blanks around the value, so the final line break is checked on the text
    // itself.
    EXPECT_EQ(text.back(), '\n');
}

// The seed is a number past 32 bits too, exactly as given.
TEST(Answers, JsonKeepsTheWholeSeed) {
    TExerciseSet set = KnownSet();
    // The largest 64-bit unsigned value: on its way through a signed integer or a double it would
    // come back changed.
    set.request.seed = 18446744073709551615U;
    EXPECT_EQ(nlohmann::json::parse(AnswersJson(set))["seed"].get<std::uint64_t>(),
              18446744073709551615U);
}

TEST(Answers, TaskFilesSortInTheSetsOrder) {
    // The number is padded to the width of the set's size, with two digits at least, so 7 is 07 in
    // a set of 30 and 007 in a set of 100. Without the zeros, 10 would sort before 7.
    EXPECT_EQ(TaskFileName(1, 1), "task-01.txt");
    EXPECT_EQ(TaskFileName(7, 30), "task-07.txt");
    EXPECT_EQ(TaskFileName(99, 99), "task-99.txt");
    EXPECT_EQ(TaskFileName(7, 100), "task-007.txt");
    EXPECT_EQ(TaskFileName(999, 999), "task-999.txt");
}

} // namespace

} // namespace bottles
