/*
 * Draws everything around the curves of a duration diagram. Axlar picks one of four frames by
 * diagram type, and each frame draws its titles, then the grid, then the axes with ticks and
 * labels, all in the units of its own kind. The frames share the percent axis, the temperature
 * caption and SubtitleLines, which decides the subtitle texts while the frame decides where they
 * go. Values the curves need afterwards, the power scale and the flow factor, are left in the
 * call's frame state, so the frame has to be drawn before its curves. The flow and power frames
 * also keep a step mark that the error message shows.
 */
#include "printing/diagram_axes.h"

#include "common/format_pattern.h"
#include "common/prompt.h"
#include "platform/vb.h"
#include "printing/axis_ticks.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"
#include "results/result_support.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace qel {

namespace {

constexpr RgbColor kFlowGreen = rgbColor(0, 128, 0);
constexpr RgbColor kEfficiencyBlue = rgbColor(0, 0, 255);

// The percent duration axis under the x axis at y = 0: ticks to t1, at the multiples of 10 to t10, at
// those of 20 to t20 with the label at labelY.
void percentAxis(DiagramCall &c, double t1, double t10, double t20, double labelY, RgbColor colour) {
    // The ticks are drawn on top of each other: a multiple of 20 gets all three lengths, and the
    // longest one shows. Lengths and labelY are passed in because the height of a y unit differs
    // between the frames.
    DiagramDrawing &d = c.draw;
    auto tick = [&](double x, float p) {
        d.DrawPageLine(x, 0, x, t1, colour);
        // The rounded value only decides the tick length and whether there is a label; the label
        // itself prints the unrounded p, which can have decimals when the axis starts at a
        // fraction.
        const std::int16_t whole = vb::CInt(p);
        if (whole % 10 == 0)
            d.DrawPageLine(x, 0, x, t10, colour);
        if (whole % 20 == 0) {
            d.DrawPageLine(x, 0, x, t20, colour);
            d.PrintTextAt(1, x, labelY, vb::CStr(p, c.options.format.decimalSign));
        }
    };
    // A shortened axis gets a tick at each percent after its start, a whole one at each fifth
    // percent. With a start of 80 the ticks run from 81 to 99; a start above 98 gives none, so the
    // division in DurationAxisX is not reached at 100.
    const float A = c.options.Axelstart;
    if (A > 0) {
        for (float p = A + 1; p <= 99; p += 1)
            tick(DurationAxisX(p, A), p);
    } else {
        for (int p = 5; p <= 95; p += 5)
            tick(p, static_cast<float>(p));
    }
}

// The caption of the temperature scale on the left axis.
void temperatureCaption(DiagramCall &c) {
    c.draw.PrintVerticalText(-10, -20, c.texts.Strings(544));
    c.draw.PrintTextAt(0, -10, 35, "[°C]");
}

// The y unit is °C with the bottom axis at 10, so the horizontal axis lies on y = 10 and not on 0.
void indoorFrame(DiagramCall &c, int dayPart, RgbColor axis, RgbColor grid) {
    DiagramDrawing &d = c.draw;
    d.SetBoxBold(false);
    d.PrintTextAt(1, 50, 45.5, c.texts.Strings(1360));
    d.SetBoxBold(true);
    for (const SubtitleLine &s : SubtitleLines(c, dayPart, 2675, 2676, false))
        d.PrintTextAt(1, 50, 44, s.text);
    // A negative width means dotted lines. The grid goes first, so that the solid axes, drawn
    // after the next LineW, lie on top of it.
    d.LineW(-1);
    for (int y = 12; y <= 44; ++y)
        d.DrawPageLine(0, y, 100, y, grid);
    d.LineW(4);
    d.DrawPageLine(0, 10, 100, 10, axis);
    DrawIndoorDurationAxis(c, dayPart, 10, 9.5, axis);
    temperatureCaption(c);
    d.DrawPageLine(0, 10, 0, 45, axis);
    d.DrawPageLine(100, 10, 100, 45, axis);
    DrawTemperatureTicks(d, 10, 45, 1.5, axis);
    DrawDegreeTicks(d, 11, 44, 0.7, axis);
}

// The duration axis of the flow and power frames, in hours or in percent with its caption; ticks and
// labels scale with the frame's top.
void durationAxis(DiagramCall &c, int dayPart, int hourAxisPosition, double captionY, double top,
                  RgbColor axis, std::string &LA) {
    // The hour axis gets no caption here and leaves the step mark as it was; only the percent
    // branch sets it to 2.
    if (c.options.HourScale) {
        c.draw.DrawHourAxis(hourAxisPosition, dayPart == 1 ? 11 : 21, axis);
        return;
    }
    c.draw.PrintTextAt(1, 50, captionY, c.texts.Strings(2680));
    LA = "2";
    // The lengths are fractions of the frame's top, so the ticks look alike in both frames: a top
    // of 40 gives 0.5, 0.67 and 1 unit, a top of 1000 gives 12.5, 16.7 and 25.
    percentAxis(c, -top / 80, -top / 60, -top / 40, -top / 12, axis);
}

// The frame is always 1000 units high whatever the flows are; both the flow scale on the left and
// the percent scale on the right are converted to it.
void flowFrame(DiagramCall &c, int dayPart, RgbColor axis, RgbColor grid, std::string &LA) {
    DiagramDrawing &d = c.draw;
    const DiagramOptions &o = c.options;
    const DurationDiagramTables &t = c.tables;
    d.SetBoxBold(false);
    d.PrintTextAt(1, 10, 1000, "Luftflöde [l/s.m²]");
    d.PrintTextAt(1, 90, 1000, "Verkningsgrad [%]");
    d.SetBoxBold(true);
    for (const SubtitleLine &s : SubtitleLines(c, dayPart, 2675, 2676, false)) {
        // Day parts 0 and 3 both give a Name line, but only day part 0 puts it at -100; for day
        // part 3 it falls through to -50.
        if (s.kind == SubtitleLine::Name && dayPart == 0)
            d.PrintTextAt(1, 50, -100, s.text);
        else if (s.kind == SubtitleLine::Plain)
            d.PrintTextAt(1, 50, 1070, s.text);
        else
            d.PrintTextAt(1, 50, -50, s.text);
    }
    LA = "0";
    d.LineW(1);
    const int u = c.USERDAY_I;
    // The scale must hold both flow series over all classes of the day part. With an empty class
    // range M stays 0 and FlowScaleFor returns its default scale.
    float M = 0;
    for (int k = t.TempClassMin(dayPart); k <= t.TempClassMax(dayPart); ++k)
        M = std::max({M, t.AirFlowByClass(u, 1, k), t.AirFlowByClass(u, 2, k)});
    const FlowAxisScale scale = FlowScaleFor(M);
    const double S = scale.top;
    const double step = scale.step;
    d.FillPageBox(0, 0, -0.5, 1000, kFlowGreen);
    d.LineW(1);
    // Adding step repeatedly gathers rounding errors, so a tenth of a step is allowed past the
    // top. That keeps the top line and is too little to let in one more. The label loop below uses
    // the same limit.
    for (double v = 0; v <= S + step / 10; v += step)
        d.DrawPageLine(0, v / S * 1000, 100, v / S * 1000, grid);
    d.LineW(4);
    LA = "1";
    d.DrawPageLine(0, 0, 100, 0, axis);
    durationAxis(c, dayPart, 2, 1000.0 / 6, 1000, axis, LA);
    LA = "4";
    const char *pattern = S > 99 ? "0" : S > 9 ? "0.0" : "0.00";
    // The curve procedure multiplies flows by this factor to meet the scale drawn here: a top of 2
    // l/s·m² gives 500 units for each l/s·m².
    c.frame.FlowAxisFactor = static_cast<float>(1000 / S);
    for (double v = 0; v <= S + step / 10; v += step) {
        const double y = v / S * 1000;
        d.DrawPageLine(0, y, -1, y, axis);
        d.PrintTextAt(3, -5, y, Format(v, pattern, o.format));
    }
    d.DrawPageLine(0, 0, 0, 1000, axis);
    d.LineW(4);
    for (int v = 0; v <= 100; v += 10) {
        d.DrawPageLine(100, v * 10, 101, v * 10, axis);
        d.PrintTextAt(3, 105, v * 10, std::to_string(v) + "%");
    }
    d.FillPageBox(100, 0, 100.5, 1000, kEfficiencyBlue);
    d.LineW(4);
    LA = "5";
}

// Every y is a fraction of E, so the layout keeps its shape when the power scale changes. The main
// scale runs from -E/4 to E, with the temperature strip below it.
void powerFrame(DiagramCall &c, int dayPart, RgbColor axis, RgbColor grid, std::string &LA) {
    DiagramDrawing &d = c.draw;
    const DiagramOptions &o = c.options;
    const double E = c.frame.Effskala;
    auto number = [&](double v) { return vb::CStr(v, o.format.decimalSign); };
    d.SetBoxBold(false);
    d.PrintTextAt(1, 50, -0.3 * E, c.texts.Strings(2679));
    d.SetBoxBold(true);
    for (const SubtitleLine &s : SubtitleLines(c, dayPart, 2675, 2676, false))
        d.PrintTextAt(1, 50, 1.07 * E, s.text);
    LA = "0";
    d.LineW(-1);
    for (int v = -10; v <= 40; v += 2)
        d.DrawPageLine(0, v / 40.0 * E, 100, v / 40.0 * E, grid);
    d.LineW(5);
    LA = "1";
    d.DrawPageLine(0, 0, 100, 0, axis);
    durationAxis(c, dayPart, 0, -E / 6, E, axis, LA);
    LA = "3";
    d.PrintVerticalText(-10, -E / 8, c.texts.Strings(989));
    d.PrintTextAt(0, -10, E, "[W/m²]");
    d.DrawPageLine(0, -E / 4, 0, E, axis);
    d.DrawPageLine(100, -E / 4, 100, E, axis);
    LA = "4";
    // The counter is in fortieths of E: with E = 80 the labels become -20, 0, 20, 40, 60 and 80.
    // Dividing by 40.0 keeps the fractions.
    for (int v = -10; v <= 40; v += 10) {
        const double y = v / 40.0 * E;
        d.DrawPageLine(0, y, -2, y, axis);
        d.DrawPageLine(100, y, 102, y, axis);
        d.PrintTextAt(3, -5, y, number(y));
        d.PrintTextAt(2, 105, y, number(y));
    }
    // Maps the strip's temperatures to y, with warmer values further down: for E = 40, 20 °C gives
    // -14.67, 25 °C gives -17.33 and 30 °C gives -20.
    auto stripY = [&](double T) { return -E * (0.3 + (T - 15) / 75); };
    d.PrintTextAt(1, 50, -0.6 * E, c.texts.Strings(2681));
    d.LineW(-1);
    for (int T = 20; T <= 30; T += 5)
        d.DrawPageLine(0, stripY(T), 100, stripY(T), grid);
    d.LineW(4);
    d.DrawPageLine(0, -0.35 * E, 0, -0.5 * E, axis);
    d.DrawPageLine(100, -0.35 * E, 100, -0.5 * E, axis);
    for (int T = 20; T <= 30; T += 5) {
        const double y = stripY(T);
        d.DrawPageLine(0, y, -2, y, axis);
        d.DrawPageLine(100, y, 102, y, axis);
        d.PrintTextAt(3, -5, y + 0.025 * E, std::to_string(T));
        d.PrintTextAt(2, 105, y + 0.025 * E, std::to_string(T));
    }
    LA = "5";
}

int temperatureHourCode(const DiagramCall &c, int dayPart) {
    static constexpr int kSplitWeekday[] = {1, 61, 11, 31};
    static constexpr int kSplitHoliday[] = {1, 51, 41, 31};
    static constexpr int kNoSplit[] = {1, 11, 21, 31};
    // The clamp keeps the index inside the four-element tables for any day part.
    const int i = std::clamp(dayPart, 0, 3);
    if (c.options.WeekdayHolidaySplit)
        return c.USERDAY_I == 1 ? kSplitWeekday[i] : kSplitHoliday[i];
    return kNoSplit[i];
}

void temperatureFrame(DiagramCall &c, int dayPart, RgbColor axis, RgbColor grid) {
    DiagramDrawing &d = c.draw;
    const DiagramOptions &o = c.options;
    if (o.DiagramType == 0) {
        d.PrintTextAt(1, 50, 32, c.texts.Strings(2682));
    } else {
        d.SetBoxBold(false);
        d.PrintTextAt(1, 40, 45, c.texts.Strings(2683));
        d.SetBoxBold(true);
    }
    for (const SubtitleLine &s : SubtitleLines(c, dayPart, 2684, 2685, true))
        d.PrintTextAt(1, 50, -30, s.text);
    d.LineW(-1);
    for (int y = -30; y <= 30; y += 2)
        d.DrawPageLine(0, y, 100, y, grid);
    d.LineW(4);
    d.DrawPageLine(0, 0, 100, 0, axis);
    // The percent branch covers the whole duration axis and does not use Axelstart, unlike
    // percentAxis.
    if (o.HourScale) {
        d.DrawHourAxis(-1, temperatureHourCode(c, dayPart), axis);
    } else {
        for (int p = 5; p <= 95; p += 5) {
            d.DrawPageLine(p, 0, p, -1, axis);
            if (p % 20 == 0) {
                d.DrawPageLine(p, 0, p, -1.5, axis);
                d.PrintTextAt(1, p, -4, std::to_string(p));
            }
        }
        const std::string caption = dayPart == 1   ? c.texts.Strings(2677)
                                    : dayPart == 2 ? c.texts.Strings(2678)
                                                   : std::string("[%]");
        d.PrintTextAt(1, 50, -6, caption);
    }
    temperatureCaption(c);
    d.DrawPageLine(0, -30, 0, 30, axis);
    // The right scale goes on to 45 while the left one ends at 30, so the one-degree ticks below
    // run to 44 on the right but only to 29 on the left.
    d.DrawPageLine(100, -30, 100, 45, axis);
    DrawTemperatureTicks(d, -30, 30, 1.5, axis);
    for (int y = -29; y <= 44; ++y)
        d.DrawPageLine(100, y, 100.7, y, axis);
    for (int y = -29; y <= 29; ++y)
        d.DrawPageLine(0, y, -0.7, y, axis);
    DrawRightScaleTop(d, axis);
}

} // namespace

