/*
 * Draws one day part's air-handling curves over the outdoor temperature classes, and returns the
 * same support lines as plain data. ClimateFlowCurves goes from the coldest class to the warmest,
 * gathers each one's temperatures and flow in an AirClassValues and joins them to those of the
 * class before. The flow band comes before the classes, because it reads the design flow that
 * scales the flow curve. classMarks chooses the support lines for both the drawing and
 * PartAreaMarks, so a change there shows in both. The system number and the presence of the air
 * path's tables decide which curves appear.
 */
#include "printing/air_handling_diagram.h"

#include "platform/vb.h"
#include "printing/diagram_colours.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"
#include "results/result_support.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {
bool flowModeColour(double mode, bool vertical, RgbColor &colour) {
    // The first entry belongs to mode -1, hence the index m + 1: mode 2 takes entry 3, red.
    static constexpr RgbColor kModes[] = {kBlack, kPaleGrey, kBlue, kRed, kGreen, kMagenta, kYellow, kCyan};
    for (int m = -1; m <= 6; ++m)
        if (mode == m) {
            // Mode 0 alone has two colours, white for an upright line and pale grey for a level
            // one.
            colour = m == 0 && vertical ? kWhite : kModes[m + 1];
            return true;
        }
    // A mode with a fraction or outside -1 to 6 matches nothing and leaves colour untouched, so
    // the caller has to test the result.
    return false;
}

// A band between two temperatures from x1 to x2: one box when it is thin, else one box per whole degree
// it touches, from n + 0.1 to n + 0.9 cut to the band.
void shade(DiagramDrawing &d, double x1, double x2, double a, double b, RgbColor colour) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // A band this thin could fall wholly in the gap between two boxes, as one at 21.0 would, and
    // not show at all.
    if (hi - lo <= 0.001) {
        d.FillPageBox(x1, a, x2, b, colour);
        return;
    }
    // A band from 20.3 to 22.05 gives boxes 20.3 to 20.9 and 21.1 to 21.9; degree 22 would start
    // at 22.1, above the band, and is skipped.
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

namespace {

// What one class of outdoor temperature draws, in diagram units; B to G are the air path's tables.
struct AirClassValues {
    double x, To, Ti, lowest, highest, yF, supply, recovery, B, C, F, D, E, G, share;
};

// The support lines of selector M at one class with flow: upright lines at x between the air path's
// temperatures. B is the supply temperature the room needs, C the cooling coil's inlet.
void classMarks(const DurationDiagramTables &t, int u, int k, int M, bool S3, const AirClassValues &v, double B,
                double C, std::vector<DiagramMark> &marks) {
    const auto mark = [&](double from, double to, RgbColor colour) {
        marks.push_back({static_cast<float>(v.x), static_cast<float>(from), static_cast<float>(to), colour});
    };
    // A selector outside 0 to 4 adds no marks; the drawing relies on this when it passes 5 for
    // system 0.
    switch (M) {
    case 0:
        if (S3 && v.recovery > v.To)
            mark(v.recovery, v.To, kRed);
        if (S3 && v.To > v.recovery && v.To > v.Ti && t.Qe_CoolRegen(u))
            mark(v.recovery, v.To, kBlue);
        break;
    case 1:
        if (S3 && v.supply > v.recovery)
            mark(v.supply, v.recovery, kRed);
        break;
    case 2:
        if (!S3 || v.To <= v.supply)
            break;
        if (t.Qe_CoolRegen(u) && v.To >= v.Ti) {
            // The mode is read as a percentage that moves the line's end from To towards Ti. With
            // mode 70, To 30 and Ti 24 the share is 0.3 and the line ends at 25.8; a second line
            // then runs from To to C.
            const double share = 1 - t.TempClassModeInt(u, k) / 100.0;
            mark(v.supply, v.Ti + share * (v.To - v.Ti), kBlue);
            mark(v.To, C, kBlue);
        } else {
            mark(v.supply, C, kBlue);
        }
        break;
    case 3:
        if (S3 && B > v.supply)
            mark(B, v.supply, kRed);
        break;
    case 4:
        // Unlike the other selectors, this one asks neither for S3 nor for a certain order of the
        // two temperatures.
        mark(B, v.Ti, kBlue);
        break;
    default:
        break;
    }
}

// One day part's climate and air-flow curves: the end markers, the flow band, then the classes from the
// coldest to the warmest, and the legend.
class ClimateFlowCurves {
public:
    // Members are initialised in the order they are declared, not in the order of this list: air_
    // needs t_, system_ needs u_, and S3_, S4_ and M_ need system_. Keep the declarations in that
    // order.
    ClimateFlowCurves(DiagramCall &c, int p, int selector)
        : c_(c), d_(c.draw), o_(c.options), t_(c.tables), air_(t_.airPath), u_(c.USERDAY_I), p_(p),
          bars_(o_.CurvesAsBars), system_(t_.Qe_Systemval(u_)), S3_(system_ >= 1 && system_ <= 3),
          S4_(system_ >= 1 && system_ <= 4), M_(system_ != 0 ? selector : 5), cmin_(t_.TempClassMin(p)),
          cmax_(t_.TempClassMax(p)) {}

