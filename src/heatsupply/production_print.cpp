/*
 * Draws the supply temperature page on a canvas, from top to bottom. Each circuit block opens its
 * own curve editor on the supply data, prints the table and settings on the left and the chart on
 * the right, and returns the height where the next block may start. The page function chains the
 * blocks through that value and ends with the hot-water line. Font name and scale are set once at
 * the start, and the blocks rely on them.
 */
#include "heatsupply/production_print.h"

#include "common/canvas.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/production_supply_curve.h"
#include "platform/vb.h"

#include <algorithm>
#include <string>

namespace qel::heat {

namespace {

void text(Canvas &c, double x, double y, const std::string &t, bool bold = false) {
    // Bold is set on every call, so a heading never passes its weight on to the text after it.
    c.setFontBold(bold);
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(t, false);
}

std::string degrees(float v) {
    return vb::CStr(v);
}

// One curve block from its top edge (cm); returns the bottom edge.
double block(Canvas &c, double top, const Primärenergi &supply, SupplyCurveEditor::Kind kind) {
    // The count is the stored whole number, so reading it never asks the user anything.
    const UnattendedServices none;
    SupplyCurveEditor e(none.services);
    e.open(kind, supply);
    text(c, 0.5, top, e.title(), true);
    double y = top + 0.7;
    text(c, 4.5, y, "Utetemp", true);
    text(c, 7.0, y, "Framledningstemp", true);
    if (e.returnShow)
        text(c, 10.5, y, "Returtemp", true);
    const int n = std::clamp(e.count(), 0, SupplyCurveEditor::kMaxBreakPoints);
    // Moves down before printing, so y always stands on the last line written. Index 0 is the
    // lower end of the curve, -1 the upper end, and 1 to n are the break points between them.
    auto row = [&](const std::string &head, int j) {
        y += 0.5;
        text(c, 0.5, y, head);
        text(c, 4.5, y, degrees(e.WorkCurve(1, j)) + " °C");
        text(c, 7.0, y, degrees(e.WorkCurve(2, j)) + " °C");
        if (e.returnShow)
            text(c, 10.5, y, degrees(e.WorkCurve(3, j)) + " °C");
    };
    row("Min utetemp", 0);
    for (int k = 1; k <= std::min(n, kPrintedBreakPoints); ++k)
        row("Brytpunkt " + std::to_string(k), k);
    // Break points beyond the eighth are only counted: nine of them give eight rows and the line
    // \"... 1 brytpunkter till\".
    if (n > kPrintedBreakPoints) {
        y += 0.5;
        text(c, 0.5, y, "... " + std::to_string(n - kPrintedBreakPoints) + " brytpunkter till");
    }
    row("Max utetemp", -1);
    y += 0.6;
    text(c, 0.5, y, "Antal brytpunkter mellan max och minvärdet: " + std::to_string(e.count()));
    y += 0.5;
    auto mark = [](bool on) { return std::string(on ? "[x] " : "[ ] "); };
    text(c, 0.5, y, mark(e.lowConst) + "under detta värde är värdet konstant");
    y += 0.5;
    text(c, 0.5, y, mark(e.highConst) + "över detta värde är värdet konstant");
    y += 0.5;
    text(c, 0.5, y, mark(e.returnShow) + "Visa returtemp");

    // The chart to the right of the table: outdoor temperature across, water temperature up.
    const std::vector<CurveChartRow> rows = e.chartRows();
    // The search starts from the first row, so the editor must deliver at least one.
    float x0 = rows.front().outdoor, x1 = x0, y0 = rows.front().supply, y1 = y0;
    for (const CurveChartRow &r : rows) {
        x0 = std::min(x0, r.outdoor);
        x1 = std::max(x1, r.outdoor);
        // The return temperature widens the axis only when it is shown; otherwise the supply value
        // is repeated and has no effect.
        y0 = std::min({y0, r.supply, e.returnShow ? r.ret : r.supply});
        y1 = std::max({y1, r.supply, e.returnShow ? r.ret : r.supply});
    }
    // A flat range is widened to 1 so that px and py do not divide by zero. A constant supply of
    // 55 gets an axis from 55 to 56 and runs along the bottom edge.
    if (x1 - x0 < 1e-3f)
        x1 = x0 + 1;
    if (y1 - y0 < 1e-3f)
        y1 = y0 + 1;
    const double L = 13.0, R = 17.8, T = top + 0.7, B = top + 5.0;
    auto px = [&](float x) { return L + (x - x0) / (x1 - x0) * (R - L); };
    // Heights on the page grow downwards, so the scale is turned over: y0 lands on B and y1 on T.
    auto py = [&](float v) { return B - (v - y0) / (y1 - y0) * (B - T); };
    c.box(L, T, R, B, false, kBlack);
    for (size_t i = 1; i < rows.size(); ++i) {
        c.line(px(rows[i - 1].outdoor), py(rows[i - 1].supply), px(rows[i].outdoor), py(rows[i].supply),
               rgbColor(255, 0, 0));
        if (e.returnShow)
            c.line(px(rows[i - 1].outdoor), py(rows[i - 1].ret), px(rows[i].outdoor), py(rows[i].ret),
                   rgbColor(0, 0, 255));
    }
    c.setFontSize(7);
    text(c, L, B + 0.1, degrees(x0));
    text(c, R - 0.8, B + 0.1, degrees(x1));
    text(c, L - 0.9, T, degrees(y1));
    text(c, L - 0.9, B - 0.3, degrees(y0));
    // Back to the size that the page set, which the next block's text depends on.
    c.setFontSize(9);
    // The lower of table and chart decides. Without break points the table ends at top + 3.8 and
    // the chart at top + 5.0, so the result is top + 5.8; with eight the table reaches top + 7.8.
    return std::max(y, B) + 0.8;
}

} // namespace

void paintSupplyTemperaturePage(Canvas &c, const Primärenergi &supply) {
    c.scaleCentimetres(0, 0);
    c.setFontName("Arial");
    c.setFontSize(12);
    text(c, 0.5, 0.4, "Byggnadsdata", true);
    c.setFontSize(9);
    double y = block(c, 1.4, supply, SupplyCurveEditor::Kind::Radiator);
    // The rule lies midway in the 0.8 cm gap that the block leaves below itself.
    c.line(0.5, y - 0.4, kSupplyPageWidth - 0.5, y - 0.4, kBlack);
    y = block(c, y, supply, SupplyCurveEditor::Kind::Ventilation);
    c.line(0.5, y - 0.4, kSupplyPageWidth - 0.5, y - 0.4, kBlack);
    text(c, 0.5, y, "Fram/Returledningstemperaturer för varmvattengenerering", true);
    text(c, 0.5, y + 0.6, "Framledningstemperatur");
    text(c, 7.0, y + 0.6, degrees(supply.FrWaterFram) + " °C");
}

} // namespace qel::heat
