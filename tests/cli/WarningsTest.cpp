// The warnings for the format's traps and for wrapped sums: each a row with the file's bytes.
// Standard output and the exit status are what they would be without them; the warning lines
// come on standard error, and in the JSON "warnings" list by code.
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

// Builds the bottle line of a long task: Ones(3) gives "1 1 1", and a count of 0 gives an empty
// string. The last 1 has no blank after it, which matters because a blank before the line end
// carries the bottle line on into the next one.
std::string Ones(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        line += i == 0 ? "1" : " 1";
    }
    return line;
}

// What stands on standard error before a line about the task file (its path follows).
constexpr std::string_view Warning = "предупреждение: ";

// One row is one task file and what the command line must say about it. errLines may be longer
// than codes: an error that ends the run, such as a missing time table, is a line on standard
// error but has no code among the JSON warnings.
struct WarningCase {
    const char* name;
    const char* rule;
    // Written with explicit \r and \n, since the line ends themselves decide how the task is read.
    std::string bytes;
    std::vector<std::string> options; // before the task file
    // In these rows 0 goes with a solved task or an empty bottle list, 1 with a file that has no
    // time table, and 2 with an invalid number.
    int status;
    std::string out;
    std::vector<std::string> errLines; // each after "bottles-solve: <path>: "
    std::vector<std::string> codes;    // of the JSON warnings
};

void PrintTo(const WarningCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class WarningsTest : public ::testing::TestWithParam<WarningCase> {};

// Runs the same file twice, plain and with --json. The plain run must match the row's output and
// standard error exactly; the JSON run is then held against the same status, the row's codes and
// the lines expected of the plain run, so the two forms of the report cannot drift apart.
TEST_P(WarningsTest, SaysWhatHappened) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    std::vector<std::string> arguments = testCase.options;
    arguments.push_back(file.Path());
    const SolveRun run = RunSolveCommandLine(arguments);
    EXPECT_EQ(run.status, testCase.status);
    EXPECT_EQ(run.out, testCase.out);
    // Compared as one string, so a missing, extra or reordered line fails the row just as a wrong
    // word does, and a row without errLines demands an empty standard error.
    std::string err;
    for (const std::string& line : testCase.errLines) {
        err += "bottles-solve: " + file.Path() + ": " + line + "\n";
    }
    EXPECT_EQ(run.err, err);

    arguments.insert(arguments.begin(), "--json");
    const SolveRun json = RunSolveCommandLine(arguments);
    EXPECT_EQ(json.status, testCase.status);
    // The output must be valid JSON even for rows with status 1 or 2: parse throws on anything
    // else, and at throws if there is no "warnings" key, which GoogleTest reports as a failure.
    const auto report = nlohmann::json::parse(json.out);
    std::vector<std::string> codes;
    for (const auto& warning : report.at("warnings")) {
        codes.push_back(warning.at("code"));
        // The leading colon and the closing line feed make the search match from the end of the
        // path to the end of the line, so a message that is only part of a longer one does not
        // pass. The JSON message comes without the word that Warning adds here.
        const std::string line =
            ": " + std::string(Warning) + warning.at("message").get<std::string>() + "\n";
        EXPECT_NE(json.err.find(line), std::string::npos) << "on standard error as well";
        // err still holds the text expected of the plain run, so this ties the JSON message to the
        // line shown without the option.
        EXPECT_NE(err.find(line), std::string::npos) << "the same as without --json";
    }
    // Order and number count as well, so a row without codes demands an empty list.
    EXPECT_EQ(codes, testCase.codes);
}

// In "1 2 3\n3 5 2\n4 1 6\n" no CR ends the bottle line, so all nine numbers are taken for bottles
// and nothing is left for the time table.
const std::string lineFeedWarning =
    "предупреждение: строка бутылок кончается переводом строки LF без возврата каретки CR, а "
    "строку кончает только CR, поэтому числа следующих строк прочитаны как бутылки; видимо, "
    "файл сохранён с концами строк Linux: сохраните его с концами строк CR LF (например, "
    "unix2dos)";
