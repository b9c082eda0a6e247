// The window's load: regular files only, refused at once otherwise (a private FIFO, device node
// and socket made in the test's own folder), read as LoadTask reads them, with the progress it
// reports and a stop that changes nothing.
#include "EInOutError.h"
#include "ExpectThrow.h"
#include "FaultInjection.h"
#include "SocketNode.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "TextReader.h"
#include "ULoad.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stop_token>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

namespace fs = std::filesystem;

// What the window showed before the load.
TTask TaskBefore() {
    return MakeTask(MakeTimes({7, 7, 7}, {8, 8, 8}), {3, 3, 1});
}

// Traps from an earlier load, which a stopped load must leave as they are.
TFormatTraps TrapsBefore() {
    TFormatTraps traps;
    traps.lineFeedLineEnd = true;
    traps.skippedValues = {5};
    traps.skippedValueCount = 1;
    return traps;
}

// A bottle line longer than many of the reader's buffers (values that are no bottle types),
// then the bottles 1 2 3 and the times.
std::string ManyBuffersTaskFile() {
    std::string bytes;
    for (int value = 0; value < 6000; ++value) {
        bytes += "7 ";
    }
    return bytes + "1 2 3\r\n3 5 2\r\n4 1 6\r\n";
}

struct NoFileCase {
    const char* name;
    const char* rule;
    // Makes what lies at the path in folder and returns the path; empty to skip the case.
    std::function<fs::path(const fs::path& folder)> setUp;
    std::string message;
};

