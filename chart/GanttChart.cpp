#include "GanttChart.h"

#include "ChartMetrics.h"
#include "SequenceToText.h"
#include "SvgNumber.h"
#include "TaskTypes.h"
#include "TypeStyle.h"
#include "Utf8Characters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bottles {

namespace {

// The picture grows with the list, so that up to 99 bottles most bars still carry their number,
// and with its title line, so that the whole order fits on it.
constexpr double PlotLeft = 110; // room for the lane names
constexpr double RightMargin = 50;
constexpr double TitleRightMargin = 10;
constexpr double MinPlotWidth = 640;
constexpr double MaxPlotWidth = 2200;
constexpr double WidthPerBottle = 22;

constexpr double TitleBaseline = 24;
constexpr double TitleSize = 15;
constexpr double LegendTop = 38;
constexpr double LegendEntryWidth = 120;
constexpr double LegendTextOffset = 17;
// Between the legend and the first lane: the label of the best time, beside its line's top.
constexpr double BestLabelBaseline = 68;
constexpr double BestLineTop = 57;
constexpr double BestLabelGap = 4;
constexpr double LaneHeight = 34;
constexpr std::array<double, ConveyorCount> LaneTops = {76, 120};
constexpr double BarInset = 3;
constexpr double AxisY = 166;
constexpr double PictureHeight = 218;
// A strip without title and legend is this much shorter, at the top.
constexpr double UntitledRise = 50;

// Bar labels are a size smaller than the picture's text, so that more of them fit.
constexpr double LabelDigitWidth = 7.0;
constexpr double LabelPadding = 2.5;

constexpr std::string_view CompletionColour = "#c0392b";
// The best time's line differs from the order's own in colour and in its dashes, and is named;
// near black, so that it shows over the bars of every type.
constexpr std::string_view BestColour = "#222222";
constexpr double BestLineHalfWidth = 1;
constexpr std::string_view IdleLabelColour = "#4a5058";
constexpr std::string_view LaneColour = "#eef1f4";
// The frame of the first costly bottle lies just outside its bars, so that their colour shows.
constexpr double CostlyFrameOutset = 1.5;

double DigitCount(std::int64_t value) {
    return static_cast<double>(std::to_string(value).size());
}

// At most how wide text is drawn at font size em in a common sans-serif font: a blank 0.35 em, a
// digit 0.64 em (bold 0.7), any other character 0.8 em (bold 0.88), counted by UTF-8 character.
double TextWidth(std::string_view text, double em, bool bold = false) {
    double width = 0;
    for (const char c : text) {
        if (IsUtf8Continuation(c)) {
            continue;
        }
        if (c == ' ') {
            width += 0.35;
        } else if (c >= '0' && c <= '9') {
            width += bold ? 0.7 : 0.64;
        } else {
            width += bold ? 0.88 : 0.8;
        }
    }
    return width * em;
}

std::string OrderText(const TSchedule& schedule) {
    std::vector<std::int32_t> types;
    types.reserve(schedule.bottles.size());
    for (const TScheduledBottle& bottle : schedule.bottles) {
        types.push_back(bottle.type);
    }
    return NumbersToText(types);
}

// The title line, which names the order, so that a saved picture says what it shows; where the
// order does not fit, the count of its bottles.
std::string TitleOf(const TSchedule& schedule, const std::optional<TChosenOrderMarks>& marks,
                    bool withOrder = true) {
    if (schedule.bottles.empty()) {
        return "Список бутылок пуст: расписания нет";
    }
    const std::string time = std::to_string(schedule.completionTime);
    // Appended piece by piece: GCC 12 at -O3 warns falsely of overlap on "..." + string.
    std::string order = " ";
    if (withOrder) {
        order += OrderText(schedule);
    } else {
        order += "из ";
        order += std::to_string(schedule.bottles.size());
        order += " бутылок";
    }
    if (!marks) {
        return "Лучший порядок" + order + ": время " + time;
    }
    return "Порядок" + order + ": время " + time + ", лучшее " + std::to_string(marks->bestTime);
}

// The title for a plot of a given width (0: as wide as the title needs).
std::string TitleFor(const TSchedule& schedule, const std::optional<TChosenOrderMarks>& marks,
                     double plotWidth) {
    std::string title = TitleOf(schedule, marks);
    if (plotWidth > 0 && PlotLeft + TextWidth(title, TitleSize, true) + TitleRightMargin >
                             PlotLeft + plotWidth + RightMargin) {
        title = TitleOf(schedule, marks, false);
    }
    return title;
}

std::string BestTimeLabel(std::int64_t bestTime) {
    return "лучшее время " + std::to_string(bestTime);
}

std::string IdleTotalText(std::int64_t idle) {
    return "Конвейер 2 простаивает: " + std::to_string(idle);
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

// The plot's width for the list's length, and for the title line when there is one.
double NaturalPlotWidth(const TSchedule& schedule, const std::string& title, bool titled) {
    const double width = std::clamp(WidthPerBottle * static_cast<double>(schedule.bottles.size()),
                                    MinPlotWidth, MaxPlotWidth);
    return titled
               ? std::max(width, TextWidth(title, TitleSize, true) + TitleRightMargin - RightMargin)
               : width;
}

class TChartWriter {
public:
    TChartWriter(std::string& out, const TSchedule& schedule,
                 const std::optional<TChosenOrderMarks>& marks, const TGanttAxis& axis)
        : out_(out), schedule_(schedule), marks_(marks),
          title_(TitleFor(schedule, marks, axis.plotWidth)), titled_(axis.titled),
          plotWidth_(axis.plotWidth > 0 ? axis.plotWidth
                                        : NaturalPlotWidth(schedule, title_, axis.titled)),
          from_(axis.from),
          to_(axis.to > 0 ? axis.to : std::max<std::int64_t>(schedule.completionTime, 1)),
          range_(std::max<std::int64_t>(to_ - from_, 1)),
          scale_(plotWidth_ / static_cast<double>(range_)) {
        // Only an order that finishes later than the best one has a gap to show.
        if (marks_ && !schedule_.bottles.empty() && marks_->bestTime >= 0 &&
            marks_->bestTime < schedule_.completionTime && Shows(marks_->bestTime)) {
            bestX_ = X(marks_->bestTime);
        }
    }

    void Write() {
        // A strip without a title shows the picture from below the legend.
        const std::string top = SvgNumber(titled_ ? 0 : UntitledRise);
        const std::string width = SvgNumber(PlotLeft + plotWidth_ + RightMargin);
        const std::string height = SvgNumber(PictureHeight - (titled_ ? 0 : UntitledRise));
        Raw("<?xml version='1.0' encoding='UTF-8'?>\n");
        Raw("<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height +
            "' viewBox='0 " + top + " " + width + " " + height +
            "' font-family='DejaVu Sans, Arial, sans-serif' font-size='12'>\n");
        Raw("<title>");
        Text(title_);
        Raw("</title>\n");
        Raw("<rect " + (titled_ ? std::string() : "y='" + top + "' ") + "width='" + width +
            "' height='" + height + "' fill='#ffffff'/>\n");
        if (titled_) {
            TextAt(PlotLeft, TitleBaseline, title_,
                   "font-size='" + SvgNumber(TitleSize) + "' font-weight='bold'");
            WriteLegend();
        }
        WriteLanes();
        if (!schedule_.bottles.empty()) {
            WriteAxis();
            WriteBars();
            WriteIdleGaps();
            WriteCompletion();
            WriteBestTime();
            WriteCostlyMark();
        }
        Raw("</svg>\n");
    }

private:
    [[nodiscard]] double X(std::int64_t time) const {
        return PlotLeft + static_cast<double>(time - from_) * scale_;
    }
    [[nodiscard]] bool Shows(std::int64_t time) const { return time >= from_ && time <= to_; }
    // The part of from..to that the axis shows, in picture units; nothing outside it.
    [[nodiscard]] std::optional<std::pair<double, double>> Span(std::int64_t from,
                                                                std::int64_t to) const {
        if (to < from_ || from > to_ || (from < to && (to == from_ || from == to_))) {
            return std::nullopt;
        }
        return std::pair{X(std::max(from, from_)), X(std::min(to, to_))};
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

    // Where a label need pixels wide goes between left and right: in the middle, or where the
    // best time's line crosses the middle, in the middle of the wider side if it fits there;
    // nothing where it does not fit.
    [[nodiscard]] std::optional<double> LabelCentre(double left, double right, double need) const {
        if (need > right - left) {
            return std::nullopt;
        }
        const double centre = (left + right) / 2;
        if (!bestX_ || std::abs(*bestX_ - centre) >= need / 2 + BestLineHalfWidth) {
            return centre;
        }
        const double lineLeft = *bestX_ - BestLineHalfWidth;
        const double lineRight = *bestX_ + BestLineHalfWidth;
        if (right - lineRight >= lineLeft - left) {
            if (need <= right - lineRight) {
                return (lineRight + right) / 2;
            }
        } else if (need <= lineLeft - left) {
            return (left + lineLeft) / 2;
        }
        return std::nullopt;
    }

    // Only the types the order holds, then conveyor 2's idle time in all, by a piece of empty lane.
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
                TextAt(x + LegendTextOffset, LegendTop + 10.5, style.name);
                x += LegendEntryWidth;
            }
        }
        if (!schedule_.bottles.empty()) {
            Raw("<rect x='" + SvgNumber(x + 0.5) + "' y='" + SvgNumber(LegendTop + 0.5) +
                "' width='11' height='11' fill='" + std::string(LaneColour) +
                "' stroke='#8a9099' stroke-width='1'/>\n");
            TextAt(x + LegendTextOffset, LegendTop + 10.5, IdleTotalText(schedule_.conveyor2.idle));
        }
    }

