#include "LandscapeChart.h"

#include "ChartReading.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

namespace {

using namespace chart_reading;

// What a reader of the histogram sees: its bars, rising by x, and its texts and lines by class.
struct Histogram {
    struct Bar {
        double left;
        double width;
        double height;
        bool shown;
    };
    std::string root;
    std::vector<Bar> bars;
    std::vector<std::string> texts; // every text, in order
    std::map<std::string, std::string> textOf;
    std::map<std::string, double> lineX;
    // The mean's band where the intervals only bound it.
    double meanBandLeft = 0;
    double meanBandWidth = 0;
};

Histogram ReadHistogram(const std::string& svg) {
    Histogram histogram;
    const Document document = Parse(svg);
    if (document == nullptr) {
        histogram.root = "not well-formed XML";
        return histogram;
    }
    xmlNode* root = xmlDocGetRootElement(document.get());
    histogram.root = std::string(reinterpret_cast<const char*>(root->name)) + " " +
                     (root->ns != nullptr ? reinterpret_cast<const char*>(root->ns->href) : "");
    for (xmlNode* node : Children(root)) {
        const std::string kind = Attribute(node, "class");
        if (Named(node, "text") || Named(node, "title")) {
            histogram.texts.push_back(Content(node));
            if (!kind.empty()) {
                histogram.textOf[kind] = Content(node);
            }
        } else if (Named(node, "line") && !kind.empty()) {
            histogram.lineX[kind] = Number(node, "x1");
        } else if (Named(node, "rect") && kind == "mean") {
            histogram.meanBandLeft = Number(node, "x");
            histogram.meanBandWidth = Number(node, "width");
        } else if (Named(node, "g")) {
            for (xmlNode* bar : Children(node)) {
                histogram.bars.push_back({Number(bar, "x"), Number(bar, "width"),
                                          Number(bar, "height"),
                                          Attribute(bar, "class") == "bar shown"});
            }
        }
    }
    return histogram;
}

// The example's six orders: 13 once, 14 twice, 16, 17 and 18 once each; the mean 92 / 6.
TLandscape ExampleLandscape() {
    return *LandscapeOf(MakeTask(ExampleTimes(), {1, 2, 3}));
}

TEST(LandscapeChart, DrawsABarPerTimeAsHighAsItsShare) {
    const TLandscape landscape = ExampleLandscape();
    ASSERT_EQ(landscape.times.size(), 5U);
    Histogram histogram = ReadHistogram(LandscapeChartSvg(landscape, std::nullopt));
    EXPECT_EQ(histogram.root, "svg http://www.w3.org/2000/svg");
    EXPECT_TRUE(Contains(histogram.texts, "Все порядки по времени завершения"));
    EXPECT_TRUE(Contains(histogram.texts,
                         "Различных порядков: 6; высота столбца — их доля с этим временем"));
    EXPECT_EQ(histogram.textOf["best"], "лучшее: 13");
    EXPECT_EQ(histogram.textOf["worst"], "худшее: 18");
    EXPECT_EQ(histogram.textOf["mean"], "среднее: 15,33");
    EXPECT_EQ(histogram.textOf.count("shown"), 0U);

    ASSERT_EQ(histogram.bars.size(), 5U);
    // Times 13 to 18 take six units of the axis; 15 has no bar. Coordinates carry two decimals,
    // so places add up within a few hundredths.
    const double unit = histogram.bars[1].left - histogram.bars[0].left;
    const std::vector<int> unitsFromBest = {0, 1, 3, 4, 5};
    for (std::size_t index = 0; index < 5; ++index) {
        const Histogram::Bar& bar = histogram.bars[index];
        EXPECT_NEAR(bar.left - histogram.bars[0].left, unitsFromBest[index] * unit, 0.05);
        EXPECT_LE(bar.width, unit) << "bars never overlap";
        EXPECT_FALSE(bar.shown);
        const double orders = index == 1 ? 2 : 1;
        EXPECT_NEAR(bar.height, orders / 2 * histogram.bars[1].height, 0.01);
    }
    // The mean's line stands 2 1/3 units right of the best bar's centre.
    EXPECT_NEAR(histogram.lineX["mean"] - (histogram.bars[0].left + unit / 2),
                (92.0 / 6 - 13) * unit, 0.05);
}

struct ShownCase {
    const char* name;
    std::int64_t time;
    std::size_t bar; // the index of the bar that is red
};

class LandscapeShownOrder : public testing::TestWithParam<ShownCase> {};

TEST_P(LandscapeShownOrder, ReddensItsBarAndNamesIt) {
    const ShownCase& row = GetParam();
    Histogram histogram = ReadHistogram(LandscapeChartSvg(ExampleLandscape(), row.time));
    ASSERT_EQ(histogram.bars.size(), 5U);
    for (std::size_t index = 0; index < histogram.bars.size(); ++index) {
        EXPECT_EQ(histogram.bars[index].shown, index == row.bar) << "bar " << index;
    }
    EXPECT_EQ(histogram.textOf["shown"], "этот порядок: " + std::to_string(row.time));
    const Histogram::Bar& bar = histogram.bars[row.bar];
    EXPECT_NEAR(histogram.lineX["shown"],
                bar.left + (histogram.bars[1].left - histogram.bars[0].left) / 2, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Times, LandscapeShownOrder,
                         testing::Values(ShownCase{"Best", 13, 0}, ShownCase{"Tied", 14, 1},
                                         ShownCase{"Worst", 18, 4}),
                         RowName());

// One time for all orders: one bar across the plot, no separate worst.
TEST(LandscapeChart, AllOrdersAtOneTimeGiveOneBar) {
    const TLandscape landscape = *LandscapeOf(MakeTask(ExampleTimes(), {2, 2, 2}));
    Histogram histogram = ReadHistogram(LandscapeChartSvg(landscape, 16));
    ASSERT_EQ(histogram.bars.size(), 1U);
    EXPECT_TRUE(histogram.bars[0].shown);
    EXPECT_NEAR(histogram.bars[0].height, 88, 0.01) << "the whole height of the plot";
    EXPECT_EQ(histogram.textOf["best"], "лучшее: 16");
    EXPECT_EQ(histogram.textOf.count("worst"), 0U);
    EXPECT_EQ(histogram.textOf["mean"], "среднее: 16,00");
}

// The example's times on 1 2 3 1 2 3, in at most three intervals: 24 to 33 in intervals of 4,
// with 46, 36 and 8 of the 90 orders, the last one of two times only.
TEST(LandscapeChart, DrawsABarPerIntervalAcrossItsTimes) {
    const TLandscape landscape =
        IntervalLandscapeOf(MakeTask(ExampleTimes(), {1, 2, 3, 1, 2, 3}), 3);
    ASSERT_EQ(landscape.interval, 4);
    Histogram histogram = ReadHistogram(LandscapeChartSvg(landscape, 29));
    EXPECT_EQ(histogram.root, "svg http://www.w3.org/2000/svg");
    EXPECT_TRUE(Contains(histogram.texts, "Все порядки по времени завершения, по интервалам в 4"));
    EXPECT_TRUE(
        Contains(histogram.texts, "Различных порядков: 90; высота столбца — их доля в интервале"));
    EXPECT_TRUE(Contains(histogram.texts, "51,11 %")) << "the top share, 46 of 90";
    EXPECT_EQ(histogram.textOf["best"], "лучшее: 24");
    EXPECT_EQ(histogram.textOf["worst"], "худшее: 33");
    EXPECT_EQ(histogram.textOf["mean"], "среднее: от 26,31 до 29,14");
    EXPECT_EQ(histogram.textOf["shown"], "этот порядок: 29");

    // Ten times on 680 pixels: 68 a time.
    ASSERT_EQ(histogram.bars.size(), 3U);
    const std::vector<double> lefts = {60, 60 + 4 * 68, 60 + 8 * 68};
    const std::vector<double> widths = {4 * 68 - 1, 4 * 68 - 1, 2 * 68 - 1};
    const std::vector<double> orders = {46, 36, 8};
    for (std::size_t index = 0; index < 3; ++index) {
        const Histogram::Bar& bar = histogram.bars[index];
        EXPECT_NEAR(bar.left, lefts[index], 0.01);
        EXPECT_NEAR(bar.width, widths[index], 0.01);
        EXPECT_NEAR(bar.height, orders[index] / 46 * 88, 0.01);
        EXPECT_EQ(bar.shown, index == 1) << "29 lies in 28 to 31";
    }
    // The band runs from the mean of the intervals' starts, 2368 / 90, to that of their ends,
    // 2622 / 90, each a time's centre.
    EXPECT_NEAR(histogram.meanBandLeft, 60 + (2368.0 / 90 - 24 + 0.5) * 68, 0.01);
    EXPECT_NEAR(histogram.meanBandWidth, (2622.0 - 2368.0) / 90 * 68, 0.01);
    EXPECT_EQ(histogram.lineX.count("mean"), 0U);
    EXPECT_NEAR(histogram.lineX["shown"], 60 + 5.5 * 68, 0.01);
}

// An interval no order finishes in has no bar, not even the least one.
TEST(LandscapeChart, AnEmptyIntervalHasNoBar) {
    TLandscape landscape = IntervalLandscapeOf(MakeTask(ExampleTimes(), {1, 2, 3, 1, 2, 3}), 3);
    landscape.times[0].orders += landscape.times[1].orders;
    landscape.times[1].orders = 0;
    landscape.times[1].share = 0;
    Histogram histogram = ReadHistogram(LandscapeChartSvg(landscape, std::nullopt));
    ASSERT_EQ(histogram.bars.size(), 2U);
    EXPECT_NEAR(histogram.bars[1].left, 60 + 8 * 68, 0.01);
}

TEST(LandscapeChart, NotCountedSaysSo) {
    TLandscape landscape;
    landscape.counted = false;
    Histogram histogram = ReadHistogram(LandscapeChartSvg(landscape, 13));
    EXPECT_EQ(histogram.root, "svg http://www.w3.org/2000/svg");
    EXPECT_TRUE(Contains(histogram.texts, "Всех порядков по времени нет: не хватило памяти"));
    EXPECT_TRUE(histogram.bars.empty());
    EXPECT_EQ(histogram.textOf.count("best"), 0U);
}

} // namespace

} // namespace bottles
