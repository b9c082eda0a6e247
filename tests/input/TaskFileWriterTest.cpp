// The task file writer: the exact bytes of the program's own format, a round trip through the
// real reader over random tasks, and what a failed or refused write leaves behind. Every file is
// written in the test's own temporary folder.
#include "TaskFileWriter.h"

#include "FaultInjection.h"
#include "FileContents.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "ULoad.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace bottles {

namespace {

namespace fs = std::filesystem;

// Checks what TaskFileBytes and SaveTaskFile produce and how SaveTaskFile behaves when it cannot
// write. One table pins the exact bytes, and the round trips save a task and load it again with
// LoadTask, comparing both the task and the format traps the reader notes. The target tests cover
// a symlink, a FIFO and a path on the list of files to keep. The last table makes one system call
// fail per row and then looks at the returned reason, the old file's text and the folder's
// listing. SaveTaskFile returns an empty optional on success and the reason as text on failure.
struct BytesCase {
    const char* name;
    const char* rule;
    TTask task;
    std::string bytes;
};

// gtest finds this overload by the argument's type, so a failing row is shown by its rule and not
// as a dump of the struct's raw bytes.
void PrintTo(const BytesCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class TaskFileBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(TaskFileBytesTest, WritesTheProgramsOwnFormat) {
    EXPECT_EQ(TaskFileBytes(GetParam().task), GetParam().bytes);
}

// Lowering the count after filling four slots leaves types 2 and 2 in slots 3 and 4. The expected
// line "3 1" then shows that the writer stops at bottleCount and does not go by what the slots
// hold.
TTask WithStaleSlots() {
    TTask task = MakeTask(ExampleTimes(), {3, 1, 2, 2});
    task.bottleCount = 2;
    return task;
}

// The bottle line comes first, then one line of times per conveyor, each line ended by \r\n.
// Numbers have one space between them and none after the last, and an empty list still gets its
// line end.
std::vector<BytesCase> BytesCases() {
    return {
        {"Example", "example", MakeTask(ExampleTimes(), {1, 2, 3}), "1 2 3\r\n3 5 2\r\n4 1 6\r\n"},
        {"OneBottle", "one bottle", MakeTask(ExampleTimes(), {2}), "2\r\n3 5 2\r\n4 1 6\r\n"},
        {"ExtremesAndNegatives", "extremes and negatives",
         MakeTask(MakeTimes({AnyTimeMin, AnyTimeMax, 0}, {-1, -40, 7}), {3, 3}),
         "3 3\r\n-2147483648 2147483647 0\r\n-1 -40 7\r\n"},
        {"SlotsAboveTheCount", "slots above the count", WithStaleSlots(),
         "3 1\r\n3 5 2\r\n4 1 6\r\n"},
        {"NoBottles", "no bottles", MakeTask(ExampleTimes(), {}), "\r\n3 5 2\r\n4 1 6\r\n"},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, TaskFileBytesTest, ::testing::ValuesIn(BytesCases()), RowName());

// A random task as the window's editor may make one: 1 to 99 bottles of a random non-empty set
// of types, and times that are often one of the values where a writer goes wrong (the 32-bit
// extremes, 0, -1) and else anything in the 32-bit range.
TTask RandomTask(TRandomTasks& random) {
    std::vector<int> types;
    // A pass may leave out every type, so passes repeat until one type is in. An empty set would
    // give the bottle draw below the range 0 to -1.
    while (types.empty()) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            if (random.Between(0, 1) == 1) {
                types.push_back(type);
            }
        }
    }
    constexpr std::array<std::int32_t, 4> edgeTimes = {AnyTimeMin, AnyTimeMax, 0, -1};
    TTask task;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            // Picks 0 to 3 index edgeTimes and 4 to 7 draw from the whole range, so about half the
            // times are edge values.
            const std::int32_t pick = random.Between(0, 7);
            task.times[conveyor][type] = pick < 4 ? edgeTimes[static_cast<std::size_t>(pick)]
                                                  : random.Between(AnyTimeMin, AnyTimeMax);
        }
    }
    // Bottles are counted from slot 1, so the largest count is one less than BottleSlots and slot
    // 0 stays unused.
    task.bottleCount = random.Between(1, BottleSlots - 1);
    for (int slot = 1; slot <= task.bottleCount; ++slot) {
        // The draw is an index into types, which counts from 0. With types {1, 3} it is 0 or 1 and
        // gives bottle 1 or 3.
        const auto at = random.Between(0, static_cast<std::int32_t>(types.size()) - 1);
        task.bottles[slot] = types[static_cast<std::size_t>(at)];
    }
    return task;
}

TEST(TaskFileRoundTrip, ReadsBackAsTheSavedTaskWithNoTrap) {
    const TempTaskFile folder("");
    const std::string path = (folder.Folder() / "saved.txt").string();
    TRandomTasks random(19);
    // Each round saves to the same path, so from the second on a save replaces the file of the
    // round before, and any leftover of a longer one would show in the reading.
    for (int round = 0; round < 200; ++round) {
        const TTask saved = RandomTask(random);
        // value_or("") turns success into an empty text, so a failed save prints its reason in the
        // test's output.
        ASSERT_EQ(SaveTaskFile(path, saved).value_or(""), "");
        TTask loaded;
        TFormatTraps traps;
        ASSERT_TRUE(LoadTask(path, loaded, traps)) << ReadWholeFile(path);
        ASSERT_EQ(loaded, saved) << ReadWholeFile(path);
        ASSERT_EQ(traps, TFormatTraps{}) << ReadWholeFile(path);
    }
}