    void draw() {
        endMarkers();
        flowBand();
        classes();
        legend();
    }

private:
    // Follows air_ without a test, as tableC does, so callers check the pointer first.
    double tableB(int k) const { return static_cast<double>(air_->AirTempTableB.at(u_).at(p_).at(k)); }
    double tableC(int k) const { return static_cast<double>(air_->AirTempTableC.at(u_).at(p_).at(k)); }

    void marker(bool left, double v, RgbColor colour) { DrawEndMarker(d_, left, v, 0.3, colour); }

    void endMarkers() {
        marker(true, t_.TempOfClass(p_, cmin_), kBlue);
        if (air_)
            marker(false, tableC(cmax_), kBrown);
        marker(false, t_.TempOfClass(p_, cmax_), kRed);
        const double minimum = t_.Lv_MinTillatenTemp(u_);
        d_.DrawPageLine(t_.MinTempMarkerX(p_), minimum - 5, t_.MinTempMarkerX(p_), minimum + 5, kRed);
    }

    // The box of the air flow, 40 to 45, with the flow limits and the design flow above it.
    void flowBand() {
        d_.DrawPageLine(0, 40, 0, 45, kRed);
        d_.DrawPageLine(100, 40, 100, 45, kRed);
        d_.DrawPageLine(0, 40, 100, 40, kRed);
        d_.DrawPageLine(0, 45, 100, 45, kRed);
        // All four limits are drawn whatever the day part; classes() uses just the pair of its own
        // day part.
        for (int i = 4; i <= 7; ++i)
            d_.DrawPageLine(t_.FlowLimitShares(i), 45, t_.FlowLimitShares(i), 40, kRed);
        // valuesOf() divides by this, so it has to be set before classes() runs; while it is 0 the
        // flow curve lies flat at 40.
        design_ = t_.Qe_SupplyAirFlow_Dim(u_);
        if (S4_)
            d_.PrintTextAt(1, 50, 38,
                           c_.texts.Strings(2717) +
                               vb::CStr(TruncatedDesignFlow(design_), o_.format.decimalSign) + " l/s·m²");
    }

    AirClassValues valuesOf(int k) const {
        // Zeroed first: without the air path's tables B to G stay 0, which is no temperature, so
        // their curves are drawn only after a test of air_.
        AirClassValues v{};
        v.x = t_.Kv_FikPartOfYear(p_, k);
        v.To = t_.TempOfClass(p_, k);
        v.Ti = t_.ReturnTemp_Room(u_, p_, k);
        // In place of a day part, index -1 gives the lowest return temperature of the class and 0
        // the highest.
        v.lowest = t_.ReturnTemp_Room(u_, -1, k);
        v.highest = t_.ReturnTemp_Room(u_, 0, k);
        // This F is the class's air flow; v.F below is a temperature from table F.
        const double F = t_.AirFlowByClass(u_, p_, k);
        // Scales the flow into the band: half the design flow gives 42.5 and the full design flow
        // 45. A larger flow rises above the box, while a negative one is held at 40.
        v.yF = design_ == 0 ? 40 : std::max(40.0, 40 + 5 * F / design_);
        v.supply = t_.SupplyAirByTempClass(u_, p_, k);
        v.recovery = t_.AfterRecoveryTempTable(u_, p_, k);
        if (air_) {
            v.B = tableB(k);
            v.C = tableC(k);
            v.D = air_->AirTempTableD.at(u_).at(p_).at(k);
            v.E = air_->AirTempTableE.at(u_).at(p_).at(k);
            v.F = air_->AirTempTableF.at(u_).at(p_).at(k);
            v.G = air_->AirTempTableG.at(u_).at(p_).at(k);
        }
        // A share of 0 to 1 fills the same band from 40 to 45, so 0.5 lies at 42.5.
        v.share = S3_ ? t_.FlowShareByClass(p_, k) * 5 + 40 : 40;
        return v;
    }

