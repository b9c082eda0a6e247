// bottles-solve run as its own program on task files with Cyrillic folder and file names, in the
// plain C locale: the name goes from the command line to the file system byte for byte, and
// messages quote it unchanged.
#include "FileContents.h"
#include "ProgramRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

struct PathCase {
    const char* name;
    const char* rule;
    const char* folder;   // made under a fresh temporary folder
    const char* fileName; // inside folder; the example task is copied there unless empty
    bool copyExample;
    int status;
    std::string out;
    std::string message; // what follows "bottles-solve: <name>: " on standard error, if any
};

void PrintTo(const PathCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class CyrillicPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(CyrillicPath, OpensTheNamedFile) {
    const PathCase& testCase = GetParam();
    const TempTaskFile root("");
    const std::filesystem::path folder = root.Folder() / testCase.folder;
    std::filesystem::create_directory(folder);
    const std::filesystem::path task = folder / testCase.fileName;
    if (testCase.copyExample) {
        std::filesystem::copy_file(std::string(EXAMPLES_DIR) + "/example.txt", task);
    }

    const ProgramResult run = RunProgram({task.string()});
    EXPECT_EQ(run.status, testCase.status);
    EXPECT_EQ(run.out, testCase.out);
    const std::string expectedErr = testCase.message.empty() ? ""
                                                             : "bottles-solve: " + task.string() +
                                                                   ": " + testCase.message + "\n";
    EXPECT_EQ(run.err, expectedErr);
}

const PathCase pathCases[] = {
    {"ExampleSolved", "the example under a Cyrillic folder and file name is solved", "Задачи",
     "пример №1.txt", true, 0, ReadWholeFile(EXAMPLE_OUTPUT), ""},
    {"MissingFileNamed", "a missing file in a Cyrillic folder is named in the message", "Задачи",
     "нет такого.txt", false, 2, "", "File not found"},
    {"FolderDenied", "a Cyrillic folder given as the task file is denied", "Папка", "", false, 2,
     "", "File access denied"},
};

INSTANTIATE_TEST_SUITE_P(Names, CyrillicPath, ::testing::ValuesIn(pathCases), RowName());

} // namespace

} // namespace bottles