// The temperature frame gets one line for day parts 1 and 2. The other frames can get two, one or
// none: with only WeekdayHolidaySplit set they get a prefixed and a plain line, with only
// AirWeekdayHolidaySplit set they get none.
std::vector<SubtitleLine> SubtitleLines(const DiagramCall &c, int dayPart, std::int16_t lead1,
                                        std::int16_t lead2, bool temperatureFrame) {
    const DiagramOptions &o = c.options;
    if (dayPart != 1 && dayPart != 2)
        return {{SubtitleLine::Name, o.climateName}};
    const std::string lead = c.texts.Strings(dayPart == 1 ? lead1 : lead2) + o.climateName;
    const std::string prefix = c.texts.Strings(c.USERDAY_I == 1 ? 7578 : 7579) + " ";
    std::vector<SubtitleLine> lines;
    if (temperatureFrame) {
        if (o.WeekdayHolidaySplit)
            lines.push_back({SubtitleLine::Prefixed, prefix + lead});
        else
            lines.push_back({SubtitleLine::Plain, lead});
        return lines;
    }
    if (o.WeekdayHolidaySplit && (c.USERDAY_I == 1 || c.USERDAY_I == 2))
        lines.push_back({SubtitleLine::Prefixed, prefix + lead});
    if (!o.AirWeekdayHolidaySplit && !o.UserWeekdayHolidaySplit)
        lines.push_back({SubtitleLine::Plain, lead});
    return lines;
}

