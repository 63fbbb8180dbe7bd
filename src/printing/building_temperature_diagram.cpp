/*
 * Draws indoor, outdoor and balance temperatures over the part of the year, one segment for each
 * half-degree outdoor class. End markers come first, then a pass with the kept curves, the support
 * lines, the indoor curve and the mode strip, and last a pass with the outdoor and balance curves.
 * Each pass starts again at x = 0 and carries the previous class's values along.
 */
#include "printing/building_temperature_diagram.h"

#include "printing/diagram_colours.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"

namespace qel {

bool OperatingModeColour(double mode, RgbColor &colour) {
    static constexpr RgbColor kModes[] = {0x000000, 0xE0E0E0, 0xFFFF00, 0xFF0000, 0x00FF00, 0x0000FF,
                                          0xFF00FF, 0x0000FF, 0x00FFFF, 0xE0E0E0, 0xFF0000, 0x00FF00};
    // The comparison is exact, so 3.5 or 12 matches nothing, and colour is then left untouched.
    for (int m = 0; m < 12; ++m)
        if (mode == m) {
            colour = kModes[m];
            return true;
        }
    return false;
}

void Draw_Build_Temp(DiagramCall &c, int p) {
    DrawCurvesOrReport(c, 2715, "Module:GLOBAL-Draw*B*Temperatur", [&] {
        DiagramDrawing &d = c.draw;
        const DiagramOptions &o = c.options;
        const DurationDiagramTables &t = c.tables;
        const int u = c.USERDAY_I;
        const bool bars = o.CurvesAsBars;
        auto marker = [&](bool left, double v, RgbColor colour) { DrawEndMarker(d, left, v, 0.5, colour); };
        marker(true, t.ClimateMinTempDayPart(p), kRed);
        marker(true, t.Lv_BalansTemp(u, p, t.TempClassMin(p)), kDarkGreen);
        marker(false, t.ClimateMaxTempDayPart(p), kBlue);
        marker(false, t.Lv_BalansTemp(u, p, t.TempClassMax(p)), kDarkGreen);
        const int cmin = t.TempClassMin(p);
        const int cmax = t.TempClassMax(p);
        const float v = t.ReturnTemp_Room(u, p, cmax);
        marker(false, v, kBlack);
        d.PrintTextAt(1, 95, v + 2.0, TemperatureLabel(v, o.format));

        double x = 0;
        double prevStoredBalance = t.StoredBalanceTemp(p, cmin + 1);
        double prevStoredIndoor = t.StoredIndoorTemp(p, cmin);
        double prevStoredX = t.StoredPartOfYear(p, cmin + 1);
        double prevIndoor = t.ReturnTemp_Room(u, p, cmin);
        const float limit = t.Lv_MaxTillatenTemp(u);
        for (int k = cmin; k <= cmax; ++k) {
            const double tk = k / 2.0;
            const double prevX = x;
            x = t.Kv_FikPartOfYear(p, k);
            if (o.MemkurvBalans) {
                const double s = t.StoredBalanceTemp(p, k);
                DrawCurveSegment(d, bars, prevX, prevStoredBalance, x, s, kPaleGrey);
                prevStoredBalance = s;
            }
            if (o.MemkurvRumstemp) {
                const double s = t.StoredIndoorTemp(p, k);
                DrawCurveSegment(d, bars, prevX, prevStoredIndoor, x, s, kPaleGrey);
                prevStoredIndoor = s;
            }
            if (o.MemkurvUtetemp) {
                const double storedX = t.StoredPartOfYear(p, k);
                // The kept outdoor curve runs along its own x values. Classes are 0.5 °C apart, so
                // tk - 0.4 is the previous class with the same 0.1 offset: k = 20 gives 9.6 and
                // 10.1.
                DrawCurveSegment(d, bars, prevStoredX, tk - 0.4, storedX, tk + 0.1, kPaleGrey);
                prevStoredX = storedX;
            }
            // The second argument of ReturnTemp_Room is more than a day part: 0 gives the upper
            // end of the support line, -1 the other end and -2 the operating mode.
            const double highest = t.ReturnTemp_Room(u, 0, k);
            if (o.ShowMaxMinIndoorTemp)
                d.DrawPageLine(x, t.ReturnTemp_Room(u, -1, k), x, highest, kPaleGrey);
            const double indoor = t.ReturnTemp_Room(u, p, k);
            // A limit of 500 or more switches the warning off. With a limit of 26 and a highest of
            // 27 the segment turns red, even if the indoor value of this day part is 25.
            const bool tooWarm = highest > limit && limit < 500;
            DrawCurveSegment(d, bars, prevX, prevIndoor, x, indoor, tooWarm ? kRed : kBlack);
            prevIndoor = indoor;
            if (!d.onPage() && o.DebugModeStrip) {
                const double mode = t.ReturnTemp_Room(u, -2, k);
                RgbColor colour = 0;
                if (OperatingModeColour(mode, colour)) {
                    // Outside bar mode, 6 and 8 are drawn as a line of no length at x; the other
                    // modes fill the strip from the previous class.
                    if (!bars && (mode == 6 || mode == 8))
                        d.DrawPageLine(x, 46, x, 46, colour);
                    else
                        d.DrawPageLine(prevX, 46, x, 46, colour);
                }
            }
        }

        // A second pass over the same classes, so that these curves are drawn after, and thus
        // over, those of the first.
        x = 0;
        double prevOut = cmin / 2.0;
        double prevB2 = t.BalanceTemp2(u, p, cmin);
        double prevB = t.Lv_BalansTemp(u, p, cmin);
        for (int k = cmin; k <= cmax; ++k) {
            const double tk = k / 2.0;
            const double b = t.Lv_BalansTemp(u, p, k);
            const double b2 = t.BalanceTemp2(u, p, k);
            const double prevX = x;
            x = t.Kv_FikPartOfYear(p, k);
            // The raster goes in before the curves of its class. The width must return to 4 here,
            // since nothing later in the loop sets it.
            if (o.Raster) {
                d.LineW(1);
                d.DrawPageLine(x, b, x, tk, b > tk ? kRed : kBlue);
                d.DrawPageLine(x, b, x, b2, kMagenta);
                d.LineW(4);
            }
            DrawCurveSegment(d, bars, prevX, prevOut + 0.1, x, tk + 0.1, kGrey);
            DrawCurveSegment(d, bars, prevX, prevB2, x, b2, kRed);
            DrawCurveSegment(d, bars, prevX, prevB, x, b, kBlack);
            prevOut = tk;
            prevB2 = b2;
            prevB = b;
        }
    });
}

} // namespace qel
