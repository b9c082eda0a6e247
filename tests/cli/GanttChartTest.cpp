/*
 * Checks the SVG picture of a schedule by parsing it with libxml2 and looking at what it shows,
 * not at its exact text. The first tests write a chart to a memory file, parse it and turn it into
 * texts and lanes of bars, whose places, types and labels are then compared with the schedule. The
 * later ones run the command line with --gantt and check that the target file is either replaced
 * as a whole or left as it was. The times and bottles are shared program data: a test sets them
 * before it builds a schedule and resets them before it reuses them.
 */
#include "GanttChart.h"

#include "SolveRun.h"
#include "TaskFixture.h"
#include "TempTaskFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string examplesDir = EXAMPLES_DIR;
const std::string exampleFile = examplesDir + "/example.txt";

// Recovers a bar's type from its colour. Lookups go through at(), so a colour outside this table
// throws and fails the test.
const std::map<std::string, int> typeOfColour = {{"#4e79a7", 1}, {"#f28e2b", 2}, {"#59a14f", 3}};

// An absent attribute reads as an empty string. xmlGetProp hands over an allocated copy, so the
// text is copied into the string before that memory is freed.
std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Throws for an absent attribute, because stod cannot convert an empty string; a bar without a
// position therefore fails the test instead of counting as 0.
double Number(xmlNode* node, const char* name) {
    return std::stod(Attribute(node, name));
}

// Returns the text with character references already resolved, so callers compare with what a
// viewer would show. The returned buffer belongs to the caller and must be freed.
std::string Content(xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

// Skips the text nodes that line breaks between tags produce. The pointers belong to the document
// and are valid only while it lives.
std::vector<xmlNode*> Children(xmlNode* parent) {
    std::vector<xmlNode*> children;
    for (xmlNode* node = parent->children; node != nullptr; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) {
            children.push_back(node);
        }
    }
    return children;
}

bool Named(xmlNode* node, const char* name) {
    return std::string(reinterpret_cast<const char*>(node->name)) == name;
}

// Positions are in the picture's own units, not in units of time. A bar drawn as a line has left
// equal to right.
struct Bar {
    double left;
    double right;
    int type;
    std::string label; // empty when the number did not fit
};

// What a reader of the picture sees, taken from a real XML parse of it.
struct Chart {
    std::vector<std::string> texts;      // every text outside the bar groups, in order
    std::vector<std::vector<Bar>> lanes; // one <g> of bars per conveyor
};

// Lets unique_ptr release a parsed document, with all its nodes, also when an assertion leaves the
// test early.
struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

// Needs a parsed document, so callers check for null first. It uses EXPECT and not ASSERT because
// GoogleTest's ASSERT macros return without a value and do not compile in a function that returns
// one.
Chart ReadChart(xmlDoc* document) {
    Chart chart;
    xmlNode* root = xmlDocGetRootElement(document);
    EXPECT_TRUE(Named(root, "svg"));
    // Browsers draw a standalone file as a picture only if its root is in this namespace.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(root->ns->href)),
              "http://www.w3.org/2000/svg");
    for (xmlNode* node : Children(root)) {
        if (Named(node, "text") || Named(node, "title")) {
            chart.texts.push_back(Content(node));
        } else if (Named(node, "g")) {
            // The reference stays valid while the bars are read, as no other lane is added until
            // the next group.
            std::vector<Bar>& lane = chart.lanes.emplace_back();
            for (xmlNode* part : Children(node)) {
                if (Named(part, "rect")) {
                    const double x = Number(part, "x");
                    lane.push_back({x, x + Number(part, "width"),
                                    typeOfColour.at(Attribute(part, "fill")), ""});
                } else if (Named(part, "line")) { // a bar of no length
                    const double x = Number(part, "x1");
                    const std::string stroke = Attribute(part, "stroke");
                    // Keeps the "#" and six hex digits, which is the form of the keys in the
                    // colour table, and drops anything after them.
                    lane.push_back({x, x, typeOfColour.at(stroke.substr(0, 7)), ""});
                } else {
                    EXPECT_TRUE(Named(part, "text"));
                    EXPECT_FALSE(lane.empty()) << "a label follows its bar";
                    // A label carries no bar number of its own, so it is assigned to the bar read
                    // just before it. This relies on the picture writing each label after its bar.
                    Bar& bar = lane.back();
                    bar.label = Content(part);
                    // A digit of a common sans-serif font is at most 0.64 em wide.
                    const std::string size = Attribute(part, "font-size");
                    // A label without its own font size counts as 12. One digit then reaches 0.64
                    // * 12 / 2 = 3.84 to each side of the centre, two digits 7.68.
                    const double em = size.empty() ? 12 : std::stod(size);
                    const double halfWidth = 0.64 * em * static_cast<double>(bar.label.size()) / 2;
                    const double centre = Number(part, "x");
                    EXPECT_GE(centre - halfWidth, bar.left) << "label " << bar.label;
                    EXPECT_LE(centre + halfWidth, bar.right) << "label " << bar.label;
                }
            }
        }
    }
    return chart;
}