    void WriteLanes() {
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            const double top = LaneTops[static_cast<std::size_t>(conveyor - 1)];
            Rect(PlotLeft, top, plotWidth_, LaneHeight, LaneColour);
            TextAt(PlotLeft - 12, top + LaneHeight / 2 + 4.5,
                   std::to_string(conveyor) + " конвейер", "text-anchor='end' font-size='13'");
        }
    }

    void WriteAxis() {
        const double labelWidth = DigitCount(to_) * DigitWidth;
        const std::int64_t step = TickStep(scale_, std::max(labelWidth + 14, 48.0));
        for (std::int64_t time = (from_ + step - 1) / step * step; time <= to_; time += step) {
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
                if (const auto span = Span(start, finish)) {
                    WriteBar(top, span->first, span->second, StyleOfType(bottle.type).colour,
                             position);
                }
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
        if (const auto centre = LabelCentre(
                left, right - 1, DigitCount(position) * LabelDigitWidth + 2 * LabelPadding)) {
            TextAt(*centre, top + LaneHeight / 2 + 4, std::to_string(position),
                   "text-anchor='middle' fill='#ffffff' font-size='11'");
        }
    }

    // How long conveyor 2 stood idle before each bottle, written in the gap where it fits, over a
    // dimension line from one end of the gap to the other, so that it reads as a length and not
    // as a position.
    void WriteIdleGaps() {
        const double top = LaneTops[ConveyorCount - 1];
        const double lineY = top + LaneHeight - 9;
        Raw("<g class='idle' fill='" + std::string(IdleLabelColour) + "'>\n");
        for (const TScheduledBottle& bottle : schedule_.bottles) {
            if (bottle.wait2 <= 0) {
                continue;
            }
            const auto span = Span(std::int64_t{bottle.start2} - bottle.wait2, bottle.start2);
            if (!span || span->first >= span->second) {
                continue;
            }
            const auto [left, right] = *span;
            if (const auto centre = LabelCentre(
                    left, right, DigitCount(bottle.wait2) * LabelDigitWidth + 2 * LabelPadding)) {
                TextAt(*centre, top + LaneHeight / 2 + 1, std::to_string(bottle.wait2),
                       "text-anchor='middle' font-size='11'");
                // Down the left end, across, down the right end.
                Raw("<path d='M" + SvgNumber(left + 1) + " " + SvgNumber(lineY - 3) + "v6m0 -3H" +
                    SvgNumber(right - 1) + "m0 -3v6' fill='none' stroke='" +
                    std::string(IdleLabelColour) + "' stroke-width='1'/>\n");
            }
        }
        Raw("</g>\n");
    }

    void WriteCompletion() {
        if (!Shows(schedule_.completionTime)) {
            return;
        }
        const double x = X(schedule_.completionTime);
        Line(x, LaneTops[0] - 6, x, AxisY + 5,
             "class='finish' stroke='" + std::string(CompletionColour) +
                 "' stroke-width='2' stroke-dasharray='6,3'");
        TextAt(x, AxisY + 40, "Время завершения: " + std::to_string(schedule_.completionTime),
               "text-anchor='end' font-weight='bold' fill='" + std::string(CompletionColour) + "'");
    }

    // A second dashed line at the best time, finer dashed than the order's own, named on its left
    // above the lanes (on its right where the picture's edge leaves no room).
    void WriteBestTime() {
        if (!bestX_) {
            return;
        }
        const double x = *bestX_;
        Line(x, BestLineTop, x, AxisY + 5,
             "class='best' stroke='" + std::string(BestColour) + "' stroke-width='" +
                 SvgNumber(2 * BestLineHalfWidth) + "' stroke-dasharray='2,3'");
        const std::string label = BestTimeLabel(marks_->bestTime);
        const bool left = x - BestLabelGap - TextWidth(label, 12, true) >= BestLabelGap;
        TextAt(left ? x - BestLabelGap : x + BestLabelGap, BestLabelBaseline, label,
               std::string(left ? "text-anchor='end'" : "text-anchor='start'") +
                   " font-weight='bold' fill='" + std::string(BestColour) + "'");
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
        if (!Span(bottle.start1, bottle.finish2)) {
            return;
        }
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            const double top = LaneTops[static_cast<std::size_t>(conveyor - 1)];
            const auto span = conveyor == 1 ? Span(bottle.start1, bottle.finish1)
                                            : Span(bottle.start2, bottle.finish2);
            if (!span) {
                continue;
            }
            const auto [left, right] = *span;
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
    std::string title_;
    bool titled_;
    double plotWidth_;
    std::int64_t from_;
    std::int64_t to_;
    std::int64_t range_;
    double scale_;
    std::optional<double> bestX_; // where the best time's line goes, for a slower order only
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
    return GanttChartSvg(schedule, std::nullopt, {});
}

std::string GanttChartSvg(const TSchedule& schedule, const TChosenOrderMarks& marks) {
    return GanttChartSvg(schedule, marks, {});
}

std::string GanttChartSvg(const TSchedule& schedule, const std::optional<TChosenOrderMarks>& marks,
                          const TGanttAxis& axis) {
    std::string svg;
    TChartWriter(svg, schedule, marks, axis).Write();
    return svg;
}

std::vector<std::string> GanttChartStrips(const TSchedule& schedule,
                                          const std::optional<TChosenOrderMarks>& marks,
                                          std::int64_t axisEnd) {
    const std::int64_t end =
        axisEnd > 0 ? axisEnd : std::max<std::int64_t>(schedule.completionTime, 1);
    const double natural = WidthPerBottle * static_cast<double>(schedule.bottles.size());
    if (natural <= StripPlotWidth) {
        return {GanttChartSvg(schedule, marks, {.to = end})};
    }
    const auto strips =
        std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(natural / StripPlotWidth)), end);
    std::vector<std::string> pictures;
    for (std::int64_t strip = 0; strip < strips; ++strip) {
        pictures.push_back(GanttChartSvg(schedule, marks,
                                         {.from = end * strip / strips,
                                          .to = end * (strip + 1) / strips,
                                          .plotWidth = StripPlotWidth,
                                          .titled = strip == 0}));
    }
    return pictures;
}

} // namespace bottles