// The values stand in the order they were read, after their total: from 1 2 3 3 5 2 4 1 6 the
// reader drops 5, 4 and 6.
const std::string skippedFiveFourSix =
    "предупреждение: в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 3: 5, 4, "
    "6; бутылок других типов не бывает: видимо, это опечатки, исправьте их";
const std::string skippedFive =
    "предупреждение: в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 1: 5; "
    "бутылок других типов не бывает: видимо, это опечатки, исправьте их";

// The warning for a table of only so many times.
std::string MissingTimes(int timesRead) {
    // timesRead is how many of the six times the file did supply: with 3 5 2 and 4 1 it is 5, and
    // only the sixth is taken as 0.
    return "предупреждение: в таблице не хватает времён: в файле их " + std::to_string(timesRead) +
           " из 6, недостающие прочитаны как 0, потому что файл кончился раньше (его конец или "
           "знак 26, Ctrl-Z); допишите их";
}

// This also follows from other traps: when a split number or surplus bottles take up some of the
// six places, real times are pushed past the sixth and stay unread.
const std::string numbersAfterTimes =
    "предупреждение: после таблицы времён в файле есть ещё числа: они не читаются";

// The warning for a mark 26 with numbers after it on this line.
std::string EndMark(int line) {
    // Lines count from 1, so a mark right after the 4 in the third line gives EndMark(3). A mark
    // with nothing after it brings no warning.
    return "предупреждение: в строке " + std::to_string(line) +
           " стоит знак 26 (Ctrl-Z), а для программы это конец файла: числа за ним не "
           "прочитаны; видимо, знак попал в файл случайно: уберите его";
}

// 2147483647 on conveyor 1 plus 1 on conveyor 2 is 2147483648, one more than a signed 32-bit
// number holds, and wraps to -2147483648. Both numbers are in the text, so it fits wrappedTask
// alone.
const std::string wrappedResult =
    "предупреждение: итог неверен: суммы времён не помещаются в 32 бита и переполнились, "
    "напечатано время -2147483648, а на деле оно 2147483648; уменьшите времена (например, "
    "возьмите единицу времени крупнее)";
const std::string wrappedLog = "предупреждение: у некоторых порядков суммы времён не помещаются "
                               "в 32 бита и переполнились: их время в журнале неверно";
// One bottle of type 1 allows a single order, so the log and the result show the same wrapped
// time.
const std::string wrappedTask = "1\r\n2147483647 0 0\r\n1 0 0\r\n";
const std::string wrappedOut = "Для перестановки 1 время = -2147483648\n"
                               "Минимальное время: -2147483648 достигается перестановкой 1\n";

