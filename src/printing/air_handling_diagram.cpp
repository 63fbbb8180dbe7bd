#include "printing/air_handling_diagram.h"

#include "platform/vb.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"
#include "results/result_support.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {
constexpr RgbColor kBlue = 0xFF0000;
constexpr RgbColor kRed = 0x0000FF;
constexpr RgbColor kGrey = 0x808080;
constexpr RgbColor kLightGrey = 0xE0E0E0;
constexpr RgbColor kDarkGreen = 0x008000;
constexpr RgbColor kOlive = 0x00C0C0;
constexpr RgbColor kBrown = 0x0040C0;
constexpr RgbColor kMagenta = 0xFF00FF;
constexpr RgbColor kCyan = 0xFFFF00;
constexpr RgbColor kYellow = 0x00FFFF;
constexpr RgbColor kGreen = 0x00FF00;
constexpr RgbColor kLightBlue = 0xFFE0E0;
constexpr RgbColor kLightRed = 0xE0E0FF;

bool flowModeColour(double mode, bool vertical, RgbColor &colour) {
    static constexpr RgbColor kModes[] = {kBlack, kLightGrey, kBlue, kRed, kGreen, kMagenta, kYellow, kCyan};
    for (int m = -1; m <= 6; ++m)
        if (mode == m) {
            colour = m == 0 && vertical ? kWhite : kModes[m + 1];
            return true;
        }
    return false;
}

// A band between two temperatures from x1 to x2: one box when it is thin, else one box per whole degree
// it touches, from n + 0.1 to n + 0.9 cut to the band.
void shade(DiagramDrawing &d, double x1, double x2, double a, double b, RgbColor colour) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (hi - lo <= 0.001) {
        d.FillPageBox(x1, a, x2, b, colour);
        return;
    }
    for (double n = std::floor(lo); n <= hi; n += 1) {
        const double y1 = std::max(lo, n + 0.1);
        const double y2 = std::min(hi, n + 0.9);
        if (y1 < y2)
            d.FillPageBox(x1, y1, x2, y2, colour);
    }
}

} // namespace

double TruncatedDesignFlow(float flow) {
    // The products are Singles, so a flow of 0.29 keeps its 0.29.
    if (flow < 0.2f)
        return vb::Fix(static_cast<float>(flow * 100000.0f)) / 100000.0;
    return vb::Fix(static_cast<float>(flow * 100.0f)) / 100.0;
}

