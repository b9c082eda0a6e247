/*
 * Checks what bottles-solve prints for --explain, as text and as JSON, by running the whole
 * command line and comparing its output. A table of small tasks covers the text: each row holds
 * the bytes of a task file and the sections expected after the result line, and the test appends
 * them to the output of a run with --best alone. Separate tests then pin the order of the
 * sections, the answer when sums of times overflow, and the JSON fields with their order. The
 * table is built from strings defined above it, and those must stay above it, because objects in
 * one source file are initialised from top to bottom.
 */
#include "ExampleFiles.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The bound of the example task, worked out: conveyor 1 needs 3 + 5 + 2 = 10 and the shortest time
// on conveyor 2 is 1, which gives 11; the shortest time on conveyor 1 is 2 and conveyor 2 needs 4
// + 1 + 6 = 11, which gives 13. The larger of the two is the bound.
const std::string boundLine = "Нижняя граница: 13 - большее из двух: сумма времён конвейера 1 и "
                              "наименьшее время конвейера 2, наименьшее время конвейера 1 и сумма "
                              "времён конвейера 2\n";

// One row of the table. The expected texts carry their own final newlines, while the blank lines
// between sections are added by the test.
struct ExplainCase {
    const char* name;
    const char* rule;
    // Three lines: the bottle types in list order, the conveyor 1 times of types 1 to 3, then
    // their conveyor 2 times. A bottle of type 2 in "3 5 2" over "4 1 6" thus takes 5 and then 1.
    std::string bytes;
    std::string explanation; // after the result line and a blank line
    std::string johnson;     // after the explanation and a blank line, if any
};

// GoogleTest finds this by argument-dependent lookup and prints the rule in failure messages
// instead of a dump of the row's bytes, so it has to live in the same namespace as the type.
void PrintTo(const ExplainCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ExplainTextTest : public ::testing::TestWithParam<ExplainCase> {};

// Taking the first part from a run without --explain means the rows need not repeat the result
// line, and it also proves that --explain leaves that line unchanged.
TEST_P(ExplainTextTest, FollowsTheResult) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    const SolveRun best = RunSolveCommandLine({"--best", file.Path()});
    const SolveRun explained = RunSolveCommandLine({"--best", "--explain", file.Path()});
    EXPECT_EQ(explained.status, 0);
    // The output of the first run already ends its line, so one more newline makes the blank line
    // between sections. The second separator depends on the rule's section being there: without
    // the check, the empty-list row would expect a stray blank line at the end.
    EXPECT_EQ(explained.out, best.out + "\n" + testCase.explanation +
                                 (testCase.johnson.empty() ? "" : "\n" + testCase.johnson));
}

// Two pieces, because the bottles of each group are printed right after its heading. A type with
// equal times on both conveyors belongs to the first group, as type 2 (5 and 5) does in the
// LongMiddleBottle row.
const std::string groupsHead[] = {
    "Правило Джонсона:\n"
    "Первая группа (время конвейера 1 не больше времени конвейера 2), по возрастанию времени "
    "конвейера 1: ",
    "\nВторая группа (время конвейера 1 больше времени конвейера 2), по убыванию времени "
    "конвейера 2: "};

// The rule's section: the two groups and the lines after them.
std::string JohnsonSection(const std::string& first, const std::string& last,
                           const std::string& rest) {
    // A group without bottles has to be passed as "нет", not as an empty string. The newline here
    // ends the last group's list, so rest starts on a line of its own and must bring its own final
    // newline.
    return groupsHead[0] + first + groupsHead[1] + last + "\n" + rest;
}