// Many results show what the reader made of the bytes. 101 ones leave 99 bottles and pass two ones
// on as times, so conveyor 1 gets 1 1 3, conveyor 2 gets 5 2 4, and the best time is 1 + 99 * 5 =
// 496. A 3 padded to 33 characters becomes a 0 and a 3, so the times are 0 3 5 and 2 4 1, and the
// order 1 2 ends at 3 + 4 = 7. In TwoTraps the split-off 0 is the fourth skipped value.
const WarningCase warningCases[] = {
    {"CrLfNone",
     "a file with CR LF line ends has none",
     "1 2 3\r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 13 достигается перестановкой 3 1 2\n",
     {},
     {}},
    {"LineFeedsAlone",
     "line feeds alone leave the file without a time table",
     "1 2 3\n3 5 2\n4 1 6\n",
     {},
     1,
     "",
     {lineFeedWarning, skippedFiveFourSix,
      "файл кончается после списка бутылок: нет таблицы времён"},
     {"line-feed-line-ends", "skipped-values"}},
    {"ByteOrderMark",
     "a byte-order mark makes the first number invalid",
     "\xEF\xBB\xBF"
     "1 2 3\r\n3 5 2\r\n4 1 6\r\n",
     {},
     2,
     "",
     {"предупреждение: файл начинается с метки порядка байтов UTF-8 (EF BB BF), и программа "
      "читает её как часть первого числа; сохраните файл без метки (UTF-8 без BOM или ASCII)",
      "строка 1, слово «\xEF\xBB\xBF"
      "1»: Invalid numeric input"},
     {"byte-order-mark"}},
    {"BlankEndsBottleLine",
     "a blank at the end of the bottle line carries it on",
     "1 2 3 \r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 18 достигается перестановкой 1 2 3 3 2\n",
     {"предупреждение: после последнего числа строки бутылок стоит пробел (или другой невидимый "
      "знак), и строка на этом не кончилась: бутылки взяты и из следующей строки, а времена - из "
      "тех, что за ней; видимо, пробел лишний: уберите его",
      skippedFive, MissingTimes(3)},
     {"bottle-line-ran-on", "skipped-values", "missing-times"}},
    {"MoreThan99Bottles",
     "more than 99 bottles feed the times and push the last ones out",
     Ones(101) + "\r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 496 достигается перестановкой " + Ones(99) + "\n",
     {"предупреждение: в строке бутылок больше 99 бутылок: программа хранит 99, а следующие "
      "числа этой строки прочитаны как времена; разбейте задание на части не длиннее 99 бутылок",
      numbersAfterTimes},
     {"more-than-99-bottles", "numbers-after-times"}},
    {"LongTokenSplit",
     "a token longer than 32 characters is split",
     "1 2\r\n000000000000000000000000000000003 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 7 достигается перестановкой 1 2\n",
     {"предупреждение: число длиннее 32 знаков (\"00000000000000000000000000000000...\") "
      "прочитано как два: программа берёт не больше 32 знаков подряд; видимо, в числе лишние "
      "знаки (например, ведущие нули): сократите его",
      numbersAfterTimes},
     {"split-number", "numbers-after-times"}},
    {"WrappedResultAndLog",
     "a wrapped result and log",
     wrappedTask,
     {},
     0,
     wrappedOut,
     {wrappedResult, wrappedLog},
     {"wrapped-result", "wrapped-log"}},
    {"WrappedSchedule",
     "a wrapped schedule",
     wrappedTask,
     {"--schedule"},
     0,
     wrappedOut + "\nРасписание (1 и 2 - номера конвейеров):\n"
                  "Место  Тип  Начало 1     Конец 1    Начало 2      Конец 2  Ожидание 2\n"
                  "    1    1         0  2147483647  2147483647  -2147483648  2147483647\n"
                  "Время завершения: -2147483648\n"
                  "Конвейер 1: занят 2147483647, простаивает -4294967295, загрузка не определена\n"
                  "Конвейер 2: занят 1, простаивает -2147483649, загрузка не определена\n",
     {wrappedResult, wrappedLog,
      "предупреждение: суммы времён в расписании не помещаются в 32 бита и переполнились: "
      "начала и концы в нём неверны"},
     {"wrapped-result", "wrapped-log", "wrapped-schedule"}},
    {"TwoTraps",
     "two traps at once",
     "1 2\n3 5 2\n4 1 6\n000000000000000000000000000000001\n",
     {},
     1,
     "",
     {lineFeedWarning,
      "предупреждение: в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 4: 5, "
      "4, 6, ...; бутылок других типов не бывает: видимо, это опечатки, исправьте их",
      "предупреждение: число длиннее 32 знаков (\"00000000000000000000000000000000...\") "
      "прочитано как два: программа берёт не больше 32 знаков подряд; видимо, в числе лишние "
      "знаки (например, ведущие нули): сократите его",
      "файл кончается после списка бутылок: нет таблицы времён"},
     {"line-feed-line-ends", "skipped-values", "split-number"}},
    {"NothingAfterBottleLine",
     "nothing after the bottle line's end reads six zeros",
     "1 2 3\r\n",
     {"--best"},
     0,
     "Минимальное время: 0 достигается перестановкой 1 2 3\n",
     {MissingTimes(0)},
     {"missing-times"}},
    {"ShortTable",
     "a short table reads its last time as zero",
     "1 2 3\r\n3 5 2\r\n4 1\r\n",
     {"--best"},
     0,
     "Минимальное время: 10 достигается перестановкой 1 2 3\n",
     {MissingTimes(5)},
     {"missing-times"}},
    {"Byte26InsideTable",
     "a byte 26 inside the table ends it",
     "1 2 3\r\n3 5 2\r\n4\x1a 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 10 достигается перестановкой 1 2 3\n",
     {MissingTimes(4), EndMark(3)},
     {"missing-times", "end-of-file-mark"}},
    {"Byte26InBottleLine",
     "a byte 26 inside the bottle line leaves the table unread",
     "1 2\x1a 3\r\n3 5 2\r\n4 1 6\r\n",
     {},
     1,
     "",
     {EndMark(1), "файл кончается после списка бутылок: нет таблицы времён"},
     {"end-of-file-mark"}},
    {"Byte26EndingTheFile",
     "a byte 26 with nothing after it ends the file quietly",
     "1 2 3\r\n3 5 2\r\n4 1 6\r\n\x1a",
     {"--best"},
     0,
     "Минимальное время: 13 достигается перестановкой 3 1 2\n",
     {},
     {}},
    {"NumbersAfterTimes",
     "numbers after the sixth time are not read",
     "1 2 3\r\n3 5 2\r\n4 1 6\r\n7 8\r\n",
     {"--best"},
     0,
     "Минимальное время: 13 достигается перестановкой 3 1 2\n",
     {numbersAfterTimes},
     {"numbers-after-times"}},
    {"HexAboveRange",
     "a hexadecimal time above 7FFFFFFF is read as a negative one",
     "1 2 3\r\n$FFFFFFFF 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 10 достигается перестановкой 1 3 2\n",
     {"предупреждение: шестнадцатеричное число \"$FFFFFFFF\" (4294967295) не помещается в "
      "32-битное целое со знаком и прочитано как -1; если нужно именно -1, запишите его так, "
      "иначе возьмите число от -$80000000 до $7FFFFFFF"},
     {"wrapped-hex-number"}},
    {"NegatedHexBelowRange",
     "a negated hexadecimal number below -80000000 becomes the bottle 1",
     "2 -$FFFFFFFF\r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 9 достигается перестановкой 1 2\n",
     {"предупреждение: шестнадцатеричное число \"-$FFFFFFFF\" (-4294967295) не помещается в "
      "32-битное целое со знаком и прочитано как 1; если нужно именно 1, запишите его так, "
      "иначе возьмите число от -$80000000 до $7FFFFFFF"},
     {"wrapped-hex-number"}},
    {"EmptyFirstLine",
     "an empty first line leaves no bottles",
     "\r\n1 2 3\r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Список бутылок пуст: перестановок нет\n",
     {"предупреждение: файл начинается с пустой строки, поэтому список бутылок пуст, а времена "
      "прочитаны со второй строки и дальше; видимо, пустая строка лишняя: уберите её",
      numbersAfterTimes},
     {"blank-first-line", "numbers-after-times"}},
    {"TypoSkipped",
     "a typo on the bottle line is skipped",
     "1 33 2\r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 9 достигается перестановкой 1 2\n",
     {"предупреждение: в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 1: 33; "
      "бутылок других типов не бывает: видимо, это опечатки, исправьте их"},
     {"skipped-values"}},
    {"FirstThreeSkippedNamed",
     "the first three skipped values are named",
     "0 1 -1 4 $21 2 7 9\r\n3 5 2\r\n4 1 6\r\n",
     {"--best"},
     0,
     "Минимальное время: 9 достигается перестановкой 1 2\n",
     {"предупреждение: в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 6: 0, "
      "-1, 4, ...; бутылок других типов не бывает: видимо, это опечатки, исправьте их"},
     {"skipped-values"}},
};

// GoogleTest does not accept two tests of the same name in a suite, so the names that RowName
// hands it must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Table, WarningsTest, ::testing::ValuesIn(warningCases), RowName());

} // namespace

} // namespace bottles
