/*
 * Builds the SVG bar picture of how all orders spread over completion times, with the mean and,
 * where given, the time of one order marked. The writer fixes its horizontal scale and finds the
 * row with the most orders when constructed; Write then appends the document to the caller's
 * string from top to bottom. Bars, mean and marker share that scale, and bar heights are relative
 * to that row. Elements painted later cover earlier ones, so the marker's line comes after the
 * bars and the mean.
 */
#include "LandscapeChart.h"

#include "ChartMetrics.h"
#include "CountText.h"
#include "FractionText.h"
#include "GanttChart.h"
#include "LandscapeFigures.h"
#include "SvgNumber.h"

#include <algorithm>
#include <string_view>

namespace bottles {

namespace {

// The left margin holds the share labels, which end 8 units before the plot.
constexpr double LandscapePlotLeft = 60;
constexpr double LandscapePlotWidth = 680;
constexpr double LandscapeRightMargin = 60;
constexpr double LandscapePictureWidth =
    LandscapePlotLeft + LandscapePlotWidth + LandscapeRightMargin;
// As high as the schedule's picture, so that the window's two pages take the same room.
constexpr double LandscapeTitleBaseline = 22;
constexpr double LandscapeSubtitleBaseline = 40;
constexpr double LandscapePlotTop = 80;
// Bars grow upwards from here, so the tallest has 168 - 80 = 88 units. The labels below have
// baselines at 186 and 202, which must stay within the picture's height of 210.
constexpr double LandscapeAxisY = 168;
constexpr double LandscapePictureHeight = 210;

constexpr std::string_view BarColour = "#8fa8c8";
constexpr std::string_view ShownColour = "#c0392b"; // as the schedule's completion line
constexpr std::string_view MeanColour = "#333333";

// A mean's band at least this wide, so that a narrow one still shows.
constexpr double LeastMeanBand = 1.5;

class TLandscapeWriter {
public:
    // Keeps references to out and landscape, so both must outlive the writer. The + 1 counts both
    // end times: best 13 and worst 20 give 8 times of 680 / 8 = 85 units each, and best equal to
    // worst gives one time over the whole plot. Worst must not be below best.
    TLandscapeWriter(std::string& out, const TLandscape& landscape,
                     std::optional<std::int64_t> shownTime)
        : out_(out), landscape_(landscape), shownTime_(shownTime), best_(landscape.best),
          worst_(landscape.worst),
          unit_(LandscapePlotWidth / static_cast<double>(landscape.worst - landscape.best + 1)) {
        for (const TTimeOrders& row : landscape_.times) {
            // The strict comparison keeps the first of several equal rows. With no rows top_ stays
            // null, which Write checks before anything reads it.
            if (top_ == nullptr || row.orders > top_->orders) {
                top_ = &row;
            }
        }
    }