void ReportFrameError(DiagramCall &c, const std::exception &e, int DayPart, const std::string &LA) {
    c.prompt.messageBox(std::string(e.what()) + "  Pv_DayPart = " + std::to_string(DayPart) + "\n" +
                            c.texts.Strings(2687) + LA,
                        MsgButtons::OK, MsgIcon::Exclamation, "Modul:GLOBAL:Axlar");
}

FlowAxisScale FlowScaleFor(float largestFlow) {
    if (!std::isfinite(largestFlow))
        throw vb::Overflow();
    // Zero has no logarithm, so it takes a fixed scale before the calculation.
    if (largestFlow == 0)
        return {1, 0.1};
    // Takes the next power of ten above the flow, then lowers it if there is room: 7 keeps top 10
    // with step 1, 3 gets 5 with step 1, and 1.5 gets 2 with step 1. An exact 10 starts from 100
    // and ends at 20 with step 10.
    float S = static_cast<float>(std::pow(10.0, vb::Int(vb::Log10(largestFlow)) + 1));
    float step = S / 10;
    // Compared in Single, so a largest flow of 0.2 takes the top 0.2.
    if (largestFlow <= static_cast<float>(0.2f * S)) {
        S = 0.2f * S;
        step = S / 2;
    } else if (largestFlow <= static_cast<float>(0.5f * S)) {
        S = 0.5f * S;
        step = S / 5;
    }
    return {S, step};
}