// The rows differ in how the best time relates to the bound. In LongMiddleBottle the bound is 7 +
// 1 = 8, but the order 1 2 1 leaves conveyor 2 at 2, 11 and 12, so the best is 4 above it.
// TenTiesShown has 6! / (2! 2! 2!) = 90 equal orders, of which ten are listed. In
// FreePairTheOtherWay types 1 and 2 tie on conveyor 1, in TieInLastGroup types 2 and 3 tie on
// conveyor 2; either way the rule's order takes the lower number first. EmptyList names only 5 and
// 7, which leaves no bottles.
const ExplainCase explainCases[] = {
    {"ExampleMeetsConveyor2", "the example meets the bound of conveyor 2",
     "1 2 3\r\n3 5 2\r\n4 1 6\r\n",
     "Пояснение:\n"
     "Критическая бутылка: место 1 (тип 3): до неё темп задаёт конвейер 1, с неё конвейер 2 "
     "работает без перерыва до конца\n" +
         boundLine +
         "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 2 не "
         "простаивает с прихода первой бутылки\n"
         "Худшее время: 18, например у порядка 2 1 3; лучший порядок быстрее на 5\n"
         "Порядков с лучшим временем: 1, в порядке перебора:\n"
         "  3 1 2\n",
     JohnsonSection("тип 3 (2 и 6), тип 1 (3 и 4)", "тип 2 (5 и 1)",
                    "Порядок правила (бутылки каждого типа подряд): 3 1 2, время 13 - лучшее\n"
                    "Первый лучший порядок перебора - это и есть порядок правила\n")},
    {"OneTypeMeetsConveyor1", "one type meets the bound of conveyor 1",
     "2 2 2 2\r\n3 5 2\r\n4 1 6\r\n",
     "Пояснение:\n"
     "Критическая бутылка: место 4 (тип 2): до неё темп задаёт конвейер 1, с неё конвейер 2 "
     "работает без перерыва до конца\n"
     "Нижняя граница: 21 - большее из двух: сумма времён конвейера 1 и наименьшее время "
     "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n"
     "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 1 не "
     "простаивает, а после него остаётся одна бутылка с наименьшим временем конвейера 2\n"
     "Худшее время: 21 - такое же, как лучшее: все порядки одинаково быстры\n"
     "Порядков с лучшим временем: 1, в порядке перебора:\n"
     "  2 2 2 2\n",
     JohnsonSection("нет", "тип 2 (5 и 1)",
                    "Порядок правила (бутылки каждого типа подряд): 2 2 2 2, время 21 - лучшее\n"
                    "Первый лучший порядок перебора - это и есть порядок правила\n")},
    {"LongMiddleBottle", "a long middle bottle keeps the bound out of reach",
     "1 2 1\r\n1 5 0\r\n1 5 0\r\n",
     "Пояснение:\n"
     "Критическая бутылка: место 2 (тип 2): до неё темп задаёт конвейер 1, с неё конвейер 2 "
     "работает без перерыва до конца\n"
     "Нижняя граница: 8 - большее из двух: сумма времён конвейера 1 и наименьшее время "
     "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n"
     "Лучшее время выше границы на 4: её не достигает ни один порядок, а быстрее лучшего нельзя "
     "по правилу Джонсона (сначала бутылки, у которых время конвейера 1 не больше времени "
     "конвейера 2, по возрастанию времени конвейера 1, затем остальные по убыванию времени "
     "конвейера 2: такой порядок не хуже любого другого)\n"
     "Худшее время: 12 - такое же, как лучшее: все порядки одинаково быстры\n"
     "Порядков с лучшим временем: 3, в порядке перебора:\n"
     "  1 2 1\n"
     "  1 1 2\n"
     "  2 1 1\n",
     JohnsonSection(
         "тип 1 (1 и 1), тип 2 (5 и 5)", "нет",
         "Порядок правила (бутылки каждого типа подряд): 1 1 2, время 12 - лучшее\n"
         "Первый лучший порядок перебора другой: 1 2 1, он расходится с правилом с места 2 "
         "(тип 2 вместо 1)\n"
         "Лучшие оба: порядок правила не медленнее любого другого, потому что любой порядок "
         "можно привести к нему, меняя местами соседние бутылки, стоящие не по правилу, и ни "
         "один такой обмен не замедляет, а у порядка перебора то же время 12\n")},
    {"TenTiesShown", "more than ten ties show the first ten", "1 2 3 1 2 3\r\n0 0 0\r\n0 0 0\r\n",
     "Пояснение:\n"
     "Критическая бутылка: место 6 (тип 3): до неё темп задаёт конвейер 1, с неё конвейер 2 "
     "работает без перерыва до конца\n"
     "Нижняя граница: 0 - большее из двух: сумма времён конвейера 1 и наименьшее время "
     "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n"
     "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 1 не "
     "простаивает, а после него остаётся одна бутылка с наименьшим временем конвейера 2\n"
     "Худшее время: 0 - такое же, как лучшее: все порядки одинаково быстры\n"
     "Порядков с лучшим временем: 90, первые 10 в порядке перебора:\n"
     "  1 2 3 1 2 3\n  1 2 3 1 3 2\n  1 2 3 2 1 3\n  1 2 3 2 3 1\n  1 2 3 3 2 1\n"
     "  1 2 3 3 1 2\n  1 2 1 3 2 3\n  1 2 1 3 3 2\n  1 2 1 2 3 3\n  1 2 2 1 3 3\n",
     JohnsonSection(
         "тип 1 (0 и 0), тип 2 (0 и 0), тип 3 (0 и 0)", "нет",
         "Порядок типов 1, 2 и 3 правило оставляет свободным (у них равное время конвейера 1): "
         "они взяты по возрастанию номера\n"
         "Порядок правила (бутылки каждого типа подряд): 1 1 2 2 3 3, время 0 - лучшее\n"
         "Первый лучший порядок перебора другой: 1 2 3 1 2 3, он расходится с правилом с места 2 "
         "(тип 2 вместо 1)\n"
         "Лучшие оба: у обоих время 0, равное нижней границе, а быстрее неё не может быть ни "
         "один порядок\n")},
    {"FreePairTheOtherWay", "the search's first best order turns a free pair round",
     "2 1 3\r\n2 2 5\r\n6 4 1\r\n",
     "Пояснение:\n"
     "Критическая бутылка: место 1 (тип 2): до неё темп задаёт конвейер 1, с неё конвейер 2 "
     "работает без перерыва до конца\n"
     "Нижняя граница: 13 - большее из двух: сумма времён конвейера 1 и наименьшее время "
     "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n"
     "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 2 не "
     "простаивает с прихода первой бутылки\n"
     "Худшее время: 17, например у порядка 3 1 2; лучший порядок быстрее на 4\n"
     "Порядков с лучшим временем: 3, в порядке перебора:\n"
     "  2 1 3\n  1 2 3\n  1 3 2\n",
     JohnsonSection(
         "тип 1 (2 и 6), тип 2 (2 и 4)", "тип 3 (5 и 1)",
         "Порядок типов 1 и 2 правило оставляет свободным (у них равное время конвейера 1): они "
         "взяты по возрастанию номера\n"
         "Порядок правила (бутылки каждого типа подряд): 1 2 3, время 13 - лучшее\n"
         "Первый лучший порядок перебора другой: 2 1 3, он расходится с правилом с места 1 (тип "
         "2 вместо 1)\n"
         "Лучшие оба: порядок перебора тоже следует правилу, он лишь иначе ставит типы, порядок "
         "которых правило оставляет свободным\n")},
    {"TieInLastGroup", "a free pair in the last group ties on conveyor 2",
     "3 2 1\r\n1 5 6\r\n4 2 2\r\n",
     "Пояснение:\n"
     "Критическая бутылка: место 3 (тип 2): до неё темп задаёт конвейер 1, с неё конвейер 2 "
     "работает без перерыва до конца\n"
     "Нижняя граница: 14 - большее из двух: сумма времён конвейера 1 и наименьшее время "
     "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n"
     "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 1 не "
     "простаивает, а после него остаётся одна бутылка с наименьшим временем конвейера 2\n"
     "Худшее время: 17, например у порядка 3 2 1; лучший порядок быстрее на 3\n"
     "Порядков с лучшим временем: 4, в порядке перебора:\n"
     "  3 1 2\n  2 1 3\n  1 2 3\n  1 3 2\n",
     JohnsonSection(
         "тип 1 (1 и 4)", "тип 2 (5 и 2), тип 3 (6 и 2)",
         "Порядок типов 2 и 3 правило оставляет свободным (у них равное время конвейера 2): они "
         "взяты по возрастанию номера\n"
         "Порядок правила (бутылки каждого типа подряд): 1 2 3, время 14 - лучшее\n"
         "Первый лучший порядок перебора другой: 3 1 2, он расходится с правилом с места 1 (тип "
         "3 вместо 1)\n"
         "Лучшие оба: у обоих время 14, равное нижней границе, а быстрее неё не может быть ни "
         "один порядок\n")},
    {"EmptyList", "an empty list has nothing to explain", "5 7\r\n3 5 2\r\n4 1 6\r\n",
     "Пояснения нет: список бутылок пуст\n", ""},
};