// The format has no other way to say "no bottles" than an empty bottle line, which the reader
// takes as such and notes as a blank first line.
TEST(TaskFileRoundTrip, NoBottlesReadBackWithTheBlankFirstLineNoted) {
    const TempTaskFile folder("");
    const std::string path = (folder.Folder() / "saved.txt").string();
    const TTask saved = MakeTask(MakeTimes({AnyTimeMin, 0, 5}, {-1, AnyTimeMax, 2}), {});
    ASSERT_EQ(SaveTaskFile(path, saved).value_or(""), "");

    // Starts with three bottles, so the count of 0 below has to come from the reader and not from
    // a fresh task.
    TTask loaded = MakeTask(ExampleTimes(), {1, 2, 3});
    TFormatTraps traps;
    EXPECT_TRUE(LoadTask(path, loaded, traps));
    EXPECT_EQ(loaded.bottleCount, 0);
    EXPECT_EQ(loaded.times, saved.times);
    TFormatTraps blankFirstLine;
    blankFirstLine.blankFirstLine = true;
    EXPECT_EQ(traps, blankFirstLine);
}

TEST(SaveTaskFileTargets, FollowsASymlinkAndKeepsTheMode) {
    const TempTaskFile old("old");
    const fs::path link = old.Folder() / "link.txt";
    fs::create_symlink(old.Path(), link);
    // Mode 0640 is neither the 0644 a new file gets under the common umask nor the 0600 usual for
    // temporary files, so a replacement that did not copy the mode would be noticed.
    fs::permissions(old.Path(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3});

    EXPECT_EQ(SaveTaskFile(link.string(), task).value_or(""), "");

    // Renaming a new file onto the link's own path would put a plain file in the link's place and
    // leave the old target unchanged. This check and the next rule out both.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(old.Path()), "1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    EXPECT_EQ(fs::status(old.Path()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(SaveTaskFileTargets, RefusesAFifoAndLeavesItAsItWas) {
    const TempTaskFile folder("");
    const fs::path fifo = folder.Folder() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // Opening a FIFO for writing normally blocks until a reader comes, and this one has none, so
    // the refusal has to come without such an open.
    EXPECT_EQ(SaveTaskFile(fifo.string(), MakeTask(ExampleTimes(), {1})),
              "это канал (FIFO), а не файл");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(SaveTaskFileTargets, RefusesATaskFileItIsToldToKeep) {
    const TempTaskFile task("1\r\n1 1 1\r\n1 1 1\r\n");

    // The third argument lists the paths that must not be replaced. Here it holds the target
    // itself, so the save is refused although the file could be written.
    EXPECT_EQ(SaveTaskFile(task.Path(), MakeTask(ExampleTimes(), {2}), {task.Path()}),
              "это файл задания, он не заменяется");
    EXPECT_EQ(ReadWholeFile(task.Path()), "1\r\n1 1 1\r\n1 1 1\r\n");
}

struct SaveFaultCase {
    TFault fault;
    std::string reason;
};

void PrintTo(const SaveFaultCase& testCase, std::ostream* out) {
    *out << testCase.fault.rule;
}

class SaveTaskFileFaults : public ::testing::TestWithParam<SaveFaultCase> {};

// A failed save leaves the old file whole and nothing else in its folder.
TEST_P(SaveTaskFileFaults, KeepTheOldFile) {
    const SaveFaultCase& testCase = GetParam();
    const TempTaskFile old("old");
    std::optional<std::string> failure;
    // Declared outside the block because the injector is gone by the time the count is checked.
    // The block ends the fault before the test reads the file and lists the folder.
    int injected = 0;
    {
        TFaultInjector injector(testCase.fault);
        failure = SaveTaskFile(old.Path(), MakeTask(ExampleTimes(), {1, 2, 3}));
        injected = injector.Injected();
    }

    // Shows that the save really reached the failing call, so the reason checked next comes from
    // the injected error.
    EXPECT_GE(injected, 1) << "the fault was met";
    EXPECT_EQ(failure.value_or(""), testCase.reason);
    EXPECT_EQ(ReadWholeFile(old.Path()), "old");
    std::vector<std::string> names;
    // Lists the whole folder, so a temporary file left behind by the failed save would appear as a
    // second name.
    for (const auto& entry : fs::directory_iterator(old.Folder())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"task.txt"});
}

// A reason is the step that failed followed by the system's text for errorNumber, such as "No
// space left on device" for ENOSPC. Write and close share one wording, while fsync, rename and
// open each have their own.
std::vector<SaveFaultCase> SaveFaultCases() {
    return {
        {{.name = "FullDisk", .rule = "full disk", .call = TCall::Write, .errorNumber = ENOSPC},
         "не удалось записать файл: No space left on device"},
        {{.name = "FsyncFails", .rule = "fsync fails", .call = TCall::Fsync, .errorNumber = EIO},
         "не удалось записать файл на диск: Input/output error"},
        {{.name = "CloseFails", .rule = "close fails", .call = TCall::Close, .errorNumber = EIO},
         "не удалось записать файл: Input/output error"},
        {{.name = "RenameFails",
          .rule = "rename fails",
          .call = TCall::RenameAt,
          .errorNumber = EACCES},
         "не удалось заменить файл: Permission denied"},
        {{.name = "ReadOnlyFolder",
          .rule = "read only folder",
          .call = TCall::OpenAt,
          .errorNumber = EROFS},
         "не удалось создать файл: Read-only file system"},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, SaveTaskFileFaults, ::testing::ValuesIn(SaveFaultCases()),
                         FaultRowName());

} // namespace

} // namespace bottles
