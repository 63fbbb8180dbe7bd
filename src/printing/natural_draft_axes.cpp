/*
 * Draws the fixed parts of a diagram with two zones, temperature at y 15 to 40 and air change at y
 * -30 to 0, with the duration axis at y 10 between them. On the way it searches the draft table
 * for the largest air change and stores the matching scale top in the shared frame. The labels
 * here read that value, and so do the curves, which therefore have to be drawn afterwards.
 */
#include "printing/natural_draft_axes.h"

#include "common/format_pattern.h"
#include "platform/vb.h"
#include "printing/axis_ticks.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"
#include "results/result_support.h"

#include <string>

namespace qel {

namespace {
constexpr double kAirHeatCapacity = 1215.6; // J/(m³·K)
} // namespace

float DraftScaleTopFor(double M) {
    static constexpr struct {
        double above;
        float top;
    } kLadder[] = {{300, 3000}, {150, 300}, {90, 150},  {60, 90},   {30, 60},   {15, 30},    {9, 15},  {6, 9},
                   {3, 6},      {1.5, 3},   {0.9, 1.5}, {0.6, 0.9}, {0.3, 0.6}, {0.15, 0.3}, {0, 0.15}};
    // Steps run from large to small and the first match wins, so their order matters. The
    // comparison is strict: 90 gives a top of 90, 100 gives 150, and anything above 300 gives
    // 3000.
    for (const auto &step : kLadder)
        if (M > step.above)
            return step.top;
    return 1;
}

double AirChangeOf(double heatFlowCoefficient, double volume) {
    // W/K over m³ and over the heat capacity gives changes per second, and 3600 turns them into
    // changes per hour. 1215.6 W/K in 3600 m³ is exactly 1 per hour.
    return vb::Divide(heatFlowCoefficient, volume) * 3600 / kAirHeatCapacity;
}

void DrawNaturalDraftDiagram(DiagramCall &c, int DayPart, RgbColor axis, RgbColor grid) {
    DiagramDrawing &d = c.draw;
    const DiagramOptions &o = c.options;
    try {
        // The default is written into the frame, so code that reads Effskala later finds 40
        // instead of 0.
        if (c.frame.Effskala == 0)
            c.frame.Effskala = 40;
        d.SetBoxBold(false);
        d.PrintTextAt(1, 50, 45.5, "Byggnadens inomhustemperatur självdrag");
        d.SetBoxBold(true);
        std::string subtitle = o.climateName;
        if (DayPart == 1 || DayPart == 2)
            subtitle = c.texts.Strings(DayPart == 1 ? 2675 : 2676) + o.climateName;
        d.PrintTextAt(1, 50, 40, subtitle);
        // The grid of both zones is drawn before the axes, so that axis lines and ticks lie on top
        // of it.
        d.LineW(-1);
        for (int y = 15; y <= 40; ++y)
            d.DrawPageLine(0, y, 100, y, grid);
        for (int y = -30; y <= 0; ++y)
            d.DrawPageLine(0, y, 100, y, grid);
        d.LineW(4);
        d.DrawPageLine(0, 10, 100, 10, axis);
        DrawIndoorDurationAxis(c, DayPart, 11, 9, axis);
        d.PrintVerticalText(-8, -45, c.texts.Strings(544));
        d.PrintTextAt(0, 2, 45, "[°C]");
        d.DrawPageLine(0, 15, 0, 41, axis);
        d.DrawPageLine(100, 15, 100, 41, axis);
        DrawTemperatureTicks(d, 15, 40, 1.1, axis);
        DrawDegreeTicks(d, 15, 40, 0.5, axis);
        DrawRightScaleTop(d, axis);

        d.PrintVerticalText(-8, 0, "Självdrag");
        d.PrintTextAt(0, 2, 0, "[oms/timma]");
        d.DrawPageLine(0, 0, 0, -30, axis);
        d.DrawPageLine(100, 0, 100, -30, axis);

        // Starting at 0 means that negative or zero flows never set the scale. A volume of 0
        // raises an error in this loop, before a new scale top is stored.
        double M = 0;
        for (int k = -100; k <= 100; ++k) {
            const double n = AirChangeOf(c.tables.DraftHeatFlowByClass(k), c.tables.Qe_VOLYM());
            if (n > M)
                M = n;
        }
        // Must be set before the labels below, which multiply by it.
        c.frame.DraftScaleTop = DraftScaleTopFor(M);

        for (int y = -30; y <= 0; y += 5) {
            d.DrawPageLine(0, y, -1.1, y, axis);
            d.DrawPageLine(100, y, 101.1, y, axis);
        }
        // Every tenth position gets a longer tick over the short one, and a label on both sides.
        for (int y = -30; y <= 0; y += 10) {
            d.DrawPageLine(0, y, -2, y, axis);
            d.DrawPageLine(100, y, 102, y, axis);
            // The zone is 30 units high with zero at its bottom: for a top of 3, y = -20 reads 10
            // / 30 * 3 = 1.0 and y = 0 reads 3.0.
            const std::string label = Format((y + 30) / 30.0 * c.frame.DraftScaleTop, "0.0", o.format);
            d.PrintTextAt(3, -5, y, label);
            d.PrintTextAt(2, 105, y, label);
        }
        DrawDegreeTicks(d, -30, 0, 0.5, axis);
    } catch (const std::exception &e) {
        // What was drawn before the error stays on the page.
        ReportFrameError(c, e, DayPart, "");
    }
}

} // namespace qel
