#include "ChartReading.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

using namespace chart_reading;

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(GanttFile, ReplacesThePictureAndLeavesNothingElse) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    const auto picture = task.Folder() / "chart.svg";
    std::ofstream(picture) << "old picture";

    const SolveRun run = RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Минимальное время: 13 достигается перестановкой 3 1 2\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FolderEntries(task.Folder()), (std::vector<std::string>{"chart.svg", "task.txt"}));
    const Document document(xmlReadFile(picture.c_str(), nullptr, XML_PARSE_NONET));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(ReadChart(document.get()).lanes.size(), 2U);

    // Without --best the picture shows the full search's best order: the same one.
    const std::string withBest = FileText(picture);
    const auto second = task.Folder() / "full.svg";
    EXPECT_EQ(RunSolveCommandLine({"--gantt=" + second.string(), task.Path()}).status, 0);
    EXPECT_EQ(FileText(second), withBest);
}

TEST(GanttFile, NegativeTimesGiveNoPicture) {
    const TempTaskFile task("1 2\r\n3 -5 2\r\n4 1 6\r\n");
    const auto picture = task.Folder() / "chart.svg";
    std::ofstream(picture) << "old picture";

    const SolveRun run = RunSolveCommandLine({"--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.out.ends_with("достигается перестановкой 2 1\n")) << "the answer still comes";
    EXPECT_EQ(run.err, "bottles-solve: " + picture.string() +
                           ": рисунок не записан: в таблице есть отрицательное время\n");
    EXPECT_EQ(FileText(picture), "old picture");
}

TEST(GanttFile, SumsThatWrapGiveNoPicture) {
    const TempTaskFile task("1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n");
    const auto picture = task.Folder() / "chart.svg";
    const SolveRun run = RunSolveCommandLine({"--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.ends_with("bottles-solve: " + picture.string() +
                                  ": рисунок не записан: суммы времён некоторых порядков больше "
                                  "2147483647 и переполняются\n"))
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST(GanttFile, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    // A folder in the picture's place cannot be replaced by a file.
    const auto folderInTheWay = task.Folder() / "chart.svg";
    std::filesystem::create_directory(folderInTheWay);
    const auto missingFolder = task.Folder() / "missing" / "chart.svg";

    for (const auto& picture : {folderInTheWay, missingFolder}) {
        SCOPED_TRACE(picture.string());
        const SolveRun run =
            RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(
            run.err.starts_with("bottles-solve: " + picture.string() + ": рисунок не записан: "))
            << run.err;
        EXPECT_EQ(FolderEntries(task.Folder()),
                  (std::vector<std::string>{"chart.svg", "task.txt"}));
        EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
    }
}

namespace fs = std::filesystem;

const std::string exampleTask = "1 2 3\r\n3 5 2\r\n4 1 6\r\n";

struct PictureCase {
    const char* rule;
    // Makes what lies at the picture's path in the task's folder and returns that path.
    std::function<fs::path(const TempTaskFile&)> setUp;
    std::string reason; // after "рисунок не записан: ", or empty when the picture is written
    std::function<void(const TempTaskFile&)> check;
    bool needsRoot = false;
};

void PrintTo(const PictureCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class PictureTargetTest : public ::testing::TestWithParam<PictureCase> {};

// What --gantt does with what it finds at the path: the message names the picture's file and
// the run exits 3, or the picture is written where it should be. Everything lies in the test's
// own folder; the device node is a private one made there (only root may).
TEST_P(PictureTargetTest, NamesTheFileAndLeavesWhatItMustNotReplace) {
    const auto& testCase = GetParam();
    if (testCase.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root may make a device node";
    }
    const TempTaskFile task(exampleTask);
    const fs::path picture = testCase.setUp(task);
    const SolveRun run = RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.out, "Минимальное время: 13 достигается перестановкой 3 1 2\n")
        << "the answer comes all the same";
    if (testCase.reason.empty()) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, "bottles-solve: " + picture.string() +
                               ": рисунок не записан: " + testCase.reason + "\n");
    }
    EXPECT_EQ(FileText(task.Path()), exampleTask) << "the task file is never touched";
    testCase.check(task);
}

bool IsPicture(const fs::path& path) {
    return FileText(path).starts_with("<?xml");
}

const PictureCase pictureCases[] = {
    {"a link is followed and stays a link",
     [](const TempTaskFile& task) {
         std::ofstream(task.Folder() / "target.svg") << "old picture";
         fs::create_symlink("target.svg", task.Folder() / "link.svg");
         return task.Folder() / "link.svg";
     },
     "",
     [](const TempTaskFile& task) {
         EXPECT_TRUE(fs::is_symlink(task.Folder() / "link.svg"));
         EXPECT_TRUE(IsPicture(task.Folder() / "target.svg"));
     }},
    {"a private file stays private",
     [](const TempTaskFile& task) {
         std::ofstream(task.Folder() / "chart.svg") << "old picture";
         fs::permissions(task.Folder() / "chart.svg",
                         fs::perms::owner_read | fs::perms::owner_write);
         return task.Folder() / "chart.svg";
     },
     "",
     [](const TempTaskFile& task) {
         EXPECT_TRUE(IsPicture(task.Folder() / "chart.svg"));
         EXPECT_EQ(fs::status(task.Folder() / "chart.svg").permissions(),
                   fs::perms::owner_read | fs::perms::owner_write);
     }},
    {"a name of 250 characters works",
     [](const TempTaskFile& task) { return task.Folder() / (std::string(246, 'n') + ".svg"); }, "",
     [](const TempTaskFile& task) {
         EXPECT_TRUE(IsPicture(task.Folder() / (std::string(246, 'n') + ".svg")));
     }},
    {"a folder",
     [](const TempTaskFile& task) {
         fs::create_directory(task.Folder() / "chart.svg");
         return task.Folder() / "chart.svg";
     },
     "это папка, а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_directory(task.Folder() / "chart.svg")); }},
    {"a FIFO",
     [](const TempTaskFile& task) {
         ::mkfifo((task.Folder() / "pipe").c_str(), 0600);
         return task.Folder() / "pipe";
     },
     "это канал (FIFO), а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_fifo(task.Folder() / "pipe")); }},
    {"a socket",
     [](const TempTaskFile& task) {
         const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string name = (task.Folder() / "socket").string();
         name.copy(address.sun_path, sizeof address.sun_path - 1);
         ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         ::close(listener);
         return task.Folder() / "socket";
     },
     "это сокет, а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_socket(task.Folder() / "socket")); }},
    {"a device",
     [](const TempTaskFile& task) {
         // The numbers of the null device, under a name of the test's own.
         ::mknod((task.Folder() / "device").c_str(), S_IFCHR | 0600, ::makedev(1, 3));
         return task.Folder() / "device";
     },
     "это устройство, а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_character_file(task.Folder() / "device")); },
     true},
    {"the task file itself", [](const TempTaskFile& task) { return fs::path(task.Path()); },
     "это файл задания, он не заменяется", [](const TempTaskFile& /*task*/) {}},
    {"a link to the task file",
     [](const TempTaskFile& task) {
         fs::create_symlink("task.txt", task.Folder() / "link.svg");
         return task.Folder() / "link.svg";
     },
     "это файл задания, он не заменяется",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_symlink(task.Folder() / "link.svg")); }},
    {"a hard link to the task file",
     [](const TempTaskFile& task) {
         fs::create_hard_link(task.Path(), task.Folder() / "chart.svg");
         return task.Folder() / "chart.svg";
     },
     "это файл задания, он не заменяется",
     [](const TempTaskFile& task) { EXPECT_EQ(fs::hard_link_count(task.Path()), 2U); }},
};

INSTANTIATE_TEST_SUITE_P(Table, PictureTargetTest, ::testing::ValuesIn(pictureCases), RuleName());

} // namespace

} // namespace bottles
