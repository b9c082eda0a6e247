// Files a user can pick by mistake or on purpose: a folder, a file they may not read, a huge
// file, a huge first line, non-ASCII names. Each load gives its stated result or a clear error,
// reads in one pass through the reader's small buffer, and keeps what LoadTask promises to keep.
#include "EInOutError.h"
#include "ExpectThrow.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "ULoad.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

using TimesInFileOrder = std::array<int, 6>; // row 1, then row 2

// The task that was loaded before the hostile file.
const TimesInFileOrder timesBefore = {3, 5, 2, 4, 1, 6};
constexpr std::array<int, 4> bottlesBefore = {2, 3, 3, 1};

// Big enough that reading it whole into memory would show in the peak memory, small enough to
// keep the suite quick under the sanitizers. The same reads on 1 GB are measured with
// bottles-solve (see the README's developer notes).
constexpr std::uintmax_t BigFileSize = std::uintmax_t{64} << 20;
// What one load may add to the process's peak memory: buffers and bookkeeping, not the file.
constexpr long MemoryAllowanceKiB = 8L << 10;

TimesInFileOrder TimesOf(const TTask& task) {
    const TTimeTable& times = task.times;
    return {times[1][1], times[1][2], times[1][3], times[2][1], times[2][2], times[2][3]};
}

std::vector<int> SlotsOf(const TTask& task, int count) {
    std::vector<int> slots;
    for (int slot = 1; slot <= count; ++slot) {
        slots.push_back(task.bottles[slot]);
    }
    return slots;
}

// The peak resident memory of the test process so far. ctest runs every case in a process of its
// own, so a case sees only its own peak.
long PeakMemoryKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        task_ = MakeTask(MakeTimes({timesBefore[0], timesBefore[1], timesBefore[2]},
                                   {timesBefore[3], timesBefore[4], timesBefore[5]}),
                         {bottlesBefore.begin(), bottlesBefore.end()});
    }

    // The load must fail with code and its message and leave the earlier task as it was.
    void ExpectFailureKeepingTask(const std::string& fileName, const char* message) {
        EXPECT_THROW_MSG(LoadTask(fileName, task_), EInOutError, message);
        EXPECT_EQ(task_.bottleCount, static_cast<int>(bottlesBefore.size()));
        EXPECT_EQ(SlotsOf(task_, task_.bottleCount),
                  std::vector<int>(bottlesBefore.begin(), bottlesBefore.end()));
        EXPECT_EQ(TimesOf(task_), timesBefore);
    }

    TTask task_;
};

TEST_F(HostileFiles, AFolderIsNoTaskFile) {
    const TempTaskFile file("1 2 3\r\n");
    ExpectFailureKeepingTask(file.Folder().string(), "File access denied");
}

TEST_F(HostileFiles, AFileWithoutReadPermissionIsDenied) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file whatever its permissions say";
    }
    const TempTaskFile file("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    std::filesystem::permissions(file.Path(), std::filesystem::perms::none);
    ExpectFailureKeepingTask(file.Path(), "File access denied");
}

// A valid first line and then a long stretch of bytes that are no numbers.
struct FillCase {
    const char* name;
    const char* rule;
    std::string head;
    char fill;
    bool result;
    std::vector<int> bottles;
    TimesInFileOrder times;
};

void PrintTo(const FillCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class BigFiles : public HostileFiles, public ::testing::WithParamInterface<FillCase> {};

// Makes the file head followed by size bytes of fill: NUL bytes as a hole in a sparse file (no
// disk used), anything else written out in blocks.
void AppendFill(const std::string& path, char fill, std::uintmax_t size) {
    if (fill == '\0') {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + size);
        return;
    }
    const std::string block(std::size_t{1} << 20, fill);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    for (std::uintmax_t written = 0; written < size; written += block.size()) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    if (!out.good()) {
        throw std::runtime_error("cannot write the fill of " + path);
    }
}

