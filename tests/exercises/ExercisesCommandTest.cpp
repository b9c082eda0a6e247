/*
 * Runs the bottles-exercises command line inside the test process through RunExercisesCommandLine
 * and checks its exit status, both output texts and the files left on disk. Tests that touch the
 * disk work in a TempFolder of their own. Usage errors, blocked paths and sets that cannot be made
 * must leave no new files behind. Successful runs are compared with MakeExerciseSet for the same
 * request, or with another run of the same seed, so repeatable drawing is what these tests rest
 * on.
 */
#include "ExercisesCommand.h"

#include "ExerciseSet.h"
#include "ExercisesRun.h"
#include "FileContents.h"
#include "FormatTraps.h"
#include "SetFiles.h"
#include "SetWriter.h"
#include "TestName.h"
#include "ULoad.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it when the test is done.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place and creates the folder, so the pattern
        // has to be a writable string. The unique name keeps tests running at the same time apart.
        std::string pattern = (fs::temp_directory_path() / "bottles-exercises-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports failure without a filesystem exception; one leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would delete the same folder when it is destroyed, while the original may still be
    // using it. Deleting the copy operations also leaves the class without implicit moves.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Only joins the path and creates nothing, so a test can check afterwards whether the command
    // made the folder.
    [[nodiscard]] std::string Path(const std::string& name) const {
        return (path_ / name).string();
    }

private:
    fs::path path_;
};

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    // The iterator gives entries in no set order and does not go into subfolders. The map sorts
    // them by name, so two folders can be compared with ==.
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    }
    return files;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command under test looks at it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The frame around each usage error: the program's name, the message and a closing line that
// points to --help. Messages about files or a set that cannot be made have no such last line, so
// those tests build their text themselves.
std::string UsageMessage(const std::string& message) {
    return "bottles-exercises: " + message + "\nСправка: bottles-exercises --help\n";
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments; // the set's folder follows, unless a row says
    std::string message;
    // True in two rows. NoFolder tests the missing folder itself; in CountWithoutValue an appended
    // folder would follow the trailing --count and be taken as its value.
    bool noFolder = false;
};

void PrintTo(const UsageCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// A wrong command line says which option and why, exits with 64 and writes nothing, not even
// the folder.
TEST_P(UsageErrorTest, SaysWhatIsWrongAndWritesNothing) {
    const UsageCase& testCase = GetParam();
    const TempFolder temp;
    const std::string folder = temp.Path("set");
    std::vector<std::string> arguments = testCase.arguments;
    if (!testCase.noFolder) {
        // The folder goes last, after the options, so the row's own arguments keep their order.
        arguments.push_back(folder);
    }
    const ExercisesRun run = RunExercisesCommandLine(arguments);
    EXPECT_EQ(run.status, ExercisesExit::Usage);
    EXPECT_EQ(run.err, UsageMessage(testCase.message));
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(folder));
}

// Must stay above usageCases: globals of one source file are initialised in the order they are
// defined, and the rows read this vector directly or through With.
const std::vector<std::string> shape{"--bottles", "7..9", "--times", "1..9"};

// Puts the shared shape after the row's own arguments: With({"--count", "5"}) gives --count 5
// --bottles 7..9 --times 1..9. A row that tests --bottles or --times spells out its whole line
// instead, so that neither option comes twice.
std::vector<std::string> With(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), shape.begin(), shape.end());
    return arguments;
}