// Forbids network access and silences libxml2's own messages, since the failure below prints the
// whole picture. A failed parse still returns null, so each caller has to stop before reading the
// chart.
Document Parse(const std::string& svg) {
    Document document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    EXPECT_NE(document, nullptr) << "not well-formed XML:\n" << svg;
    return document;
}

// The inner block ends the writer's life before the text is read back, and the memory file
// outlives the writer that uses its descriptor.
std::string ChartOf(const TSchedule& schedule) {
    MemoryFile file;
    {
        TBufferedWriter out(file.Fd());
        WriteGanttChart(out, schedule);
    }
    return file.Text();
}

// Compares whole texts, so "0" is not found inside "10".
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class GanttChartTest : public TaskFixture {};

// Uses the example's best order, where every time is easy to follow by hand: conveyor 1 is done at
// 2, 5 and 10, conveyor 2 at 8, 12 and 13.
TEST_F(GanttChartTest, ShowsTheExampleSchedule) {
    Times = ExampleTimes();
    SetBottles({3, 1, 2});
    const Document document = Parse(ChartOf(ScheduleOf(Bottles, BottleCount)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());

    // The headings of both lanes, the legend, the completion time and the two ends of the time
    // axis.
    for (const char* text : {"1 конвейер", "2 конвейер", "1-литровые", "2-литровые", "3-литровые",
                             "Время завершения: 13", "0", "13"}) {
        EXPECT_TRUE(Contains(chart.texts, text)) << text;
    }
    ASSERT_EQ(chart.lanes.size(), 2U);
    for (const auto& lane : chart.lanes) {
        ASSERT_EQ(lane.size(), 3U);
        EXPECT_EQ(lane[0].type, 3);
        EXPECT_EQ(lane[1].type, 1);
        EXPECT_EQ(lane[2].type, 2);
        // Labels number the places in the order, not the types: the bottle of type 3 comes first
        // and is marked 1.
        EXPECT_EQ(lane[0].label, "1");
        EXPECT_EQ(lane[1].label, "2");
        EXPECT_EQ(lane[2].label, "3");
    }
    // Conveyor 2 stands idle until the first bottle arrives at 2, then runs without a gap;
    // a time unit is the same length on both lanes.
    const auto& lane1 = chart.lanes[0];
    const auto& lane2 = chart.lanes[1];
    // Bars are drawn 1 narrower than their time, which leaves a gap between neighbours, so 1 is
    // added to get the true end. From the start of lane 1 to the end of lane 2 there are 13 time
    // units.
    const double unit = (lane2[2].right + 1 - lane1[0].left) / 13;
    EXPECT_NEAR(lane2[0].left - lane1[0].left, 2 * unit, 0.01);
    EXPECT_NEAR(lane1[0].right + 1, lane2[0].left, 0.01)
        << "bottle 1 goes on when conveyor 1 is done";
    EXPECT_NEAR(lane2[0].right + 1, lane2[1].left, 0.01);
}

// From one bottle to a full task file: every bar there, labels inside their bars (so none
// overlap), the legend only for types present.
TEST_F(GanttChartTest, StaysReadableFromOneToNinetyNineBottles) {
    // A fixed seed makes a failure repeatable. Only types 1 and 2 are drawn, so the legend must
    // leave out type 3, and times may be 0, which brings in bars without length.
    std::mt19937 random(40);
    std::uniform_int_distribution<int> type(1, 2);
    std::uniform_int_distribution<std::int32_t> time(0, 9);
    for (const int count : {1, 2, 10, 40, 99}) {
        SCOPED_TRACE(std::to_string(count) + " bottles");
        // Clears what the previous count left in the shared task data.
        ResetTaskData();
        Times = MakeTimes({time(random), time(random), 4}, {time(random), time(random), 4});
        std::vector<int> bottles;
        for (int bottle = 0; bottle < count; ++bottle) {
            bottles.push_back(type(random));
        }
        SetBottles(bottles);
        const TSchedule schedule = ScheduleOf(Bottles, BottleCount);
        const Document document = Parse(ChartOf(schedule));
        ASSERT_NE(document, nullptr);
        const Chart chart = ReadChart(document.get());

        EXPECT_FALSE(Contains(chart.texts, "3-литровые")) << "no bottle of type 3";
        EXPECT_TRUE(
            Contains(chart.texts, "Время завершения: " + std::to_string(schedule.completionTime)));
        ASSERT_EQ(chart.lanes.size(), 2U);
        for (const auto& lane : chart.lanes) {
            ASSERT_EQ(lane.size(), static_cast<std::size_t>(count));
            for (std::size_t index = 0; index < lane.size(); ++index) {
                EXPECT_EQ(lane[index].type, bottles[index]);
                // A number that does not fit is left out, so only present labels are compared
                // here; that they stay inside their bars is checked while the chart is read.
                if (!lane[index].label.empty()) {
                    EXPECT_EQ(lane[index].label, std::to_string(index + 1));
                }
                if (index > 0) {
                    EXPECT_LE(lane[index - 1].right, lane[index].left) << "bars never overlap";
                }
            }
        }
    }
}

// The whole schedule has length 0, so its length cannot serve as a divisor for the scale. Both
// bottles must still be visible.
TEST_F(GanttChartTest, BottlesThatTakeNoTimeAreThinMarks) {
    Times = MakeTimes({0, 0, 0}, {0, 0, 0});
    SetBottles({1, 2});
    const Document document = Parse(ChartOf(ScheduleOf(Bottles, BottleCount)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ASSERT_EQ(chart.lanes.size(), 2U);
    EXPECT_EQ(chart.lanes[0].size(), 2U);
    EXPECT_TRUE(Contains(chart.texts, "Время завершения: 0"));
}

// No bar groups are written for an empty list; the lane headings stay and a message takes the
// place of the bars.
TEST_F(GanttChartTest, AnEmptyListGivesEmptyLanes) {
    const Document document = Parse(ChartOf(ScheduleOf(Bottles, 0)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    EXPECT_TRUE(chart.lanes.empty());
    EXPECT_TRUE(Contains(chart.texts, "Список бутылок пуст: расписания нет"));
    EXPECT_TRUE(Contains(chart.texts, "1 конвейер"));
}

// The ampersand is the delicate one: "<" must become "&lt;" and not "&amp;lt;", so the ampersands
// of new references must not be escaped again. Cyrillic text passes through unchanged.
TEST(XmlEscaped, WritesTheFiveSpecialCharactersAsReferences) {
    EXPECT_EQ(XmlEscaped(R"(a<b>&"c"'d')"), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
    EXPECT_EQ(XmlEscaped("1 конвейер"), "1 конвейер");
}

// Sorted because directory_iterator gives the entries in no defined order.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class GanttFile : public TaskFixture {};

TEST_F(GanttFile, ReplacesThePictureAndLeavesNothingElse) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    const auto picture = task.Folder() / "chart.svg";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the program runs.
    std::ofstream(picture) << "old picture";

    const SolveRun run = RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Минимальное время: 13 достигается перестановкой 3 1 2\n");
    EXPECT_EQ(run.err, "");
    // An exact listing also catches a temporary file left beside the picture.
    EXPECT_EQ(FolderEntries(task.Folder()), (std::vector<std::string>{"chart.svg", "task.txt"}));
    const Document document(xmlReadFile(picture.c_str(), nullptr, XML_PARSE_NONET));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(ReadChart(document.get()).lanes.size(), 2U);

    // Without --best the picture shows the full search's best order: the same one.
    const std::string withBest = FileText(picture);
    ResetTaskData();
    const auto second = task.Folder() / "full.svg";
    // Also covers the option written with "=". Since the two pictures have different file names,
    // equal bytes show that the name does not get into the picture.
    EXPECT_EQ(RunSolveCommandLine({"--gantt=" + second.string(), task.Path()}).status, 0);
    EXPECT_EQ(FileText(second), withBest);
}

// Type 2 has the time -5 on conveyor 1. The search can still answer, but the picture is refused:
// the status is 3 and the old file keeps its content.
TEST_F(GanttFile, NegativeTimesGiveNoPicture) {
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

TEST_F(GanttFile, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    // A folder in the picture's place cannot be replaced by a file.
    const auto folderInTheWay = task.Folder() / "chart.svg";
    std::filesystem::create_directory(folderInTheWay);
    const auto missingFolder = task.Folder() / "missing" / "chart.svg";

    // The first target exists but is a folder, the second lies in a folder that does not exist.
    // Both must end in the same way for the user.
    for (const auto& picture : {folderInTheWay, missingFolder}) {
        SCOPED_TRACE(picture.string());
        ResetTaskData();
        const SolveRun run =
            RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
        EXPECT_EQ(run.status, 3);
        // Only the common beginning and the path are compared, which leaves the rest of the
        // message free to differ between the two failures.
        EXPECT_TRUE(run.err.starts_with("bottles-solve: не удалось ")) << run.err;
        EXPECT_NE(run.err.find(picture.string()), std::string::npos) << run.err;
        // The same listing holds for both targets: no temporary file remains, and the missing
        // folder is not created.
        EXPECT_EQ(FolderEntries(task.Folder()),
                  (std::vector<std::string>{"chart.svg", "task.txt"}));
        EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
    }
}

} // namespace
