/*
 * Draws scale marks straight onto a diagram whose horizontal range is 0 to 100 units, with outward
 * ticks beyond both ends. The functions keep no state, so a caller can combine them freely over
 * one drawing.
 */
#include "printing/axis_ticks.h"

#include "results/result_support.h"

#include <string>

namespace qel {

// The hour scale replaces everything here, caption included, and ignores the tick heights.
void DrawIndoorDurationAxis(DiagramCall &c, int dayPart, double tickTop, double tickBottom, RgbColor axis) {
    DiagramDrawing &d = c.draw;
    const bool half = c.options.DiagOption_m2[0];
    if (c.options.HourScale) {
        d.DrawHourAxis(1, dayPart == 1 ? (half ? 12 : 11) : (half ? 22 : 21), axis);
        return;
    }
    if (dayPart == 1 || dayPart == 2)
        d.PrintTextAt(1, 50, 11.5, c.texts.Strings(dayPart == 1 ? 2677 : 2678));
    if (half) {
        for (int i = 50; i <= 100; ++i) {
            // Stretches 50 to 100 % over the whole width: 50 lands at 0, 75 at 50 and 100 at 100.
            const double x = 2 * i - 100;
            d.DrawPageLine(x, tickTop, x, tickBottom, axis);
            if (i % 10 == 0)
                d.PrintTextAt(1, x, 9, std::to_string(i));
        }
    } else {
        for (int p = 5; p <= 95; p += 5) {
            d.DrawPageLine(p, tickTop, p, tickBottom, axis);
            if (p % 20 == 0)
                d.PrintTextAt(1, p, 9, std::to_string(p));
        }
    }
}

void DrawTemperatureTicks(DiagramDrawing &d, int from, int to, double tick, RgbColor axis) {
    // Steps count from the start value, so it must be a multiple of 5 for labels to appear: from
    // -20 they come at -20, -10 and 0, from -22 never.
    for (int y = from; y <= to; y += 5) {
        d.DrawPageLine(0, y, -tick, y, axis);
        d.DrawPageLine(100, y, 100 + tick, y, axis);
        if (y % 10 == 0) {
            d.DrawPageLine(0, y, -2, y, axis);
            d.DrawPageLine(100, y, 102, y, axis);
            d.PrintTextAt(3, -5, y, std::to_string(y));
            d.PrintTextAt(2, 105, y, std::to_string(y));
        }
    }
}

void DrawDegreeTicks(DiagramDrawing &d, int from, int to, double tick, RgbColor axis) {
    for (int y = from; y <= to; ++y) {
        d.DrawPageLine(100, y, 100 + tick, y, axis);
        d.DrawPageLine(0, y, -tick, y, axis);
    }
}

void DrawRightScaleTop(DiagramDrawing &d, RgbColor axis) {
    d.DrawPageLine(100, 35, 101.5, 35, axis);
    d.DrawPageLine(100, 40, 102, 40, axis);
    d.PrintTextAt(2, 105, 40, "40");
    d.DrawPageLine(100, 45, 101.5, 45, axis);
}

} // namespace qel