// Expected texts are exact, so a change of wording in the program has to be made here too. Values
// are given both as a separate argument and after an equals sign, and -1..9 must be read as the
// value of --times, not as an option. For the last two rows: two bottles of three types make 9
// lists, and with one possible time that is 9 tasks. Of those, 3 hold a single type and cannot
// tie, nor can a lone bottle, which leaves at most 6.
const UsageCase usageCases[] = {
    {"NoCount", shape, "не задан --count: сколько заданий составить"},
    {"NoBottles",
     {"--count", "5", "--times", "1..9"},
     "не задан --bottles: сколько бутылок в задании"},
    {"NoTimes", {"--count", "5", "--bottles", "7"}, "не задан --times: в каких пределах времена"},
    {"NoFolder", With({"--count", "5"}), "не задана папка для набора", true},
    {"TwoFolders", With({"--count", "5", "other"}), "задайте одну папку для набора"},
    {"CountZero", With({"--count", "0"}),
     "после --count нужно число заданий от 1 до 999, а не «0»"},
    {"CountTooLarge", With({"--count=1000"}),
     "после --count нужно число заданий от 1 до 999, а не «1000»"},
    {"CountNotANumber", With({"--count", "ten"}),
     "после --count нужно число заданий от 1 до 999, а не «ten»"},
    {"CountWithoutValue",
     {"--bottles", "7", "--times", "1..9", "--count"},
     "после --count нужно число заданий от 1 до 999",
     true},
    {"BottlesZero",
     {"--count", "5", "--bottles", "0", "--times", "1..9"},
     "после --bottles нужно число бутылок K или K..L от 1 до 99, а не «0»"},
    {"BottlesTooMany",
     {"--count", "5", "--bottles", "7..100", "--times", "1..9"},
     "после --bottles нужно число бутылок K или K..L от 1 до 99, а не «7..100»"},
    {"BottlesReversed",
     {"--count", "5", "--bottles", "9..7", "--times", "1..9"},
     "в --bottles 9..7 первое число больше второго"},
    {"BottlesNotARange",
     {"--count", "5", "--bottles", "7-9", "--times", "1..9"},
     "после --bottles нужно число бутылок K или K..L от 1 до 99, а не «7-9»"},
    {"TimesNegative",
     {"--count", "5", "--bottles", "7", "--times", "-1..9"},
     "после --times нужны времена LO..HI от 0 до 1000000, а не «-1..9»"},
    {"TimesTooLarge",
     {"--count", "5", "--bottles", "7", "--times=1..1000001"},
     "после --times нужны времена LO..HI от 0 до 1000000, а не «1..1000001»"},
    {"TimesOpenEnded",
     {"--count", "5", "--bottles", "7", "--times", "1.."},
     "после --times нужны времена LO..HI от 0 до 1000000, а не «1..»"},
    {"SeedPast64Bits", With({"--count", "5", "--seed", "18446744073709551616"}),
     "после --seed нужно зерно: целое от 0 до 18446744073709551615, а не "
     "«18446744073709551616»"},
    {"SeedNegative", With({"--count", "5", "--seed", "-1"}),
     "после --seed нужно зерно: целое от 0 до 18446744073709551615, а не «-1»"},
    {"BothRules", With({"--count", "5", "--unique-best", "--ties"}),
     "--unique-best и --ties не сочетаются: первый оставляет задания с одним лучшим порядком, "
     "второй - с несколькими"},
    {"UnknownOption", With({"--count", "5", "--pdf"}), "неизвестный параметр --pdf"},
    // More different tasks than there are: refused before any is drawn.
    {"MoreTasksThanExist",
     {"--count", "50", "--bottles", "2", "--times", "1..1"},
     "--count 50: различных заданий с --bottles 2 и --times 1 только 9"},
    {"MoreTiesThanCanExist",
     {"--count", "7", "--bottles", "1..2", "--times", "3", "--ties"},
     "--count 7: различных заданий с --bottles 1..2, --times 3 и --ties не больше 6 (у списка "
     "из бутылок одного типа один порядок)"},
};

INSTANTIATE_TEST_SUITE_P(Errors, UsageErrorTest, ::testing::ValuesIn(usageCases), RowName{});