    void Write() {
        const std::string width = SvgNumber(LandscapePictureWidth);
        const std::string height = SvgNumber(LandscapePictureHeight);
        Raw("<?xml version='1.0' encoding='UTF-8'?>\n");
        Raw("<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height +
            "' viewBox='0 0 " + width + " " + height +
            "' font-family='DejaVu Sans, Arial, sans-serif' font-size='12'>\n");
        std::string title = "Все порядки по времени завершения";
        if (landscape_.counted && !landscape_.PerTime()) {
            title += ", " + LandscapeRowsText(landscape_);
        }
        // Raw does not escape, so the title is escaped here; TextAt below does its own escaping
        // and must get the plain text.
        Raw("<title>" + XmlEscaped(title) + "</title>\n");
        Raw("<rect width='" + width + "' height='" + height + "' fill='#ffffff'/>\n");
        TextAt(LandscapePlotLeft, LandscapeTitleBaseline, title,
               "font-size='15' font-weight='bold'");
        // Each early return has to close the svg element itself, or the document would not be
        // well-formed XML.
        if (!landscape_.counted) {
            TextAt(LandscapePlotLeft, LandscapeSubtitleBaseline, LandscapeNotCountedText,
                   "fill='#555555'");
            Raw("</svg>\n");
            return;
        }
        TextAt(LandscapePlotLeft, LandscapeSubtitleBaseline,
               "Различных порядков: " + ShortCountText(landscape_.orders, true) +
                   (landscape_.PerTime() ? "; высота столбца — их доля с этим временем"
                                         : "; высота столбца — их доля в интервале"),
               "fill='#555555'");
        Line(LandscapePlotLeft, LandscapeAxisY, LandscapePlotLeft + LandscapePlotWidth,
             LandscapeAxisY, "stroke='#333333' stroke-width='1'");
        // From here on Height and the share label read top_, so without rows the picture ends at
        // the axis line.
        if (top_ == nullptr) {
            Raw("</svg>\n");
            return;
        }
        // The upper label is the top row's share, not 100 %, because that row's bar fills the
        // whole plot height.
        TextAt(LandscapePlotLeft - 8, LandscapePlotTop + 4,
               ShareText(top_->orders, landscape_.orders), "text-anchor='end' fill='#555555'");
        TextAt(LandscapePlotLeft - 8, LandscapeAxisY + 4, "0 %",
               "text-anchor='end' fill='#555555'");
        WriteBars();
        WriteEnds();
        WriteMean();
        WriteShown();
        Raw("</svg>\n");
    }

private:
    // The left edge of a time's slot: with best 13 and 85 units a time, 13 is at 60 and 15 at 230.
    [[nodiscard]] double X(std::int64_t time) const {
        return LandscapePlotLeft + static_cast<double>(time - best_) * unit_;
    }
    [[nodiscard]] double Centre(std::int64_t time) const { return X(time) + unit_ / 2; }
    // With a top share of 0.4, a share of 0.1 gets 0.1 / 0.4 * 88 = 22 units. The test avoids
    // dividing by a zero top share.
    [[nodiscard]] double Height(double share) const {
        return top_->share > 0 ? share / top_->share * (LandscapeAxisY - LandscapePlotTop) : 0;
    }
    // The place of a time given as a fraction: a time unit is a bar's width, a time its centre.
    [[nodiscard]] double At(double time) const {
        // The added 0.5 makes a whole time agree with Centre: for best 13 and 85 units a time,
        // both put 13 at 102.5.
        return LandscapePlotLeft + (time - static_cast<double>(best_) + 0.5) * unit_;
    }

    void Raw(std::string_view text) { out_ += text; }
    void TextAt(double x, double y, std::string_view text, std::string_view attributes) {
        Raw("<text x='" + SvgNumber(x) + "' y='" + SvgNumber(y) + "' " + std::string(attributes) +
            ">" + XmlEscaped(text) + "</text>\n");
    }
    void Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
        Raw("<line x1='" + SvgNumber(x1) + "' y1='" + SvgNumber(y1) + "' x2='" + SvgNumber(x2) +
            "' y2='" + SvgNumber(y2) + "' " + std::string(attributes) + "/>\n");
    }

    // A bar spans its row's times. Every bar at least a pixel high, so that a time or an
    // interval few orders reach still shows; an interval no order finishes in has none.
    void WriteBars() {
        Raw("<g>\n");
        for (const TTimeOrders& row : landscape_.times) {
            // Must come before the least height below is applied, which would otherwise give an
            // empty row a visible bar.
            if (row.orders.is_zero()) {
                continue;
            }
            // Both ends of a row belong to it, so a row from 13 to 14 is two units of time wide.
            const double span = static_cast<double>(row.to - row.time + 1) * unit_;
            // The gap is taken from the right side only, so each bar's left edge stays on the time
            // scale; narrower bars touch, as a gap would take too much of them.
            const double width = span >= SeparatedBarWidth ? span - 1 : span;
            const double height = std::max(Height(row.share), 1.0);
            // Where a row spans several times, the whole bar takes the marker's colour if the
            // shown time is anywhere in it, ends included.
            const bool shown = shownTime_ && row.time <= *shownTime_ && *shownTime_ <= row.to;
            Raw("<rect class='" + std::string(shown ? "bar shown" : "bar") + "' x='" +
                SvgNumber(X(row.time)) + "' y='" + SvgNumber(LandscapeAxisY - height) +
                "' width='" + SvgNumber(width) + "' height='" + SvgNumber(height) + "' fill='" +
                std::string(shown ? ShownColour : BarColour) + "'/>\n");
        }
        Raw("</g>\n");
    }