    void classes() {
        // The starting values are those of the class of the lowest outdoor temperature.
        const int start = static_cast<int>(vb::Int(2 * static_cast<double>(t_.ClimateMinTempDayPart(p_))));
        AirClassValues prev = valuesOf(start);
        // The first segment starts at the left edge, and its flow share at the foot of the band.
        prev.x = 0;
        prev.share = 40;
        advanced_ = t_.AdvancedExchangerCurves(u_) && S3_;
        // Limits 4 and 5 belong to day part 1, 6 and 7 to any other; flowLine() compares each
        // class with them.
        leftLimit_ = t_.FlowLimitShares(p_ == 1 ? 4 : 6);
        rightLimit_ = t_.FlowLimitShares(p_ == 1 ? 5 : 7);
        for (int k = cmin_; k <= cmax_; ++k) {
            const AirClassValues v = valuesOf(k);
            const double F = t_.AirFlowByClass(u_, p_, k);
            if (F > 0)
                selectedStep(v, k);
            if (S4_) {
                flowLine(prev, v, k);
                if (bars_)
                    barCurves(prev, v, F);
                else
                    lineCurves(prev, v);
            }
            airPathCurves(prev, v);
            // Carried over even when the class had no flow or its system draws few curves, so the
            // next segment starts where this class ends.
            prev = v;
        }
    }

    // The vertical lines of the treatment step the selector picks; without the air path's own tables the
    // run's supply temperature the room needs and its cooling-coil inlet stand for B and C.
    void selectedStep(const AirClassValues &v, int k) {
        std::vector<DiagramMark> marks;
        classMarks(t_, u_, k, M_, S3_, v, air_ ? v.B : t_.AirStepTemp(u_, p_, k),
                   air_ ? v.C : t_.CoolCoilInTemp(u_, p_, k), marks);
        for (const DiagramMark &m : marks)
            d_.DrawPageLine(m.x, m.from, m.x, m.to, m.colour);
    }

    // The flow curve in the colour of the class's flow mode, and its limits.
    void flowLine(const AirClassValues &prev, const AirClassValues &v, int k) {
        const double x = v.x, px = prev.x;
        const double mode = t_.FlowModeByClass(k);
        RgbColor vertical = 0, horizontal = 0;
        // The mode is looked up twice because uprights and level lines may differ in colour. An
        // unknown mode leaves a gap in the curve, but the limit lines below are still drawn.
        const bool coloured = flowModeColour(mode, true, vertical) && flowModeColour(mode, false, horizontal);
        if (bars_) {
            // As bars, the curve steps at the left edge of the class and then runs level;
            // otherwise one sloping line joins the two classes.
            if (coloured) {
                d_.DrawPageLine(px, prev.yF, px, v.yF, vertical);
                d_.DrawPageLine(px, v.yF, x, v.yF, horizontal);
            }
        } else if (coloured) {
            d_.DrawPageLine(px, prev.yF, x, v.yF, horizontal);
        }
        if (x < leftLimit_)
            d_.DrawPageLine(x, v.yF, x, 40, kRed);
        if (x > rightLimit_)
            d_.DrawPageLine(x, v.yF, x, 40, kBlue);
    }

    void barCurves(const AirClassValues &prev, const AirClassValues &v, double F) {
        const double x = v.x, px = prev.x;
        if (S3_) {
            // The two shadings meet at Ti, blue down to the lowest return temperature and red up
            // to the highest.
            shade(d_, px, x, v.lowest, v.Ti, kLightBlue);
            shade(d_, px, x, v.Ti, v.highest, kLightRed);
        }
        d_.DrawPageLine(px, v.Ti, x, v.Ti, kGrey);
        DrawCurveSegment(d_, true, px, prev.To, x, v.To, kBlack);
        if (advanced_ && air_) {
            d_.DrawPageLine(px, prev.D, x, prev.D, kDarkGreen);
            d_.DrawPageLine(px, prev.E, x, prev.E, kDarkGreen);
        }
        if (system_ > 0 && S3_) {
            DrawCurveSegment(d_, true, px, prev.supply, x, v.supply, kBlue);
            DrawCurveSegment(d_, true, px, prev.recovery, x, v.recovery, kBlue);
            // The red line repeats the recovery curve 0.2 lower, so it does not cover the blue
            // one, and is left out where no air flows. The 0.2 is for the drawing alone, as is the
            // one added to B.
            if (F > 0)
                DrawCurveSegment(d_, true, px, prev.recovery - 0.2, x, v.recovery - 0.2, kRed);
            if (air_) {
                DrawCurveSegment(d_, true, px, prev.C, x, v.C, kGrey);
                DrawCurveSegment(d_, true, px, prev.B + 0.2, x, v.B + 0.2, kDarkGreen);
            }
        }
    }

