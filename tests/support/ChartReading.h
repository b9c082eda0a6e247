#pragma once

// Reads a schedule picture back with a real XML parser, as a viewer would: the bars of each lane
// with their type (by colour), label and the label's extent, the numbers in conveyor 2's idle
// gaps, the finish and best-time lines, and every text with the room it takes.
// ExpectSvgWithLabelsInsideBars checks what the reader found on the way, ExpectTextsApart that
// no two texts, and no text and line, share room.
#include "Utf8Characters.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace bottles::chart_reading {

inline const std::map<std::string, int> typeOfColour = {
    {"#4e79a7", 1}, {"#f28e2b", 2}, {"#59a14f", 3}};

inline std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

inline double Number(xmlNode* node, const char* name) {
    return std::stod(Attribute(node, name));
}

inline std::string Content(xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

inline std::vector<xmlNode*> Children(xmlNode* parent) {
    std::vector<xmlNode*> children;
    for (xmlNode* node = parent->children; node != nullptr; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) {
            children.push_back(node);
        }
    }
    return children;
}

inline bool Named(xmlNode* node, const char* name) {
    return std::string(reinterpret_cast<const char*>(node->name)) == name;
}

struct Bar {
    double left;
    double right;
    int type;
    std::string label; // empty when the number did not fit
    // Where the label reaches at most: a digit of a common sans-serif font is at most 0.64 em
    // wide.
    double labelLeft = 0;
    double labelRight = 0;
};

// A frame drawn around a bar, outside the lanes.
struct Frame {
    double left;
    double right;
    double top;
    double bottom;
};

// The room a text takes at most: in a common sans-serif font (DejaVu Sans, Arial) a blank is at
// most 0.35 em wide, a digit 0.64 em (bold 0.7 em), another character 0.8 em (bold 0.88 em); the
// letters reach 0.75 em above the baseline and 0.25 em below.
struct PlacedText {
    std::string text;
    double left;
    double right;
    double top;
    double bottom;
};

inline std::ostream& operator<<(std::ostream& out, const PlacedText& text) {
    return out << "\"" << text.text << "\" [" << text.left << ", " << text.right << "] x ["
               << text.top << ", " << text.bottom << "]";
}

// A number written in one of conveyor 2's idle gaps.
struct GapLabel {
    double x; // its middle
    std::string text;
    double left;
    double right;
};

// A vertical line across the lanes: the order's finish or the best time.
struct MarkLine {
    double x;
    double top;
    double bottom;
};

// What a reader of the picture sees, taken from a real XML parse of it.
struct Chart {
    std::string root;                    // the root element's name and namespace
    double width = 0;                    // the root element's width
    std::vector<std::string> texts;      // every text outside the bar groups, in order
    std::vector<std::vector<Bar>> lanes; // one <g> of bars per conveyor
    std::vector<std::string> strays;     // what a lane holds besides bars and their labels
    std::vector<Frame> costlyFrames;     // the frames of class "costly", in order
    std::vector<GapLabel> gapLabels;     // the <g> of class "idle", in order
    std::vector<MarkLine> finishLines;   // the lines of class "finish"
    std::vector<MarkLine> bestLines;     // the lines of class "best"
    std::vector<PlacedText> placed;      // every <text>, the bars' and the gaps' too
};

struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

inline PlacedText PlacedTextOf(xmlNode* node) {
    const std::string text = Content(node);
    const std::string size = Attribute(node, "font-size");
    const double em = size.empty() ? 12 : std::stod(size);
    const bool bold = Attribute(node, "font-weight") == "bold";
    double width = 0;
    for (const char c : text) {
        if (!IsUtf8Continuation(c)) {
            const bool digit = c >= '0' && c <= '9';
            width += c == ' ' ? 0.35 : digit ? (bold ? 0.7 : 0.64) : bold ? 0.88 : 0.8;
        }
    }
    width *= em;
    const std::string anchor = Attribute(node, "text-anchor");
    const double x = Number(node, "x");
    const double left = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
    const double y = Number(node, "y");
    return {text, left, left + width, y - 0.75 * em, y + 0.25 * em};
}

inline MarkLine MarkLineOf(xmlNode* node) {
    return {Number(node, "x1"), Number(node, "y1"), Number(node, "y2")};
}

