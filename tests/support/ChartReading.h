#pragma once

// Reads a schedule picture back with a real XML parser, as a viewer would: the bars of each lane
// with their type (by colour), label and the label's extent, and every text.
// ExpectSvgWithLabelsInsideBars checks what the reader found on the way.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <map>
#include <memory>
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

// What a reader of the picture sees, taken from a real XML parse of it.
struct Chart {
    std::string root;                    // the root element's name and namespace
    std::vector<std::string> texts;      // every text outside the bar groups, in order
    std::vector<std::vector<Bar>> lanes; // one <g> of bars per conveyor
    std::vector<std::string> strays;     // what a lane holds besides bars and their labels
    std::vector<Frame> costlyFrames;     // the frames of class "costly", in order
};

struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

inline Chart ReadChart(xmlDoc* document) {
    Chart chart;
    xmlNode* root = xmlDocGetRootElement(document);
    chart.root = std::string(reinterpret_cast<const char*>(root->name)) + " " +
                 (root->ns != nullptr ? reinterpret_cast<const char*>(root->ns->href) : "");
    for (xmlNode* node : Children(root)) {
        if (Named(node, "text") || Named(node, "title")) {
            chart.texts.push_back(Content(node));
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

// The parsed picture; null when it is no well-formed XML.
inline Document Parse(const std::string& svg) {
    return Document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace bottles::chart_reading
