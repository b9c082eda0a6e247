/*
 * Builds the SVG text of an empty two-lane time grid by appending elements to one string.
 * TimeGridSvg makes a TGridWriter for a single picture; its constructor fixes the scale that turns
 * times into pixels, and Write then adds the background, the lanes, the axis and the closing tag
 * in that order. SVG paints later elements over earlier ones, so the grid lines have to come after
 * the lane rectangles they cross.
 */
#include "TimeGridChart.h"

#include "ChartMetrics.h"
#include "SvgNumber.h"

#include <algorithm>
#include <string_view>

namespace bottles {

namespace {

// As wide as the schedule picture, so that both look alike on a page; the lanes are taller, as
// a pencil needs room.
constexpr double GridPlotLeft = 110;
constexpr double GridPlotWidth = 900;
constexpr double GridRightMargin = 30;
constexpr double GridLaneHeight = 72;
constexpr double FirstLaneTop = 10;
constexpr double LaneGap = 16;
constexpr double TickLength = 5;
constexpr double LabelOffset = 18;
constexpr double PictureBottomMargin = 8;
constexpr double LabelGap = 8;

constexpr std::string_view GridLaneColour = "#f4f6f8";
constexpr std::string_view GridColour = "#d5d9de";
constexpr std::string_view LabelledGridColour = "#aab0b8";

// The smallest of 1, 2, 5, 10, 20, ... units whose labels, widthOfLabel pixels each, stay apart.
std::int64_t LabelStep(double scale, double widthOfLabel) {
    // Ends because scale is above zero, so some power of ten is wide enough. At 9 pixels a unit
    // and labels 21 wide, 29 pixels are needed: 1 gives 9, 2 gives 18, 5 gives 45, so the step is
    // 5.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (static_cast<double>(factor * power) * scale >= widthOfLabel + LabelGap) {
                return factor * power;
            }
        }
    }
}

class TGridWriter {
public:
    // A length of 0 or less becomes 1, which keeps the division for scale_ away from zero. scale_
    // reads length_, so length_ has to stay declared before it: members are initialised in the
    // order of their declaration.
    explicit TGridWriter(std::int64_t length)
        : length_(std::max<std::int64_t>(length, 1)),
          scale_(GridPlotWidth / static_cast<double>(length_)) {}

    std::string Write() {
        const double width = GridPlotLeft + GridPlotWidth + GridRightMargin;
        // Lanes start at 10 and 98, the axis lies at 178 and the labels at 196, so the picture is
        // 204 high.
        const double height = AxisY() + LabelOffset + PictureBottomMargin;
        Raw("<?xml version='1.0' encoding='UTF-8'?>\n");
        Raw("<svg xmlns='http://www.w3.org/2000/svg' width='" + SvgNumber(width) + "' height='" +
            SvgNumber(height) + "' viewBox='0 0 " + SvgNumber(width) + " " + SvgNumber(height) +
            "' font-family='DejaVu Sans, Arial, sans-serif' font-size='12'>\n");
        Raw("<rect width='" + SvgNumber(width) + "' height='" + SvgNumber(height) +
            "' fill='#ffffff'/>\n");
        for (int conveyor = 1; conveyor <= 2; ++conveyor) {
            const double top = LaneTop(conveyor);
            Raw("<rect class='lane' x='" + SvgNumber(GridPlotLeft) + "' y='" + SvgNumber(top) +
                "' width='" + SvgNumber(GridPlotWidth) + "' height='" + SvgNumber(GridLaneHeight) +
                "' fill='" + std::string(GridLaneColour) +
                "' stroke='#8a9099' stroke-width='1'/>\n");
            Raw("<text x='" + SvgNumber(GridPlotLeft - 12) + "' y='" +
                SvgNumber(top + GridLaneHeight / 2 + 4.5) + "' text-anchor='end' font-size='13'>" +
                "Конвейер " + std::to_string(conveyor) + "</text>\n");
        }
        WriteAxis();
        Raw("</svg>\n");
        // The text is moved out, as a member is not moved by a plain return; the writer is spent
        // after this call.
        return std::move(out_);
    }

private:
    static double LaneTop(int conveyor) {
        return FirstLaneTop + (conveyor - 1) * (GridLaneHeight + LaneGap);
    }
    static double AxisY() { return LaneTop(2) + GridLaneHeight + LaneGap / 2; }
    [[nodiscard]] double X(std::int64_t time) const {
        return GridPlotLeft + static_cast<double>(time) * scale_;
    }

    void Raw(std::string_view text) { out_ += text; }
    void Line(std::string_view kind, double x, double y1, double y2, std::string_view colour) {
        Raw("<line class='" + std::string(kind) + "' x1='" + SvgNumber(x) + "' y1='" +
            SvgNumber(y1) + "' x2='" + SvgNumber(x) + "' y2='" + SvgNumber(y2) + "' stroke='" +
            std::string(colour) + "' stroke-width='1'/>\n");
    }

    void WriteAxis() {
        // Every label is taken to be as wide as the last one, which has the most digits, so a step
        // that suits it suits the shorter ones too.
        const double labelWidth = static_cast<double>(std::to_string(length_).size()) * DigitWidth;
        const std::int64_t step = LabelStep(scale_, labelWidth);
        const double axisY = AxisY();
        for (std::int64_t time = 0; time <= length_; ++time) {
            // The last label always stands; a step's label too near it gives way.
            const bool last = time == length_;
            // With length 103, a unit is about 8.7 pixels. If labels are 21 wide the step is 5,
            // but 100 lies only 26 pixels before the end, under the 29 needed, so 95 is labelled,
            // 100 is not and 103 is.
            const bool labelled =
                last || (time % step == 0 &&
                         static_cast<double>(length_ - time) * scale_ >= labelWidth + LabelGap);
            const std::string_view colour = labelled ? LabelledGridColour : GridColour;
            Line("grid", X(time), LaneTop(1), LaneTop(1) + GridLaneHeight, colour);
            Line("grid", X(time), LaneTop(2), LaneTop(2) + GridLaneHeight, colour);
            Line("tick", X(time), axisY, axisY + (labelled ? TickLength : TickLength / 2),
                 "#333333");
            if (labelled) {
                Raw("<text class='tick-label' x='" + SvgNumber(X(time)) + "' y='" +
                    SvgNumber(axisY + LabelOffset) + "' text-anchor='middle'>" +
                    std::to_string(time) + "</text>\n");
            }
        }
        Raw("<line x1='" + SvgNumber(GridPlotLeft) + "' y1='" + SvgNumber(axisY) + "' x2='" +
            SvgNumber(GridPlotLeft + GridPlotWidth) + "' y2='" + SvgNumber(axisY) +
            "' stroke='#333333' stroke-width='1'/>\n");
        Raw("<text x='" + SvgNumber(GridPlotLeft - 12) + "' y='" + SvgNumber(axisY + LabelOffset) +
            "' text-anchor='end' fill='#555555'>время</text>\n");
    }

    std::int64_t length_;
    double scale_;
    std::string out_;
};

} // namespace

std::string TimeGridSvg(std::int64_t length) {
    return TGridWriter(length).Write();
}

} // namespace bottles