TEST(ExercisesCommand, WritesTasksThatReadBackAsDrawn) {
    const TempFolder temp;
    // Neither class nor set exists yet, so the command has to create the parent folder as well.
    const std::string folder = temp.Path("class/set");
    const ExercisesRun run = RunExercisesCommandLine(
        {"--count", "8", "--bottles", "5..7", "--times", "1..9", "--seed", "11", folder});
    ASSERT_EQ(run.status, ExercisesExit::Written) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Набор записан в " + folder +
                           ": task-01.txt … task-08.txt, answers.txt, answers.json\nЗерно: 11\n");

    // The same request made directly, without the command line. Rule Any stands for giving neither
    // --unique-best nor --ties, so this also pins the command's default rule.
    const auto made = MakeExerciseSet(
        {.count = 8, .bottles = {5, 7}, .times = {1, 9}, .rule = TBestRule::Any, .seed = 11});
    const auto& set = std::get<TExerciseSet>(made);
    const auto json = nlohmann::json::parse(ReadWholeFile(folder + "/answers.json"));
    EXPECT_EQ(json["seed"], 11);
    ASSERT_EQ(json["tasks"].size(), 8U);
    // Tasks are numbered from 1 in file names but from 0 in the set and in the JSON array, hence
    // number - 1 below.
    for (int number = 1; number <= 8; ++number) {
        const std::string name = TaskFileName(number, 8);
        const TExercise& exercise = set.exercises[static_cast<std::size_t>(number - 1)];
        TTask task;
        TFormatTraps traps;
        ASSERT_TRUE(LoadTask(SetFilePath(folder, name), task, traps)) << name;
        EXPECT_EQ(task, exercise.task) << name;
        // Loading must leave the traps equal to a default-constructed value: a written file may
        // not set off any of the format checks recorded there.
        EXPECT_EQ(traps, TFormatTraps{}) << name;
        const auto& answer = json["tasks"][static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(answer["file"], name);
        EXPECT_EQ(answer["best_time"], exercise.best.bestTime);
    }
    // Eight tasks plus answers.txt and answers.json; a stray extra file would fail here.
    EXPECT_EQ(FolderFiles(folder).size(), 10U);
}

TEST(ExercisesCommand, SameSeedGivesSameBytes) {
    const TempFolder temp;
    const std::vector<std::string> options{"--count",       "6",       "--bottles",
                                           "4..8",          "--times", "2..7",
                                           "--unique-best", "--seed",  "98765432109876543"};
    std::vector<std::string> first = options;
    first.push_back(temp.Path("first"));
    std::vector<std::string> second = options;
    second.push_back(temp.Path("second"));
    ASSERT_EQ(RunExercisesCommandLine(first).status, ExercisesExit::Written);
    ASSERT_EQ(RunExercisesCommandLine(second).status, ExercisesExit::Written);
    const auto files = FolderFiles(temp.Path("first"));
    // Six tasks and two answer files. Checking the number first keeps the comparison below from
    // passing on two empty folders.
    EXPECT_EQ(files.size(), 8U);
    // The two runs differ only in their folder, so equal bytes also mean that no file mentions
    // where it was written.
    EXPECT_EQ(FolderFiles(temp.Path("second")), files);
}

