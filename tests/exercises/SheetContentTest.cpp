#include "SheetContent.h"

#include "AllOrders.h"
#include "AnswersText.h"
#include "ExerciseSet.h"
#include "Report.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace bottles {

namespace {

TExerciseSet FiveTasks() {
    const TSetRequest request{
        .count = 5, .bottles = {3, 6}, .times = {1, 9}, .rule = TBestRule::Any, .seed = 2024};
    return std::get<TExerciseSet>(MakeExerciseSet(request));
}

// The last tick label of a time grid: the text of its last <text class='tick-label'>.
std::string LastTickLabel(const std::string& svg) {
    const std::string label = "<text class='tick-label'";
    const std::size_t at = svg.rfind(label);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = svg.find('>', at) + 1;
    return svg.substr(start, svg.find('<', start) - start);
}

// Two tasks a page, each with its list and times, and a grid that holds the schedule of any of
// its orders: as long as the slowest one, by brute force.
TEST(SheetContent, WorksheetHoldsTwoTasksAPageWithGridsForAnyOrder) {
    const TExerciseSet set = FiveTasks();
    const TSheet sheet = Worksheet(set);
    ASSERT_EQ(sheet.blocks.size(), 5U);
    for (std::size_t index = 0; index < sheet.blocks.size(); ++index) {
        const TSheetBlock& block = sheet.blocks[index];
        const TTask& task = set.exercises[index].task;
        EXPECT_EQ(block.heading, "Задание " + std::to_string(index + 1) + ": task-0" +
                                     std::to_string(index + 1) + ".txt");
        EXPECT_TRUE(block.text.starts_with(TaskText(task))) << block.text;
        EXPECT_EQ(block.startsPage, index == 2 || index == 4) << block.heading;
        std::int64_t slowest = 0;
        for (const TTimedOrder& order : AllDistinctOrders(task)) {
            slowest = std::max(slowest, order.time);
        }
        EXPECT_EQ(LastTickLabel(block.picture), std::to_string(slowest)) << block.heading;
        EXPECT_EQ(
            block.picture.find(std::to_string(set.exercises[index].best.bestTime) + " достигается"),
            std::string::npos)
            << "the worksheet gives the answer away";
    }
}

// The key's sheet says what answers.txt says, block by block, each task under the picture of
// its best order's schedule.
TEST(SheetContent, AnswerSheetSpeaksTheKeysWords) {
    const TExerciseSet set = FiveTasks();
    const TSheet sheet = AnswerSheet(set);
    const std::string key = AnswersText(set);
    ASSERT_EQ(sheet.blocks.size(), 6U);
    EXPECT_EQ(sheet.blocks.front().heading + "\n" + sheet.blocks.front().text,
              key.substr(0, key.find("\n\n") + 1));
    for (std::size_t index = 1; index < sheet.blocks.size(); ++index) {
        const TSheetBlock& block = sheet.blocks[index];
        EXPECT_NE(key.find("\n" + block.heading + "\n" + block.text), std::string::npos)
            << block.heading;
        const TSearchResult& best = set.exercises[index - 1].best;
        std::string order;
        for (int slot = 1; slot <= set.exercises[index - 1].task.Count(); ++slot) {
            if (slot > 1) {
                order += ' ';
            }
            order += std::to_string(best.bestOrder[slot]);
        }
        EXPECT_NE(block.picture.find("<title>Лучший порядок " + order + ": время " +
                                     std::to_string(best.bestTime) + "</title>"),
                  std::string::npos)
            << block.heading;
        EXPECT_FALSE(block.startsPage);
    }
}

} // namespace

} // namespace bottles