TEST_P(BigFiles, ReadInOnePassWithinASmallBuffer) {
    const FillCase& testCase = GetParam();
    const TempTaskFile file(testCase.head);
    AppendFill(file.Path(), testCase.fill, BigFileSize);
    ASSERT_EQ(std::filesystem::file_size(file.Path()), testCase.head.size() + BigFileSize);

    const long memoryBefore = PeakMemoryKiB();
    EXPECT_EQ(LoadTask(file.Path(), task_), testCase.result);
    EXPECT_LT(PeakMemoryKiB() - memoryBefore, MemoryAllowanceKiB);

    EXPECT_EQ(task_.bottleCount, static_cast<int>(testCase.bottles.size()));
    EXPECT_EQ(SlotsOf(task_, task_.bottleCount), testCase.bottles);
    EXPECT_EQ(TimesOf(task_), testCase.times);
}

const FillCase fillCases[] = {
    {"NulsAfterBreak",
     "NUL bytes after the line break read as six zero times",
     "1 2 3\r\n",
     '\0',
     true,
     {1, 2, 3},
     {0, 0, 0, 0, 0, 0}},
    {"BlanksAfterBreak",
     "blanks after the line break read as six zero times",
     "1 2 3\r\n",
     ' ',
     true,
     {1, 2, 3},
     {0, 0, 0, 0, 0, 0}},
    {"NulsWithoutBreak",
     "NUL bytes without a line break are skipped to the end of the bottle line",
     "3 1",
     '\0',
     false,
     {3, 1},
     timesBefore},
};

INSTANTIATE_TEST_SUITE_P(Fills, BigFiles, ::testing::ValuesIn(fillCases), RowName());

// Writes a first line of valueCount values that are no bottle types, in every number form the
// reader knows, block by block so that the file never exists as one string.
void WriteDroppedValues(std::ofstream& out, int valueCount) {
    const std::array<const char*, 10> values = {
        "0", "4", "-1", "-3", "2147483647", "-2147483648", "$FFFFFFFF", "0x10", "X7", "+00004"};
    std::string block;
    for (int i = 0; i < 100'000; ++i) {
        block += values[static_cast<std::size_t>(i) % values.size()];
        block += i % 7 == 0 ? '\t' : ' ';
    }
    for (int written = 0; written < valueCount; written += 100'000) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
}

TEST_F(HostileFiles, TenMillionValuesOutsideOneToThreeAreDropped) {
    constexpr int DroppedValues = 10'000'000;
    const TempTaskFile file("");
    {
        std::ofstream out(file.Path(), std::ios::binary);
        WriteDroppedValues(out, DroppedValues);
        // Bottles after all the dropped values still count: dropped values take no slot.
        out << "2 1\r\n7 8 9\r\n1 2 3\r\n";
        ASSERT_TRUE(out.good());
    }

    const long memoryBefore = PeakMemoryKiB();
    EXPECT_TRUE(LoadTask(file.Path(), task_));
    EXPECT_LT(PeakMemoryKiB() - memoryBefore, MemoryAllowanceKiB);
    EXPECT_EQ(task_.bottleCount, 2);
    EXPECT_EQ(SlotsOf(task_, task_.bottleCount), (std::vector<int>{2, 1}));
    EXPECT_EQ(TimesOf(task_), (TimesInFileOrder{7, 8, 9, 1, 2, 3}));
}

// Names are bytes on Linux: UTF-8 folder and file names reach the file system unchanged.
TEST_F(HostileFiles, CyrillicFolderAndFileNamesOpen) {
    const TempTaskFile root("");
    const std::filesystem::path folder = root.Folder() / "Задачи на завтра";
    std::filesystem::create_directory(folder);
    const std::filesystem::path task = folder / "бутылки №1.txt";
    std::ofstream(task, std::ios::binary) << "3 1 2\r\n4 1 6\r\n3 5 2\r\n";

    EXPECT_TRUE(LoadTask(task.string(), task_));
    EXPECT_EQ(task_.bottleCount, 3);
    EXPECT_EQ(SlotsOf(task_, task_.bottleCount), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(TimesOf(task_), (TimesInFileOrder{4, 1, 6, 3, 5, 2}));
}

TEST_F(HostileFiles, AMissingFileInACyrillicFolderIsNotFound) {
    const TempTaskFile root("");
    const std::filesystem::path folder = root.Folder() / "Задачи";
    std::filesystem::create_directory(folder);
    ExpectFailureKeepingTask((folder / "нет такого.txt").string(), "File not found");
}

} // namespace

} // namespace bottles
