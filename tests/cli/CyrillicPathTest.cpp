// bottles-solve run as its own program on task files with Cyrillic folder and file names, in the
// plain C locale: the name goes from the command line to the file system byte for byte, and
// messages quote it unchanged.
#include "TempTaskFile.h"
#include "TestName.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// An in-memory file for the program's output.
class OutputFile {
public:
    OutputFile() : fd_(::memfd_create("bottles-solve-output", 0)) {}
    ~OutputFile() { ::close(fd_); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    [[nodiscard]] int Fd() const { return fd_; }
    [[nodiscard]] std::string Text() const {
        std::string text;
        char block[4096];
        ssize_t count = 0;
        while ((count = ::pread(fd_, block, sizeof block, static_cast<off_t>(text.size()))) > 0) {
            text.append(block, static_cast<std::size_t>(count));
        }
        return text;
    }

private:
    int fd_;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs bottles-solve on fileName with the environment of the test, but LC_ALL=C.
RunResult RunProgram(const std::string& fileName) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("LC_ALL=")) {
            environment.emplace_back(*entry);
        }
    }
    environment.emplace_back("LC_ALL=C");
    std::vector<char*> environmentPointers;
    environmentPointers.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        environmentPointers.push_back(entry.data());
    }
    environmentPointers.push_back(nullptr);

    std::string program = BOTTLES_SOLVE;
    std::string argument = fileName;
    char* arguments[] = {program.data(), argument.data(), nullptr};

    OutputFile out;
    OutputFile err;
    posix_spawn_file_actions_t actions{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out.Fd(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err.Fd(), STDERR_FILENO);
    pid_t child = 0;
    const int spawnError = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments,
                                         environmentPointers.data());
    ::posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawnError != 0) {
        ADD_FAILURE() << "cannot start " << program << ": error " << spawnError;
        return result;
    }
    int waitStatus = 0;
    ::waitpid(child, &waitStatus, 0);
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    result.out = out.Text();
    result.err = err.Text();
    return result;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PathCase {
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

    const RunResult run = RunProgram(task.string());
    EXPECT_EQ(run.status, testCase.status);
    EXPECT_EQ(run.out, testCase.out);
    const std::string expectedErr = testCase.message.empty() ? ""
                                                             : "bottles-solve: " + task.string() +
                                                                   ": " + testCase.message + "\n";
    EXPECT_EQ(run.err, expectedErr);
}

const PathCase pathCases[] = {
    {"the example under a Cyrillic folder and file name is solved", "Задачи", "пример №1.txt", true,
     0, ReadWholeFile(EXAMPLE_OUTPUT), ""},
    {"a missing file in a Cyrillic folder is named in the message", "Задачи", "нет такого.txt",
     false, 2, "", "File not found"},
    {"a Cyrillic folder given as the task file is denied", "Папка", "", false, 2, "",
     "File access denied"},
};

INSTANTIATE_TEST_SUITE_P(Names, CyrillicPath, ::testing::ValuesIn(pathCases), RuleName());

} // namespace