void DrawClimateFlowDiagram(DiagramCall &c, int p, int selector) {
    try {
        DiagramDrawing &d = c.draw;
        const DiagramOptions &o = c.options;
        const DurationDiagramTables &t = c.tables;
        const AirPathTables *air = t.airPath;
        const int u = c.USERDAY_I;
        const bool bars = o.CurvesAsBars;
        const std::int16_t system = t.Qe_Systemval(u);
        const bool S3 = system >= 1 && system <= 3;
        const bool S4 = system >= 1 && system <= 4;
        const int M = system != 0 ? selector : 5;
        const int cmin = t.TempClassMin(p);
        const int cmax = t.TempClassMax(p);
        auto tableB = [&](int k) { return static_cast<double>(air->AirTempTableB.at(u).at(p).at(k)); };
        auto tableC = [&](int k) { return static_cast<double>(air->AirTempTableC.at(u).at(p).at(k)); };

        auto marker = [&](bool left, double v, RgbColor colour) {
            const double x0 = left ? 0 : 100;
            const double tip = left ? -3 : 103;
            d.DrawPageLine(x0, v, tip, v + 0.3, colour);
            d.DrawPageLine(x0, v, tip, v - 0.3, colour);
        };
        marker(true, t.TempOfClass(p, cmin), kBlue);
        if (air)
            marker(false, tableC(cmax), kBrown);
        marker(false, t.TempOfClass(p, cmax), kRed);
        const double minimum = t.Lv_MinTillatenTemp(u);
        d.DrawPageLine(t.MinTempMarkerX(p), minimum - 5, t.MinTempMarkerX(p), minimum + 5, kRed);
        d.DrawPageLine(0, 40, 0, 45, kRed);
        d.DrawPageLine(100, 40, 100, 45, kRed);
        d.DrawPageLine(0, 40, 100, 40, kRed);
        d.DrawPageLine(0, 45, 100, 45, kRed);
        for (int i = 4; i <= 7; ++i)
            d.DrawPageLine(t.FlowLimitShares(i), 45, t.FlowLimitShares(i), 40, kRed);
        const float design = t.Qe_SupplyAirFlow_Dim(u);
        if (S4)
            d.PrintTextAt(1, 50, 38,
                          c.texts.Strings(2717) +
                              vb::CStr(TruncatedDesignFlow(design), o.format.decimalSign) + " l/s·m²");

        struct Values {
            double x, To, Ti, lowest, highest, yF, supply, recovery, B, C, F, D, E, G, share;
        };
        auto valuesOf = [&](int k) {
            Values v{};
            v.x = t.Kv_FikPartOfYear(p, k);
            v.To = t.TempOfClass(p, k);
            v.Ti = t.ReturnTemp_Room(u, p, k);
            v.lowest = t.ReturnTemp_Room(u, -1, k);
            v.highest = t.ReturnTemp_Room(u, 0, k);
            const double F = t.AirFlowByClass(u, p, k);
            v.yF = design == 0 ? 40 : std::max(40.0, 40 + 5 * F / design);
            v.supply = t.SupplyAirByTempClass(u, p, k);
            v.recovery = t.AfterRecoveryTempTable(u, p, k);
            if (air) {
                v.B = tableB(k);
                v.C = tableC(k);
                v.D = air->AirTempTableD.at(u).at(p).at(k);
                v.E = air->AirTempTableE.at(u).at(p).at(k);
                v.F = air->AirTempTableF.at(u).at(p).at(k);
                v.G = air->AirTempTableG.at(u).at(p).at(k);
            }
            v.share = S3 ? t.FlowShareByClass(p, k) * 5 + 40 : 40;
            return v;
        };
        // The starting values are those of the class of the lowest outdoor temperature.
        const int start = static_cast<int>(vb::Int(2 * static_cast<double>(t.ClimateMinTempDayPart(p))));
        Values prev = valuesOf(start);
        prev.x = 0;
        prev.share = 40;
        const bool advanced = t.AdvancedExchangerCurves(u) && S3;
        const float leftLimit = t.FlowLimitShares(p == 1 ? 4 : 6);
        const float rightLimit = t.FlowLimitShares(p == 1 ? 5 : 7);
        for (int k = cmin; k <= cmax; ++k) {
            const Values v = valuesOf(k);
            const double x = v.x;
            const double px = prev.x;
            const double F = t.AirFlowByClass(u, p, k);
            if (F > 0) {
                switch (M) {
                case 0:
                    if (S3 && v.recovery > v.To)
                        d.DrawPageLine(x, v.recovery, x, v.To, kRed);
                    if (S3 && v.To > v.recovery && v.To > v.Ti && t.Qe_CoolRegen(u))
                        d.DrawPageLine(x, v.recovery, x, v.To, kBlue);
                    break;
                case 1:
                    if (S3 && v.supply > v.recovery)
                        d.DrawPageLine(x, v.supply, x, v.recovery, kRed);
                    break;
                case 2:
                    if (!air || !S3 || v.To <= v.supply)
                        break;
                    if (t.Qe_CoolRegen(u)) {
                        if (v.To < v.Ti) {
                            d.DrawPageLine(x, v.supply, x, v.C, kBlue);
                        } else {
                            const double share = 1 - t.TempClassModeInt(u, k) / 100.0;
                            d.DrawPageLine(x, v.supply, x, v.Ti + share * (v.To - v.Ti), kBlue);
                            d.DrawPageLine(x, v.To, x, v.C, kBlue);
                        }
                    } else {
                        d.DrawPageLine(x, v.supply, x, v.C, kBlue);
                    }
                    break;
                case 3:
                    if (air && S3 && v.B > v.supply)
                        d.DrawPageLine(x, v.B, x, v.supply, kRed);
                    break;
                case 4:
                    if (air)
                        d.DrawPageLine(x, v.B, x, v.Ti, kBlue);
                    break;
                default:
                    break;
                }
            }
            if (S4) {
                const double mode = t.FlowModeByClass(k);
                RgbColor vertical = 0, horizontal = 0;
                const bool coloured =
                    flowModeColour(mode, true, vertical) && flowModeColour(mode, false, horizontal);
                if (bars) {
                    if (coloured) {
                        d.DrawPageLine(px, prev.yF, px, v.yF, vertical);
                        d.DrawPageLine(px, v.yF, x, v.yF, horizontal);
                    }
                } else if (coloured) {
                    d.DrawPageLine(px, prev.yF, x, v.yF, horizontal);
                }
                if (x < leftLimit)
                    d.DrawPageLine(x, v.yF, x, 40, kRed);
                if (x > rightLimit)
                    d.DrawPageLine(x, v.yF, x, 40, kBlue);
                if (bars) {
                    if (S3) {
                        shade(d, px, x, v.lowest, v.Ti, kLightBlue);
                        shade(d, px, x, v.Ti, v.highest, kLightRed);
                    }
                    d.DrawPageLine(px, v.Ti, x, v.Ti, kGrey);
                    DrawCurveSegment(d, true, px, prev.To, x, v.To, kBlack);
                    if (advanced && air) {
                        d.DrawPageLine(px, prev.D, x, prev.D, kDarkGreen);
                        d.DrawPageLine(px, prev.E, x, prev.E, kDarkGreen);
                    }
                    if (system > 0 && S3) {
                        DrawCurveSegment(d, true, px, prev.supply, x, v.supply, kBlue);
                        DrawCurveSegment(d, true, px, prev.recovery, x, v.recovery, kBlue);
                        if (F > 0)
                            DrawCurveSegment(d, true, px, prev.recovery - 0.2, x, v.recovery - 0.2, kRed);
                        if (air) {
                            DrawCurveSegment(d, true, px, prev.C, x, v.C, kGrey);
                            DrawCurveSegment(d, true, px, prev.B + 0.2, x, v.B + 0.2, kDarkGreen);
                        }
                    }
                } else {
                    d.DrawPageLine(px, prev.Ti, x, v.Ti, kGrey);
                    d.DrawPageLine(px, prev.To, x, v.To, kBlack);
                    if (system > 0 && S3) {
                        d.DrawPageLine(px, prev.supply, x, v.supply, kBlue);
                        d.DrawPageLine(px, prev.recovery - 0.2, x, v.recovery - 0.2, kRed);
                        if (air) {
                            d.DrawPageLine(px, prev.F, x, v.F, kMagenta);
                            d.DrawPageLine(px, prev.C, x, v.C, kGrey);
                            d.DrawPageLine(px, prev.B + 0.2, x, v.B + 0.2, kDarkGreen);
                        }
                    }
                }
            }
            if (S3)
                DrawCurveSegment(d, true, px, prev.share, x, v.share, kCyan);
            if (air)
                d.DrawPageLine(px, prev.G, x, v.G, kBlack);
            if (advanced && air) {
                d.DrawPageLine(px, prev.D, x, v.D, kOlive);
                d.DrawPageLine(px, prev.E, x, v.E, kOlive);
            }
            prev = v;
        }
        d.PrintTextAt(1, 50, -20, c.texts.Strings(2719));
        if (S3) {
            d.PrintTextAt(1, 50, -17.5, c.texts.Strings(7567));
            d.PrintTextAt(1, 50, -25, c.texts.Strings(2721));
            d.PrintTextAt(1, 50, -27.5, c.texts.Strings(2722));
            d.PrintTextAt(1, 50, -22.5, c.texts.Strings(2720));
        }
    } catch (const std::exception &e) {
        ReportCurveError(c, e, 2715, "Module:GLOBAL-Draw_Klimat_FTemp");
    }
}

} // namespace qel