// ValuesIn copies the rows, so the table has to be initialised before this line runs.
INSTANTIATE_TEST_SUITE_P(Table, ExplainTextTest, ::testing::ValuesIn(explainCases), RowName());

// Each searched text below spans the joint between two sections. Finding it proves both their
// order and the single blank line between them, without repeating the whole output.
TEST(ExplainOption, WithoutBestTheLogComesFirst) {
    const SolveRun run = RunSolveCommandLine({"--explain", "--schedule", ExampleFile});
    EXPECT_EQ(run.status, 0);
    // The list's own order opens the log. It takes 16: the bottles leave conveyor 1 at 3, 8 and
    // 10, and conveyor 2 at 7, 9 and 10 + 6 = 16.
    EXPECT_TRUE(run.out.starts_with("Для перестановки 1 2 3 время = 16\n"));
    EXPECT_NE(run.out.find("Минимальное время: 13 достигается перестановкой 3 1 2\n\n"
                           "Пояснение:\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("  3 1 2\n\nПравило Джонсона:\n"), std::string::npos)
        << "the rule follows the explanation";
    EXPECT_NE(run.out.find("это и есть порядок правила\n\nРасписание (1 и 2 - номера "
                           "конвейеров):\n"),
              std::string::npos)
        << "the schedule follows the rule";
}

// Two bottles of type 1 need 4000000000 on conveyor 1 alone, more than a signed 32-bit number
// holds. The run still succeeds with status 0; only the explanation is replaced by the reason for
// its absence.
TEST(ExplainOption, SumsThatWrapAreSaidSo) {
    const TempTaskFile file("1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n");
    const SolveRun run = RunSolveCommandLine({"--explain", file.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.ends_with("\n\nПояснения нет: суммы времён некоторых порядков больше "
                                  "2147483647 и переполняются\n"));
    // In JSON the same case keeps the key and sets it to null, so a reader can tell "asked for but
    // not available" from "not asked for".
    const SolveRun json = RunSolveCommandLine({"--explain", "--json", file.Path()});
    const auto report = nlohmann::json::parse(json.out);
    // Must stop the test on failure: indexing a const JSON object with a key it lacks is undefined
    // behaviour.
    ASSERT_TRUE(report.contains("explain"));
    EXPECT_TRUE(report["explain"].is_null());
}

// Compares raw text because parsing would lose what is tested here: nlohmann::json sorts the keys
// of an object, and the order of the fields would be gone. The text also shows that optimal_orders
// is a string while the other figures are numbers, and that warnings closes the object.
TEST(ExplainOption, JsonHasExactlyTheFiguresInTheirOrder) {
    const SolveRun run = RunSolveCommandLine({"--best", "--explain", "--json", ExampleFile});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(R"("result":"Минимальное время: 13 достигается перестановкой 3 1 2",)"
                           R"("explain":{"critical_position":1,"lower_bound":13,)"
                           R"("bound_met":true,"worst_time":18,"worst_order":[2,1,3],)"
                           R"("optimal_orders":"1","optimal_examples":[[3,1,2]],)"
                           R"("johnson":{"first_group":[3,1],"last_group":[2],"free_pairs":[],)"
                           R"("order":[3,1,2],"time":13,"same_as_best_order":true}},)"
                           R"("warnings":[]})"),
              std::string::npos)
        << run.out;
}

// Type 1 occurs twice in the list, yet each group names a type once; the order repeats it. The
// bottles of the order 1 1 2 3 leave conveyor 2 at 8, 14, 18 and 19. The list's own order 2 1 3 1
// also takes 19, so the search's best order can differ from the rule's.
TEST(ExplainOption, JsonNamesTheRulesFreePairs) {
    const TempTaskFile file("2 1 3 1\r\n2 2 5\r\n6 4 1\r\n");
    const SolveRun run = RunSolveCommandLine({"--best", "--explain", "--json", file.Path()});
    // Stops here on failure, since parsing output that is not JSON would throw and hide the
    // status.
    ASSERT_EQ(run.status, 0);
    // ordered_json keeps the fields as they were written, so dump() can be compared with one
    // literal including their order.
    const auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(json["explain"]["johnson"].dump(),
              R"({"first_group":[1,2],"last_group":[3],"free_pairs":[[1,2]],"order":[1,1,2,3],)"
              R"("time":19,"same_as_best_order":false})");
}

// 99 bottles of equal times: every order ties, 99! / (33! 33! 33!) of them, past 64 bits.
TEST(ExplainOption, TiesPastSixtyFourBitsAreADecimalString) {
    // Cycles through types 1, 2, 3, which gives 33 bottles of each.
    std::string line;
    for (int slot = 0; slot < 99; ++slot) {
        line += std::to_string(slot % 3 + 1) + ' ';
    }
    // Turns the space after the last number into the carriage return of the line end; the line
    // feed follows in the file's text below.
    line.back() = '\r';
    const TempTaskFile file(line + "\n3 3 3\r\n3 3 3\r\n");
    const SolveRun run = RunSolveCommandLine({"--best", "--explain", "--json", file.Path()});
    // The auto copy matters: at() returns a reference into the parsed temporary, which is gone
    // after this statement.
    const auto explain = nlohmann::json::parse(run.out).at("explain");
    // 46 digits, while an unsigned 64-bit number has at most 20. As a string the count reaches
    // every JSON reader exactly.
    EXPECT_EQ(explain.at("optimal_orders"), "1425432294246982705017331107505766145041177820");
    // The list of examples stays at ten however many orders tie.
    EXPECT_EQ(explain.at("optimal_examples").size(), 10U);
    // With equal times each order takes 99 * 3 + 3 = 300, which is also the bound.
    EXPECT_EQ(explain.at("bound_met"), true);
}

} // namespace

} // namespace bottles