    void WriteEnds() {
        TextAt(LandscapePlotLeft, LandscapeAxisY + 18, "лучшее: " + std::to_string(best_),
               "class='best' font-weight='bold'");
        // With a single completion time the one label on the left says it all.
        if (worst_ != best_) {
            TextAt(LandscapePlotLeft + LandscapePlotWidth, LandscapeAxisY + 18,
                   "худшее: " + std::to_string(worst_),
                   "class='worst' text-anchor='end' font-weight='bold'");
        }
        TextAt(LandscapePlotLeft + LandscapePlotWidth / 2, LandscapeAxisY + 34, "время завершения",
               "text-anchor='middle' fill='#555555'");
    }

    // An exact mean is a dashed line; one the intervals only bound is a band from bound to bound
    // (narrower than an interval, as every order's time lies in its own).
    void WriteMean() {
        double x = At(landscape_.meanFrom);
        if (landscape_.MeanExact()) {
            Line(x, LandscapePlotTop - 2, x, LandscapeAxisY,
                 "class='mean' stroke='" + std::string(MeanColour) +
                     "' stroke-width='1.5' stroke-dasharray='5,3'");
        } else {
            // With best 13 and 85 units a time, bounds 15.25 and 15.5 give a band from 293.75 that
            // is 21.25 wide. A band below the least width is extended to the right.
            const double width = std::max(At(landscape_.meanTo) - x, LeastMeanBand);
            Raw("<rect class='mean' x='" + SvgNumber(x) + "' y='" +
                SvgNumber(LandscapePlotTop - 2) + "' width='" + SvgNumber(width) + "' height='" +
                SvgNumber(LandscapeAxisY - LandscapePlotTop + 2) + "' fill='" +
                std::string(MeanColour) + "' fill-opacity='0.35'/>\n");
            // Moves x to the band's middle, for the label only.
            x += width / 2;
        }
        // The label's centre is kept 80 units inside the plot's ends, so near an end it no longer
        // sits over its line or band, which stay in place.
        TextAt(std::clamp(x, LandscapePlotLeft + 80, LandscapePlotLeft + LandscapePlotWidth - 80),
               LandscapePlotTop - 6, "среднее: " + LandscapeMeanText(landscape_),
               "class='mean' text-anchor='middle' fill='" + std::string(MeanColour) + "'");
    }

    // Above the mean's label, so that the two never cover each other.
    void WriteShown() {
        if (!shownTime_) {
            return;
        }
        // Only the label is clamped below, not the line, so the shown time must lie between best
        // and worst for the line to fall in the plot.
        const double x = Centre(*shownTime_);
        Line(x, LandscapePlotTop - 2, x, LandscapeAxisY,
             "class='shown' stroke='" + std::string(ShownColour) + "' stroke-width='1.5'");
        TextAt(std::clamp(x, LandscapePlotLeft + 60, LandscapePlotLeft + LandscapePlotWidth - 60),
               LandscapePlotTop - 22, "этот порядок: " + std::to_string(*shownTime_),
               "class='shown' text-anchor='middle' font-weight='bold' fill='" +
                   std::string(ShownColour) + "'");
    }

    std::string& out_;
    const TLandscape& landscape_;
    std::optional<std::int64_t> shownTime_;
    std::int64_t best_;
    std::int64_t worst_;
    double unit_;
    // Points into landscape_.times, so that list must not change while the writer is in use.
    const TTimeOrders* top_ = nullptr; // the row most orders finish in
};

} // namespace

// Without shownTime no bar is highlighted and no marker is drawn.
std::string LandscapeChartSvg(const TLandscape& landscape, std::optional<std::int64_t> shownTime) {
    std::string svg;
    TLandscapeWriter(svg, landscape, shownTime).Write();
    return svg;
}

} // namespace bottles
