#include "printing/indoor_temperature_diagrams.h"

#include "platform/vb.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"
#include "printing/natural_draft_axes.h"
#include "results/result_support.h"

namespace qel {

namespace {

constexpr RgbColor kRed = rgbColor(255, 0, 0);
constexpr RgbColor kGreen = rgbColor(0, 255, 0);
constexpr RgbColor kPaleGrey = rgbColor(224, 224, 224);

void drawTemperatures(DiagramCall &c, int dp, bool naturalDraft) {
    DiagramDrawing &d = c.draw;
    const DiagramOptions &o = c.options;
    const DurationDiagramTables &t = c.tables;
    const int u = c.USERDAY_I;
    const auto &opt = o.DiagOption_m2;
    const auto &colour = o.IndoorLineColor;
    const int cmin = t.TempClassMin(dp);
    const int cmax = t.TempClassMax(dp);
    auto mean = [&](int i) { return static_cast<double>(t.ReturnTemp_Room(u, dp, i)); };
    auto lowest = [&](int i) { return static_cast<double>(t.ReturnTemp_Room(u, -1, i)); };
    auto highest = [&](int i) { return static_cast<double>(t.ReturnTemp_Room(u, 0, i)); };
    auto sorted = [&](int i) { return t.IndoorTempFreq(u, dp, i) - 0.1; };
    auto airChange = [&](int k) {
        return AirChangeOf(t.DraftHeatFlowByClass(k), t.Qe_VOLYM()) / c.frame.DraftScaleTop * 30 - 30;
    };

    const double th = t.ClimateMaxTempDayPart(dp);
    d.DrawPageLine(100, th, 103, th + 0.5, kWhite);
    d.DrawPageLine(100, th, 103, th - 0.5, kWhite);
    const float tm = t.ReturnTemp_Room(u, dp, cmax);
    d.DrawPageLine(100, tm, 103, tm + 0.5, kBlack);
    d.DrawPageLine(100, tm, 103, tm - 0.5, kBlack);
    d.PrintTextAt(1, 95, tm + 2.0, TemperatureLabel(tm, o.format));

    double prevX = 0;
    // The mean curve starts at the highest indoor temperature of the coldest class.
    double prevMean = highest(static_cast<int>(vb::Int(2 * static_cast<double>(t.ClimateMinTempClass(dp)))));
    double prevStored = t.StoredIndoorTemp(dp, cmin + 1);
    double prevOut = 0;
    bool firstGreySkipped = false;
    const bool bars = o.CurvesAsBars;
    for (int i = cmin; i <= cmax; ++i) {
        const double x = IndoorDiagramX(t.Kv_FikPartOfYear(dp, i), opt[0]);
        if (!d.onPage() && o.MemkurvRumstemp) {
            const double s = t.StoredIndoorTemp(dp, i);
            DrawCurveSegment(d, bars, prevX, prevStored, x, s, kWhite);
            prevStored = s;
            t.StoredIndoorTemp(dp, i) = t.ReturnTemp_Room(u, dp, i);
        }
        const double out = t.TempOfClass(dp, i);
        if (!naturalDraft || bars) {
            if (opt[9] && out > 10)
                DrawCurveSegment(d, bars, prevX, prevOut, x, out, colour[4]);
            if (opt[3])
                DrawCurveSegment(d, bars, prevX, lowest(i - 1), x, lowest(i), colour[1]);
            if (opt[5])
                DrawCurveSegment(d, bars, prevX, highest(i - 1), x, highest(i), colour[2]);
            if (opt[7])
                DrawCurveSegment(d, bars, prevX, sorted(i - 1), x, sorted(i), colour[3]);
            if (opt[1] || naturalDraft)
                DrawCurveSegment(d, bars, prevX, prevMean, x, mean(i), colour[0]);
        } else {
            if (prevOut > 10)
                d.DrawPageLine(prevX, prevOut, x, out, kRed);
            else if (firstGreySkipped)
                d.DrawPageLine(prevX, prevOut, x, out, kPaleGrey);
            else
                firstGreySkipped = true;
            d.DrawPageLine(prevX, prevMean, x, mean(i), colour[0]);
            if (o.AdvanceUser)
                d.DrawPageLine(prevX, airChange(i - 1), x, airChange(i), kGreen);
        }
        prevX = x;
        prevMean = mean(i);
        prevOut = out;
    }

    // The kept curves stay defined over all classes, also those another climate reaches.
    const int ch = static_cast<int>(vb::Int(2 * static_cast<double>(t.ClimateMaxTempDayPart(dp))));
    for (int k = -100; k <= cmin; ++k) {
        t.StoredIndoorTemp(dp, k) = t.ReturnTemp_Room(u, dp, cmin);
        t.StoredBalanceTemp(dp, k) = t.Lv_BalansTemp(u, dp, cmin);
        t.StoredPartOfYear(dp, k) = 0;
    }
    for (int k = ch; k <= 100; ++k) {
        t.StoredIndoorTemp(dp, k) = t.ReturnTemp_Room(u, dp, ch);
        t.StoredBalanceTemp(dp, k) = t.Lv_BalansTemp(u, dp, ch);
        t.StoredPartOfYear(dp, k) = 100;
    }

    if (!naturalDraft) {
        struct Entry {
            int option;
            std::int16_t text;
            RgbColor colour;
            double value;
        };
        const Entry legend[] = {
            {7, 2710, colour[3], sorted(cmax)},
            {1, 2711, colour[0], mean(cmax)},
            {3, 2712, colour[1], lowest(cmax)},
            {5, 2713, colour[2], highest(cmax) - 0.1},
            {9, 2714, colour[4], t.TempOfClass(dp, cmax)},
        };
        double y = 43;
        for (const Entry &e : legend) {
            if (!opt[static_cast<std::size_t>(e.option)])
                continue;
            d.SetPrintForeColor(e.colour);
            d.PrintTextAt(1, 50, y, c.texts.Strings(e.text));
            d.DrawPageLine(105, e.value, 100, e.value, e.colour);
            y -= 1;
        }
    }
    d.SetPrintForeColor(kBlack);
}

void drawGuarded(DiagramCall &c, int dp, bool naturalDraft) {
    try {
        drawTemperatures(c, dp, naturalDraft);
    } catch (const std::exception &e) {
        ReportCurveError(c, e, 2715, "Module:GLOBAL-Draw*B*Temperatur");
    }
}

} // namespace

double IndoorDiagramX(double p, bool halfAxis) {
    if (!halfAxis)
        return p;
    const double x = 2 * p - 100;
    return x < 0 ? 0 : x;
}

void DrawBuildingTemperature(DiagramCall &c, int dp) {
    drawGuarded(c, dp, false);
}

void DrawBuildingTemperature2(DiagramCall &c, int dp) {
    drawGuarded(c, dp, true);
}

} // namespace qel
