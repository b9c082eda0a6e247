#include "GanttChart.h"

#include "SvgNumber.h"
#include "TaskTypes.h"
#include "TypeStyle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace bottles {

namespace {

// The picture grows with the list, so that up to 99 bottles most bars still carry their number.
constexpr double PlotLeft = 110; // room for the lane names
constexpr double RightMargin = 50;
constexpr double MinPlotWidth = 640;
constexpr double MaxPlotWidth = 2200;
constexpr double WidthPerBottle = 22;

constexpr double TitleBaseline = 24;
constexpr double LegendTop = 38;
constexpr double LegendEntryWidth = 120;
constexpr double LaneHeight = 34;
constexpr std::array<double, ConveyorCount> LaneTops = {68, 112};
constexpr double BarInset = 3;
constexpr double AxisY = 158;
constexpr double PictureHeight = 210;

// A digit of a common sans-serif font (DejaVu Sans, Arial) is at most 0.64 em wide: 7.7 pixels
// at the picture's font size 12. Bar labels are a size smaller, so that more of them fit.
constexpr double DigitWidth = 7.7;
constexpr double LabelDigitWidth = 7.0;
constexpr double LabelPadding = 2.5;
// Bars at least this wide get a 1-pixel gap on their right, so that neighbours stay apart.
constexpr double SeparatedBarWidth = 3;

constexpr std::string_view CompletionColour = "#c0392b";
// The frame of the first costly bottle lies just outside its bars, so that their colour shows.
constexpr double CostlyFrameOutset = 1.5;

double DigitCount(std::int64_t value) {
    return static_cast<double>(std::to_string(value).size());
}

// The smallest step of 1, 2 or 5 times a power of ten whose ticks lie at least minimumSpacing
// pixels apart.
std::int64_t TickStep(double scale, double minimumSpacing) {
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (static_cast<double>(factor * power) * scale >= minimumSpacing) {
                return factor * power;
            }
        }
    }
}

class TChartWriter {
public:
    TChartWriter(std::string& out, const TSchedule& schedule,
                 const std::optional<TChosenOrderMarks>& marks)
        : out_(out), schedule_(schedule), marks_(marks),
          plotWidth_(std::clamp(WidthPerBottle * static_cast<double>(schedule.bottles.size()),
                                MinPlotWidth, MaxPlotWidth)),
          range_(std::max<std::int64_t>(schedule.completionTime, 1)),
          scale_(plotWidth_ / static_cast<double>(range_)) {}

    void Write() {
        const std::string width = SvgNumber(PlotLeft + plotWidth_ + RightMargin);
        const std::string height = SvgNumber(PictureHeight);
        Raw("<?xml version='1.0' encoding='UTF-8'?>\n");
        Raw("<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height +
            "' viewBox='0 0 " + width + " " + height +
            "' font-family='DejaVu Sans, Arial, sans-serif' font-size='12'>\n");
        const std::string title =
            schedule_.bottles.empty()
                ? std::string("Список бутылок пуст: расписания нет")
                : std::string(marks_ ? "Расписание выбранного порядка, бутылок: "
                                     : "Расписание лучшей перестановки, бутылок: ") +
                      std::to_string(schedule_.bottles.size());
        Raw("<title>");
        Text(title);
        Raw("</title>\n");
        Raw("<rect width='" + width + "' height='" + height + "' fill='#ffffff'/>\n");
        TextAt(PlotLeft, TitleBaseline, title, "font-size='15' font-weight='bold'");

        WriteLegend();
        WriteLanes();
        if (!schedule_.bottles.empty()) {
            WriteAxis();
            WriteBars();
            WriteCompletion();
            WriteCostlyMark();
        }
        Raw("</svg>\n");
    }

private:
    [[nodiscard]] double X(std::int64_t time) const {
        return PlotLeft + static_cast<double>(time) * scale_;
    }

