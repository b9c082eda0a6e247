#include "TimeGridChart.h"

#include "ChartReading.h"
#include "TestName.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

using namespace chart_reading;

struct Grid {
    std::vector<std::string> laneNames; // the texts beside the lanes, top first
    int lanes = 0;
    std::vector<double> ticks;
    std::vector<double> gridLines;
    std::vector<std::string> labels; // the tick labels, left to right
    std::vector<double> labelX;
};

Grid ReadGrid(const std::string& svg) {
    const Document document = Parse(svg);
    Grid grid;
    if (!document) {
        ADD_FAILURE() << "no well-formed XML";
        return grid;
    }
    for (xmlNode* node : Children(xmlDocGetRootElement(document.get()))) {
        const std::string kind = Attribute(node, "class");
        if (Named(node, "rect") && kind == "lane") {
            ++grid.lanes;
        } else if (Named(node, "line") && kind == "tick") {
            grid.ticks.push_back(Number(node, "x1"));
        } else if (Named(node, "line") && kind == "grid") {
            grid.gridLines.push_back(Number(node, "x1"));
        } else if (Named(node, "text") && kind == "tick-label") {
            grid.labels.push_back(Content(node));
            grid.labelX.push_back(Number(node, "x"));
        } else if (Named(node, "text") && Content(node).starts_with("Конвейер")) {
            grid.laneNames.push_back(Content(node));
        }
    }
    return grid;
}

struct GridCase {
    const char* name;
    std::int64_t length;
    std::int64_t lastTick; // a length below 1 still draws one unit
};

class TimeGridTest : public testing::TestWithParam<GridCase> {};

// Two named lanes, a tick and a grid line up each lane at every unit, the last tick labelled
// with the length, and the labels rising from 0 and far enough apart to be read: a digit is at
// most 7.7 pixels wide.
TEST_P(TimeGridTest, EveryUnitTickedLastOneLabelled) {
    const GridCase& row = GetParam();
    const Grid grid = ReadGrid(TimeGridSvg(row.length));
    EXPECT_EQ(grid.lanes, 2);
    EXPECT_EQ(grid.laneNames, (std::vector<std::string>{"Конвейер 1", "Конвейер 2"}));
    ASSERT_EQ(grid.ticks.size(), static_cast<std::size_t>(row.lastTick + 1));
    EXPECT_EQ(grid.gridLines.size(), 2 * grid.ticks.size());
    for (std::size_t index = 1; index < grid.ticks.size(); ++index) {
        EXPECT_LT(grid.ticks[index - 1], grid.ticks[index]) << "tick " << index;
    }
    ASSERT_FALSE(grid.labels.empty());
    EXPECT_EQ(grid.labels.front(), "0");
    EXPECT_EQ(grid.labels.back(), std::to_string(row.lastTick));
    EXPECT_DOUBLE_EQ(grid.labelX.back(), grid.ticks.back());
    const double labelWidth = 7.7 * static_cast<double>(std::to_string(row.lastTick).size());
    for (std::size_t index = 1; index < grid.labels.size(); ++index) {
        EXPECT_LT(std::stoll(grid.labels[index - 1]), std::stoll(grid.labels[index]));
        EXPECT_GE(grid.labelX[index] - grid.labelX[index - 1], labelWidth)
            << grid.labels[index - 1] << " and " << grid.labels[index] << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TimeGridTest,
    testing::Values(GridCase{.name = "ZeroDrawsOneUnit", .length = 0, .lastTick = 1},
                    GridCase{.name = "OneUnit", .length = 1, .lastTick = 1},
                    GridCase{.name = "EveryUnitLabelled", .length = 13, .lastTick = 13},
                    GridCase{.name = "LastOffTheStep", .length = 161, .lastTick = 161},
                    GridCase{.name = "ThreeDigits", .length = 997, .lastTick = 997}),
    RowName());

// A short grid labels every unit: nothing is left to count on paper.
TEST(TimeGridTest, ShortGridLabelsEveryUnit) {
    const Grid grid = ReadGrid(TimeGridSvg(20));
    ASSERT_EQ(grid.labels.size(), 21U);
    for (std::size_t index = 0; index < grid.labels.size(); ++index) {
        EXPECT_EQ(grid.labels[index], std::to_string(index));
    }
}

} // namespace

} // namespace bottles