// Without --seed one is chosen, printed and written into the key: given back, it makes the same
// set.
TEST(ExercisesCommand, ChosenSeedMakesTheSetAgain) {
    const TempFolder temp;
    const ExercisesRun run = RunExercisesCommandLine(
        {"--count", "4", "--bottles", "6", "--times", "1..9", "--ties", temp.Path("chosen")});
    ASSERT_EQ(run.status, ExercisesExit::Written) << run.err;
    const std::size_t at = run.out.find("Зерно: ");
    ASSERT_NE(at, std::string::npos);
    // Both find and size count bytes, so the sum lands right after the label although its Cyrillic
    // letters take two bytes each in UTF-8.
    const std::string seed = run.out.substr(at + std::string("Зерно: ").size());
    ASSERT_EQ(seed.back(), '\n');
    const auto json = nlohmann::json::parse(ReadWholeFile(temp.Path("chosen/answers.json")));
    // stoull stops at the newline, so the text needs no trimming here. The JSON value is read as
    // 64 bits unsigned because a chosen seed may be beyond the range of int.
    EXPECT_EQ(json["seed"].get<std::uint64_t>(), std::stoull(seed));
    // The second run needs the digits alone, so the newline checked above is cut off. All other
    // options must match the first run, since the seed repeats a set only for the same request.
    const ExercisesRun again =
        RunExercisesCommandLine({"--count", "4", "--bottles", "6", "--times", "1..9", "--ties",
                                 "--seed", seed.substr(0, seed.size() - 1), temp.Path("again")});
    ASSERT_EQ(again.status, ExercisesExit::Written) << again.err;
    EXPECT_EQ(FolderFiles(temp.Path("again")), FolderFiles(temp.Path("chosen")));
}

const std::vector<std::string> smallSet{"--count", "3",    "--bottles", "4",
                                        "--times", "1..5", "--seed",    "5"};

// Builds the arguments for three tasks with a fixed seed, which come to five files with the two
// answer files. Its callers rely on that number and on getting the same bytes each time.
std::vector<std::string> SmallSet(const std::string& folder, bool force = false) {
    std::vector<std::string> arguments = smallSet;
    if (force) {
        arguments.emplace_back("--force");
    }
    arguments.push_back(folder);
    return arguments;
}

// A file of the set that is there already is replaced only with --force; without it nothing at
// all is written.
TEST(ExercisesCommand, ExistingFileIsReplacedOnlyWithForce) {
    const TempFolder temp;
    const std::string folder = temp.Path("set");
    fs::create_directory(folder);
    // The second file is the one in the way: a command that checked each file just before writing
    // it would already have left task-01.txt behind.
    WriteFile(folder + "/task-02.txt", "old");
    const ExercisesRun refused = RunExercisesCommandLine(SmallSet(folder));
    EXPECT_EQ(refused.status, ExercisesExit::FilesNotWritten);
    EXPECT_EQ(refused.err, "bottles-exercises: " + folder +
                               "/task-02.txt: файл уже есть, его заменит только --force\n");
    EXPECT_EQ(refused.out, "");
    // Comparing the whole map shows both that the old bytes are untouched and that nothing was
    // added.
    EXPECT_EQ(FolderFiles(folder), (std::map<std::string, std::string>{{"task-02.txt", "old"}}));

    const ExercisesRun forced = RunExercisesCommandLine(SmallSet(folder, true));
    EXPECT_EQ(forced.status, ExercisesExit::Written) << forced.err;
    const auto files = FolderFiles(folder);
    EXPECT_EQ(files.size(), 5U);
    EXPECT_NE(files.at("task-02.txt"), "old");
    // The forced set is compared with one made in an empty folder, so replacing a file must give
    // the same bytes as creating it, with nothing of the old content left.
    const TempFolder fresh;
    ASSERT_EQ(RunExercisesCommandLine(SmallSet(fresh.Path("set"))).status, ExercisesExit::Written);
    EXPECT_EQ(FolderFiles(fresh.Path("set")), files);
}

struct BlockedCase {
    const char* name;
    const char* blocked; // what stands in the way, in the set's folder or as it
    bool force;
    const char* reason;
};