    void Raw(std::string_view text) { out_ += text; }
    void Text(std::string_view text) { out_ += XmlEscaped(text); }
    void TextAt(double x, double y, std::string_view text, std::string_view attributes = {}) {
        Raw("<text x='" + SvgNumber(x) + "' y='" + SvgNumber(y) + "'");
        if (!attributes.empty()) {
            Raw(" ");
            Raw(attributes);
        }
        Raw(">");
        Text(text);
        Raw("</text>\n");
    }
    void Rect(double x, double y, double width, double height, std::string_view fill) {
        Raw("<rect x='" + SvgNumber(x) + "' y='" + SvgNumber(y) + "' width='" + SvgNumber(width) +
            "' height='" + SvgNumber(height) + "' fill='" + std::string(fill) + "'/>\n");
    }
    void Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
        Raw("<line x1='" + SvgNumber(x1) + "' y1='" + SvgNumber(y1) + "' x2='" + SvgNumber(x2) +
            "' y2='" + SvgNumber(y2) + "' " + std::string(attributes) + "/>\n");
    }

    // Only the types the order holds.
    void WriteLegend() {
        std::array<bool, BottleTypeCount> present{};
        for (const TScheduledBottle& bottle : schedule_.bottles) {
            present[static_cast<std::size_t>(std::clamp<std::int32_t>(bottle.type, 1, 3) - 1)] =
                true;
        }
        double x = PlotLeft;
        for (int type = 1; type <= BottleTypeCount; ++type) {
            if (present[static_cast<std::size_t>(type - 1)]) {
                const TTypeStyle& style = StyleOfType(type);
                Rect(x, LegendTop, 12, 12, style.colour);
                TextAt(x + 17, LegendTop + 10.5, style.name);
                x += LegendEntryWidth;
            }
        }
    }

    void WriteLanes() {
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            const double top = LaneTops[static_cast<std::size_t>(conveyor - 1)];
            Rect(PlotLeft, top, plotWidth_, LaneHeight, "#eef1f4");
            TextAt(PlotLeft - 12, top + LaneHeight / 2 + 4.5,
                   std::to_string(conveyor) + " конвейер", "text-anchor='end' font-size='13'");
        }
    }

    void WriteAxis() {
        const double labelWidth = DigitCount(range_) * DigitWidth;
        const std::int64_t step = TickStep(scale_, std::max(labelWidth + 14, 48.0));
        for (std::int64_t time = 0; time <= range_; time += step) {
            const double x = X(time);
            Line(x, LaneTops[0], x, AxisY, "stroke='#c8ccd2' stroke-width='1'");
            Line(x, AxisY, x, AxisY + 5, "stroke='#333333' stroke-width='1'");
            TextAt(x, AxisY + 18, std::to_string(time), "text-anchor='middle'");
        }
        Line(PlotLeft, AxisY, PlotLeft + plotWidth_, AxisY, "stroke='#333333' stroke-width='1'");
        TextAt(PlotLeft - 12, AxisY + 18, "время", "text-anchor='end' fill='#555555'");
    }

    void WriteBars() {
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            const double top = LaneTops[static_cast<std::size_t>(conveyor - 1)];
            Raw("<g>\n");
            std::int64_t position = 0;
            for (const TScheduledBottle& bottle : schedule_.bottles) {
                ++position;
                const std::int32_t start = conveyor == 1 ? bottle.start1 : bottle.start2;
                const std::int32_t finish = conveyor == 1 ? bottle.finish1 : bottle.finish2;
                WriteBar(top, X(start), X(finish), StyleOfType(bottle.type).colour, position);
            }
            Raw("</g>\n");
        }
    }

    void WriteBar(double top, double left, double right, std::string_view colour,
                  std::int64_t position) {
        const double width = right - left;
        if (width <= 0) {
            // A bottle that takes no time on this conveyor: a thin mark where it passes.
            Line(left, top + BarInset, left, top + LaneHeight - BarInset,
                 "stroke='" + std::string(colour) + "' stroke-width='1.5'");
            return;
        }
        Rect(left, top + BarInset, width >= SeparatedBarWidth ? width - 1 : width,
             LaneHeight - 2 * BarInset, colour);
        if (DigitCount(position) * LabelDigitWidth + 2 * LabelPadding <= width - 1) {
            TextAt(left + (width - 1) / 2, top + LaneHeight / 2 + 4, std::to_string(position),
                   "text-anchor='middle' fill='#ffffff' font-size='11'");
        }
    }

    void WriteCompletion() {
        const double x = X(schedule_.completionTime);
        Line(x, LaneTops[0] - 6, x, AxisY + 5,
             "stroke='" + std::string(CompletionColour) +
                 "' stroke-width='2' stroke-dasharray='6,3'");
        TextAt(x, AxisY + 40, "Время завершения: " + std::to_string(schedule_.completionTime),
               "text-anchor='end' font-weight='bold' fill='" + std::string(CompletionColour) + "'");
    }

    // A frame around both bars of the bottle, and its position named under the axis on the left,
    // where the completion time (on the right) leaves room.
    void WriteCostlyMark() {
        if (!marks_ || marks_->costlyPosition < 1 ||
            static_cast<std::size_t>(marks_->costlyPosition) > schedule_.bottles.size()) {
            return;
        }
        const TScheduledBottle& bottle =
            schedule_.bottles[static_cast<std::size_t>(marks_->costlyPosition - 1)];
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            const double top = LaneTops[static_cast<std::size_t>(conveyor - 1)];
            const double left = X(conveyor == 1 ? bottle.start1 : bottle.start2);
            const double right = X(conveyor == 1 ? bottle.finish1 : bottle.finish2);
            Raw("<rect class='costly' x='" + SvgNumber(left - CostlyFrameOutset) + "' y='" +
                SvgNumber(top + BarInset - CostlyFrameOutset) + "' width='" +
                SvgNumber(right - left + 2 * CostlyFrameOutset) + "' height='" +
                SvgNumber(LaneHeight - 2 * BarInset + 2 * CostlyFrameOutset) +
                "' fill='none' stroke='" + std::string(CompletionColour) +
                "' stroke-width='2'/>\n");
        }
        TextAt(PlotLeft, AxisY + 40,
               "Первое дорогое место: " + std::to_string(marks_->costlyPosition),
               "font-weight='bold' fill='" + std::string(CompletionColour) + "'");
    }

    std::string& out_;
    const TSchedule& schedule_;
    std::optional<TChosenOrderMarks> marks_; // none for the best order
    double plotWidth_;
    std::int64_t range_;
    double scale_;
};

} // namespace

std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string GanttChartSvg(const TSchedule& schedule) {
    std::string svg;
    TChartWriter(svg, schedule, std::nullopt).Write();
    return svg;
}

std::string GanttChartSvg(const TSchedule& schedule, const TChosenOrderMarks& marks) {
    std::string svg;
    TChartWriter(svg, schedule, marks).Write();
    return svg;
}

} // namespace bottles