inline Chart ReadChart(xmlDoc* document) {
    Chart chart;
    xmlNode* root = xmlDocGetRootElement(document);
    chart.root = std::string(reinterpret_cast<const char*>(root->name)) + " " +
                 (root->ns != nullptr ? reinterpret_cast<const char*>(root->ns->href) : "");
    chart.width = Number(root, "width");
    for (xmlNode* node : Children(root)) {
        if (Named(node, "text") || Named(node, "title")) {
            chart.texts.push_back(Content(node));
            if (Named(node, "text")) {
                chart.placed.push_back(PlacedTextOf(node));
            }
        } else if (Named(node, "line") && Attribute(node, "class") == "finish") {
            chart.finishLines.push_back(MarkLineOf(node));
        } else if (Named(node, "line") && Attribute(node, "class") == "best") {
            chart.bestLines.push_back(MarkLineOf(node));
        } else if (Named(node, "g") && Attribute(node, "class") == "idle") {
            for (xmlNode* part : Children(node)) {
                if (Named(part, "path")) { // the dimension line under a number
                    continue;
                }
                if (!Named(part, "text")) {
                    chart.strays.emplace_back(reinterpret_cast<const char*>(part->name));
                    continue;
                }
                const PlacedText placed = PlacedTextOf(part);
                chart.gapLabels.push_back(
                    {Number(part, "x"), placed.text, placed.left, placed.right});
                chart.placed.push_back(placed);
            }
        } else if (Named(node, "rect") && Attribute(node, "class") == "costly") {
            const double x = Number(node, "x");
            const double y = Number(node, "y");
            chart.costlyFrames.push_back(
                {x, x + Number(node, "width"), y, y + Number(node, "height")});
        } else if (Named(node, "g")) {
            std::vector<Bar>& lane = chart.lanes.emplace_back();
            for (xmlNode* part : Children(node)) {
                if (Named(part, "rect")) {
                    const double x = Number(part, "x");
                    lane.push_back({x, x + Number(part, "width"),
                                    typeOfColour.at(Attribute(part, "fill")), ""});
                } else if (Named(part, "line")) { // a bar of no length
                    const double x = Number(part, "x1");
                    const std::string stroke = Attribute(part, "stroke");
                    lane.push_back({x, x, typeOfColour.at(stroke.substr(0, 7)), ""});
                } else if (Named(part, "text") && !lane.empty()) { // the label of the bar before
                    Bar& bar = lane.back();
                    bar.label = Content(part);
                    const std::string size = Attribute(part, "font-size");
                    const double em = size.empty() ? 12 : std::stod(size);
                    const double halfWidth = 0.64 * em * static_cast<double>(bar.label.size()) / 2;
                    bar.labelLeft = Number(part, "x") - halfWidth;
                    bar.labelRight = Number(part, "x") + halfWidth;
                    chart.placed.push_back(PlacedTextOf(part));
                } else {
                    chart.strays.emplace_back(reinterpret_cast<const char*>(part->name));
                }
            }
        }
    }
    return chart;
}

// The picture is SVG, its lanes hold only bars each followed by its label, and every label sits
// inside its bar, so that no two overlap.
inline void ExpectSvgWithLabelsInsideBars(const Chart& chart) {
    EXPECT_EQ(chart.root, "svg http://www.w3.org/2000/svg");
    EXPECT_EQ(chart.strays, std::vector<std::string>{}) << "a label follows its bar";
    for (const std::vector<Bar>& lane : chart.lanes) {
        for (const Bar& bar : lane) {
            if (!bar.label.empty()) {
                EXPECT_GE(bar.labelLeft, bar.left) << "label " << bar.label;
                EXPECT_LE(bar.labelRight, bar.right) << "label " << bar.label;
            }
        }
    }
}

// No two texts share room, none reaches past the picture's left or right edge, and no finish or
// best-time line runs through a text.
inline void ExpectTextsApart(const Chart& chart) {
    for (std::size_t first = 0; first < chart.placed.size(); ++first) {
        const PlacedText& one = chart.placed[first];
        EXPECT_TRUE(one.left >= 0 && one.right <= chart.width) << one << " leaves the picture";
        for (std::size_t second = first + 1; second < chart.placed.size(); ++second) {
            const PlacedText& other = chart.placed[second];
            EXPECT_TRUE(one.right <= other.left || other.right <= one.left ||
                        one.bottom <= other.top || other.bottom <= one.top)
                << one << " overlaps " << other;
        }
    }
    for (const std::vector<MarkLine>* lines : {&chart.finishLines, &chart.bestLines}) {
        for (const MarkLine& line : *lines) {
            for (const PlacedText& text : chart.placed) {
                // A line is 2 pixels wide.
                EXPECT_TRUE(line.x + 1 <= text.left || text.right <= line.x - 1 ||
                            line.bottom <= text.top || text.bottom <= line.top)
                    << "the line at " << line.x << " runs through " << text;
            }
        }
    }
}

// The parsed picture; null when it is no well-formed XML.
inline Document Parse(const std::string& svg) {
    return Document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace bottles::chart_reading