void PrintTo(const BlockedCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class BlockedFolderTest : public ::testing::TestWithParam<BlockedCase> {};

// What would stop the writing half way is found before any file is written.
TEST_P(BlockedFolderTest, WritesNothing) {
    const BlockedCase& testCase = GetParam();
    const TempFolder temp;
    const std::string folder = temp.Path("set");
    // An empty name means that the set's folder path itself is blocked; otherwise the obstacle is
    // an entry inside that folder.
    const std::string blocked =
        std::string(testCase.blocked).empty() ? folder : folder + "/" + testCase.blocked;
    if (blocked == folder) {
        WriteFile(folder, "a file");
    } else {
        // Creates the set's folder and, inside it, a directory with the name of a file the command
        // wants to write.
        fs::create_directories(blocked);
    }
    const ExercisesRun run = RunExercisesCommandLine(SmallSet(folder, testCase.force));
    EXPECT_EQ(run.status, ExercisesExit::FilesNotWritten);
    EXPECT_EQ(run.err, "bottles-exercises: " + blocked + ": " + testCase.reason + "\n");
    // When the folder path is a plain file there is nothing to list, and directory_iterator would
    // throw. In the other rows the single entry counted is the obstacle itself.
    if (blocked != folder) {
        EXPECT_EQ(FolderFiles(folder).size(), 1U);
    }
}

// Without --force a directory in the way gets the same message as an existing file. With --force
// the command has to tell them apart, because it replaces files but not directories. The
// answers.json row shows that the check covers the answer files and not only the tasks.
const BlockedCase blockedCases[] = {
    {"FolderIsAFile", "", false, "это не папка"},
    {"FolderInTheWayOfTheKey", "answers.json", true, "это папка, а не файл"},
    {"FolderInTheWayWithoutForce", "task-01.txt", false,
     "файл уже есть, его заменит только --force"},
};

INSTANTIATE_TEST_SUITE_P(Blocked, BlockedFolderTest, ::testing::ValuesIn(blockedCases), RowName{});

// One or two bottles with the single time 1 give 12 different tasks, so asking for 10 is not
// refused as a usage error. Only 6 of them have one best order, which comes out while the set is
// being made, hence the separate NoSet status.
TEST(ExercisesCommand, SetThatCannotBeMadeWritesNothing) {
    const TempFolder temp;
    const std::string folder = temp.Path("set");
    const ExercisesRun run = RunExercisesCommandLine(
        {"--count", "10", "--bottles", "1..2", "--times", "1", "--unique-best", folder});
    EXPECT_EQ(run.status, ExercisesExit::NoSet);
    EXPECT_EQ(run.err, "bottles-exercises: набор не составлен: заданий с --bottles 1..2, --times "
                       "1 и --unique-best всего 6, а нужно 10\n");
    EXPECT_FALSE(fs::exists(folder));
}

TEST(ExercisesCommand, GivingUpSaysHowFarTheDrawsGot) {
    const TSetRequest request{
        .count = 30, .bottles = {9, 9}, .times = {1, 2}, .rule = TBestRule::Ties, .seed = 1};
    // The shortfall is filled in by hand, so the message is tested without making a hundred
    // thousand draws. It also pins the formatting: 9..9 is shown as 9, and 100000 is grouped by
    // thousands.
    EXPECT_EQ(ShortfallText(request, {.found = 12, .allTried = false, .rejectedDraws = 100'000}),
              "набор не составлен: подходящих заданий нашлось 12 из 30, а ещё 100 000 случайных "
              "повторились или не подошли к --ties; видимо, заданий с --bottles 9, --times 1..2 и "
              "--ties слишком мало: уменьшите --count или расширьте --bottles и --times");
}

TEST(ExercisesCommand, HelpAndVersion) {
    // Help is given although --count, --times and the folder are missing, so --help has to be
    // recognised before the line is checked for completeness. Its text goes to the normal output,
    // not the error text.
    const ExercisesRun help = RunExercisesCommandLine({"--bottles", "7", "--help"});
    EXPECT_EQ(help.status, ExercisesExit::Written);
    EXPECT_EQ(help.out, ExercisesUsageText());
    const ExercisesRun version = RunExercisesCommandLine({"--version"});
    EXPECT_EQ(version.status, ExercisesExit::Written);
    EXPECT_EQ(version.out, std::string("bottles-exercises ") + PROJECT_VERSION + "\n");
}

} // namespace

} // namespace bottles