    void lineCurves(const AirClassValues &prev, const AirClassValues &v) {
        const double x = v.x, px = prev.x;
        d_.DrawPageLine(px, prev.Ti, x, v.Ti, kGrey);
        d_.DrawPageLine(px, prev.To, x, v.To, kBlack);
        if (system_ > 0 && S3_) {
            d_.DrawPageLine(px, prev.supply, x, v.supply, kBlue);
            d_.DrawPageLine(px, prev.recovery - 0.2, x, v.recovery - 0.2, kRed);
            if (air_) {
                // Table F is drawn in this form only; the bars leave it out.
                d_.DrawPageLine(px, prev.F, x, v.F, kMagenta);
                d_.DrawPageLine(px, prev.C, x, v.C, kGrey);
                d_.DrawPageLine(px, prev.B + 0.2, x, v.B + 0.2, kDarkGreen);
            }
        }
    }

    // The flow share and the air path's own curves, drawn for every system.
    void airPathCurves(const AirClassValues &prev, const AirClassValues &v) {
        const double x = v.x, px = prev.x;
        if (S3_)
            DrawCurveSegment(d_, true, px, prev.share, x, v.share, kCyan);
        if (air_)
            d_.DrawPageLine(px, prev.G, x, v.G, kBlack);
        if (advanced_ && air_) {
            d_.DrawPageLine(px, prev.D, x, v.D, kOlive);
            d_.DrawPageLine(px, prev.E, x, v.E, kOlive);
        }
    }

    void legend() {
        // The texts stand 2.5 apart from -17.5 down to -27.5; this one, shown for every system,
        // takes the second row.
        d_.PrintTextAt(1, 50, -20, c_.texts.Strings(2719));
        if (S3_) {
            d_.PrintTextAt(1, 50, -17.5, c_.texts.Strings(7567));
            d_.PrintTextAt(1, 50, -25, c_.texts.Strings(2721));
            d_.PrintTextAt(1, 50, -27.5, c_.texts.Strings(2722));
            d_.PrintTextAt(1, 50, -22.5, c_.texts.Strings(2720));
        }
    }

    DiagramCall &c_;
    DiagramDrawing &d_;
    const DiagramOptions &o_;
    const DurationDiagramTables &t_;
    // Null when the run has no air path tables.
    const AirPathTables *air_;
    const int u_;
    const int p_;
    const bool bars_;
    const std::int16_t system_;
    const bool S3_, S4_;
    // The selector, or 5 for system 0, which picks no support lines.
    const int M_;
    const int cmin_, cmax_;
    float design_ = 0; // l/s·m²
    bool advanced_ = false;
    float leftLimit_ = 0, rightLimit_ = 0;
};

} // namespace

// Returns the support lines without drawing them, coldest class first; system 0 gives an empty
// list. B and C come from the run's own temperatures even when the air path's tables exist, where
// the drawing prefers the tables.
std::vector<DiagramMark> PartAreaMarks(const DurationDiagramTables &t, int u, int p, int selector) {
    std::vector<DiagramMark> marks;
    const std::int16_t system = t.Qe_Systemval(u);
    if (system == 0)
        return marks;
    const bool S3 = system >= 1 && system <= 3;
    for (int k = t.TempClassMin(p); k <= t.TempClassMax(p); ++k) {
        if (t.AirFlowByClass(u, p, k) <= 0)
            continue;
        // Only the fields classMarks reads are filled and the rest stay 0; if it comes to read
        // another, fill it here too.
        AirClassValues v{};
        v.x = t.Kv_FikPartOfYear(p, k);
        v.To = t.TempOfClass(p, k);
        v.Ti = t.ReturnTemp_Room(u, p, k);
        v.supply = t.SupplyAirByTempClass(u, p, k);
        v.recovery = t.AfterRecoveryTempTable(u, p, k);
        classMarks(t, u, k, selector, S3, v, t.AirStepTemp(u, p, k), t.CoolCoilInTemp(u, p, k), marks);
    }
    return marks;
}

// The curves object is built inside the lambda, so the table reads of its constructor also run
// under DrawCurvesOrReport. It holds references into c and lives just for the one draw().
void DrawClimateFlowDiagram(DiagramCall &c, int p, int selector) {
    DrawCurvesOrReport(c, 2715, "Module:GLOBAL-Draw_Klimat_FTemp",
                       [&] { ClimateFlowCurves(c, p, selector).draw(); });
}

} // namespace qel
