#include "ChartReading.h"
#include "SolveRun.h"
#include "TempTaskFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

} // namespace