void PrintTo(const NoFileCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class RegularFilesOnly : public ::testing::TestWithParam<NoFileCase> {};

// Each of these would block the window or never end: refused before a read, the task and the
// traps as they were.
TEST_P(RegularFilesOnly, RefuseEverythingElseAtOnce) {
    const NoFileCase& testCase = GetParam();
    const TempTaskFile folder("");
    const fs::path path = testCase.setUp(folder.Folder());
    if (path.empty()) {
        GTEST_SKIP() << "no device node can be made here";
    }
    TTask task = TaskBefore();
    TFormatTraps traps = TrapsBefore();
    int progressCalls = 0;
    const TLoadControl control{.progress = [&](const TLoadProgress&) { ++progressCalls; }};

    EXPECT_THROW_MSG(LoadRegularTaskFile(path.string(), task, traps, control), EInOutError,
                     testCase.message);

    EXPECT_EQ(task, TaskBefore());
    EXPECT_EQ(traps, TrapsBefore());
    EXPECT_EQ(progressCalls, 0);
}

fs::path MakeFifo(const fs::path& folder) {
    EXPECT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    return folder / "pipe";
}

std::vector<NoFileCase> NoFileCases() {
    return {
        {"Fifo", "fifo", MakeFifo, "Это канал (FIFO), а не файл"},
        {"LinkToFifo", "link to fifo",
         [](const fs::path& folder) {
             fs::create_symlink(MakeFifo(folder), folder / "link");
             return folder / "link";
         },
         "Это канал (FIFO), а не файл"},
        {"Device", "device",
         [](const fs::path& folder) {
             // A private node that works as /dev/null does; only root may make one.
             if (::mknod((folder / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                 return fs::path();
             }
             return folder / "device";
         },
         "Это устройство, а не файл"},
        {"Socket", "socket",
         [](const fs::path& folder) { return MakeSocketNode(folder / "socket"); },
         "Это сокет, а не файл"},
        {"Folder", "folder", [](const fs::path& folder) { return folder; }, "Это папка, а не файл"},
        {"Missing", "missing", [](const fs::path& folder) { return folder / "missing.txt"; },
         "File not found"},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, RegularFilesOnly, ::testing::ValuesIn(NoFileCases()), RowName());

TEST(RegularFilesOnlyCode, IsAccessDenied) {
    const TempTaskFile folder("");
    TTask task;
    TFormatTraps traps;
    try {
        LoadRegularTaskFile(MakeFifo(folder.Folder()).string(), task, traps);
        ADD_FAILURE() << "a FIFO loads";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Code(), InOutCode::AccessDenied);
    }
}

TEST(RegularFilesOnlyCode, AnEmptyNameIsAnInvalidFilename) {
    TTask task = TaskBefore();
    TFormatTraps traps;
    EXPECT_THROW_MSG(LoadRegularTaskFile("", task, traps), EInOutError, "Invalid filename");
    EXPECT_EQ(task, TaskBefore());
}

struct SameAsLoadTaskCase {
    const char* name;
    const char* rule;
    std::string bytes;
    TLoadOutcome outcome; // when the load does not fail
    std::string message;  // of the failure; empty for none
};

void PrintTo(const SameAsLoadTaskCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReadsAsLoadTask : public ::testing::TestWithParam<SameAsLoadTaskCase> {};

// The same task and the same traps as LoadTask; a failure keeps the task as it was.
TEST_P(ReadsAsLoadTask, WithTheSameTaskAndTraps) {
    const SameAsLoadTaskCase& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    TTask expected = TaskBefore();
    TFormatTraps expectedTraps;
    std::string expectedMessage;
    bool loaded = false;
    try {
        loaded = LoadTask(file.Path(), expected, expectedTraps);
    } catch (const EInOutError& error) {
        expectedMessage = error.what();
        expected = TaskBefore();
    }
    ASSERT_EQ(expectedMessage, testCase.message);
    if (expectedMessage.empty()) {
        ASSERT_EQ(loaded, testCase.outcome == TLoadOutcome::Loaded);
    }

    TTask task = TaskBefore();
    TFormatTraps traps = TrapsBefore();
    std::string message;
    TLoadOutcome outcome = TLoadOutcome::Stopped;
    try {
        outcome = LoadRegularTaskFile(file.Path(), task, traps);
    } catch (const EInOutError& error) {
        message = error.what();
    }

    EXPECT_EQ(message, testCase.message);
    if (message.empty()) {
        EXPECT_EQ(outcome, testCase.outcome);
    }
    EXPECT_EQ(task, expected);
    EXPECT_EQ(traps, expectedTraps);
}

std::vector<SameAsLoadTaskCase> SameAsLoadTaskCases() {
    return {
        {"Example", "example", "1 2 3\r\n3 5 2\r\n4 1 6\r\n", TLoadOutcome::Loaded, ""},
        {"LineFeeds", "line feeds", "1 2 3\n3 5 2\n4 1 6\n", TLoadOutcome::NoTimeTable, ""},
        {"BlankAfterBottles", "blank after bottles", "1 2 3 \r\n3 5 2\r\n4 1 6\r\n",
         TLoadOutcome::Loaded, ""},
        {"EmptyFile", "empty file", "", TLoadOutcome::NoTimeTable, ""},
        {"LongBottleLine", "long bottle line", ManyBuffersTaskFile(), TLoadOutcome::Loaded, ""},
        {"ByteOrderMark", "byte order mark",
         "\xEF\xBB\xBF"
         "1 2 3\r\n3 5 2\r\n4 1 6\r\n",
         TLoadOutcome::Loaded, "Invalid numeric input"},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, ReadsAsLoadTask, ::testing::ValuesIn(SameAsLoadTaskCases()),
                         RowName());

TEST(LoadProgress, CountsTheBytesReadUpToTheFilesSize) {
    const TempTaskFile file(ManyBuffersTaskFile());
    const std::uint64_t size = ManyBuffersTaskFile().size();
    std::vector<TLoadProgress> seen;
    const TLoadControl control{
        .progress = [&](const TLoadProgress& step) { seen.push_back(step); }};
    TTask task;
    TFormatTraps traps;

    EXPECT_EQ(LoadRegularTaskFile(file.Path(), task, traps, control), TLoadOutcome::Loaded);

    ASSERT_GE(seen.size(), 3U) << "one step per buffer";
    EXPECT_GT(seen.front().bytesRead, 0U);
    EXPECT_EQ(seen.back().bytesRead, size);
    for (std::size_t at = 0; at < seen.size(); ++at) {
        EXPECT_EQ(seen[at].fileSize, size);
        if (at > 0) {
            EXPECT_GT(seen[at].bytesRead, seen[at - 1].bytesRead);
        }
    }
}

struct StopCase {
    const char* name;
    const char* rule;
    std::uint64_t stopAfterBytes; // stop is requested at the first step that has read as many
    bool stopFirst;               // stop is requested before the load starts
    int steps;                    // progress steps the load makes
};

void PrintTo(const StopCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class LoadStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(LoadStop, EndsTheLoadChangingNothing) {
    const StopCase& testCase = GetParam();
    const TempTaskFile file(ManyBuffersTaskFile());
    std::stop_source stop;
    if (testCase.stopFirst) {
        stop.request_stop();
    }
    int steps = 0;
    const TLoadControl control{.progress =
                                   [&](const TLoadProgress& step) {
                                       ++steps;
                                       if (step.bytesRead >= testCase.stopAfterBytes) {
                                           stop.request_stop();
                                       }
                                   },
                               .stop = stop.get_token()};
    TTask task = TaskBefore();
    TFormatTraps traps = TrapsBefore();

    EXPECT_EQ(LoadRegularTaskFile(file.Path(), task, traps, control), TLoadOutcome::Stopped);

    EXPECT_EQ(steps, testCase.steps);
    EXPECT_EQ(task, TaskBefore());
    EXPECT_EQ(traps, TrapsBefore());
}

// The file fills three buffers.
std::vector<StopCase> StopCases() {
    return {
        {"BeforeTheLoad", "before the load", 0, true, 0},
        {"FirstBuffer", "first buffer", 1, false, 1},
        {"SecondBuffer", "second buffer", TTextReader::BufferSize + 1, false, 2},
        {"LastBuffer", "last buffer", ManyBuffersTaskFile().size(), false, 3},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, LoadStop, ::testing::ValuesIn(StopCases()), RowName());

struct LoadFaultCase {
    TFault fault;
    std::string message;
};

void PrintTo(const LoadFaultCase& testCase, std::ostream* out) {
    *out << testCase.fault.rule;
}

class LoadFaults : public ::testing::TestWithParam<LoadFaultCase> {};

// A failed read ends the load with the reader's message and, unlike LoadTask, changes nothing
// in the task, however far it had come.
TEST_P(LoadFaults, KeepTheTask) {
    const LoadFaultCase& testCase = GetParam();
    const TempTaskFile file(ManyBuffersTaskFile());
    TTask task = TaskBefore();
    TFormatTraps traps = TrapsBefore();
    int injected = 0;
    {
        TFaultInjector injector(testCase.fault);
        EXPECT_THROW_MSG(LoadRegularTaskFile(file.Path(), task, traps), EInOutError,
                         testCase.message);
        injected = injector.Injected();
    }
    EXPECT_GE(injected, 1) << "the fault was met";
    EXPECT_EQ(task, TaskBefore());
}

std::vector<LoadFaultCase> LoadFaultCases() {
    return {
        {{.name = "ReadFailsMidway",
          .rule = "read fails midway",
          .call = TCall::Read,
          .errorNumber = EIO,
          .passFirst = 1},
         "I/O error 30"},
        {{.name = "TooManyOpenFiles",
          .rule = "too many open files",
          .call = TCall::Open,
          .errorNumber = EMFILE},
         "Too many open files"},
        {{.name = "NoPermission",
          .rule = "no permission",
          .call = TCall::Open,
          .errorNumber = EACCES},
         "File access denied"},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, LoadFaults, ::testing::ValuesIn(LoadFaultCases()), FaultRowName());

} // namespace

} // namespace bottles