// Stretches the part from Axelstart to 100 % over the full 0 to 100 units: with a start of 80, 90
// % lands at 50. Axelstart must not be 100, which makes the divisor zero.
double DurationAxisX(double p, double Axelstart) {
    return vb::Divide(p - Axelstart, (100 - Axelstart) / 100);
}

void Axlar(DiagramCall &c, int DayPart, RgbColor AxisColour, RgbColor GridColour) {
    // Declared outside the try block so the handler can still read the last step reached. The
    // indoor and temperature frames do not set it, so their message ends without a step.
    std::string LA;
    try {
        // The default is written back to the shared frame state, so the curves drawn later use the
        // same scale as the frame.
        if (c.frame.Effskala == 0)
            c.frame.Effskala = 40;
        const std::int16_t type = c.options.DiagramType;
        if (type == -2)
            indoorFrame(c, DayPart, AxisColour, GridColour);
        else if (type == 4)
            flowFrame(c, DayPart, AxisColour, GridColour, LA);
        else if (type > 0)
            powerFrame(c, DayPart, AxisColour, GridColour, LA);
        else
            temperatureFrame(c, DayPart, AxisColour, GridColour);
    } catch (const std::exception &e) {
        ReportFrameError(c, e, DayPart, LA);
    }
}

} // namespace qel
