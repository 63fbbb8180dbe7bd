/*
 * Plots one day part's indoor-temperature curves over the outdoor-temperature classes from cmin_
 * to cmax_, with x taken from each class's position in the year. Both entry points pass through
 * drawGuarded, which builds an IndoorCurves and lets it draw the markers, then the curves, then
 * refill the kept tables, then the legend where wanted. The kept indoor temperatures are shared
 * with the next drawing: classes() draws the old value in white before it overwrites it, so the
 * refill has to come after it.
 */
#include "printing/indoor_temperature_diagrams.h"

#include "platform/vb.h"
#include "printing/diagram_colours.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"
#include "printing/natural_draft_axes.h"
#include "results/result_support.h"

namespace qel {

namespace {

// One day part's indoor temperatures: the end markers, a curve segment per class, the kept curves for
// the next drawing and, unless natural draft, the legend of the chosen curves.
class IndoorCurves {
public:
    // Members are initialised in the order of their declaration, so t_ must stay declared above
    // cmin_ and cmax_, which are read through it.
    IndoorCurves(DiagramCall &c, int dp, bool naturalDraft)
        : c_(c), d_(c.draw), o_(c.options), t_(c.tables), u_(c.USERDAY_I), dp_(dp),
          naturalDraft_(naturalDraft), cmin_(t_.TempClassMin(dp)), cmax_(t_.TempClassMax(dp)) {}

    void draw() {
        endMarkers();
        classes();
        keepStoredCurves();
        if (!naturalDraft_)
            legend();
        d_.SetPrintForeColor(kBlack);
    }

private:
    // The second argument selects the series: the day part itself gives the mean, -1 the lowest
    // and 0 the highest temperature of class i.
    double mean(int i) const { return static_cast<double>(t_.ReturnTemp_Room(u_, dp_, i)); }
    double lowest(int i) const { return static_cast<double>(t_.ReturnTemp_Room(u_, -1, i)); }
    double highest(int i) const { return static_cast<double>(t_.ReturnTemp_Room(u_, 0, i)); }
    double sorted(int i) const { return t_.IndoorTempFreq(u_, dp_, i) - 0.1; }
    // Maps the air change onto the temperature axis: none lands at -30, half of DraftScaleTop at
    // -15 and the full DraftScaleTop at 0. The frame must have set a DraftScaleTop other than 0
    // before this runs.
    double airChange(int k) const {
        return AirChangeOf(t_.DraftHeatFlowByClass(k), t_.Qe_VOLYM()) / c_.frame.DraftScaleTop * 30 - 30;
    }

    void endMarkers() {
        DrawEndMarker(d_, false, t_.ClimateMaxTempDayPart(dp_), 0.5, kWhite);
        const float tm = t_.ReturnTemp_Room(u_, dp_, cmax_);
        DrawEndMarker(d_, false, tm, 0.5, kBlack);
        d_.PrintTextAt(1, 95, tm + 2.0, TemperatureLabel(tm, o_.format));
    }

    void classes() {
        const auto &opt = o_.DiagOption_m2;
        const auto &colour = o_.IndoorLineColor;
        // Classes are half degrees: the temperature is doubled and rounded down, so -18.3 gives
        // class -37.
        double prevX = 0;
        // The mean curve starts at the highest indoor temperature of the coldest class.
        double prevMean =
            highest(static_cast<int>(vb::Int(2 * static_cast<double>(t_.ClimateMinTempClass(dp_)))));
        // The old value of the previous class is carried in a local, because the loop has already
        // replaced the table's own entry when the next segment needs it.
        double prevStored = t_.StoredIndoorTemp(dp_, cmin_ + 1);
        double prevOut = 0;
        bool firstGreySkipped = false;
        const bool bars = o_.CurvesAsBars;
        for (int i = cmin_; i <= cmax_; ++i) {
            const double x = IndoorDiagramX(t_.Kv_FikPartOfYear(dp_, i), opt[0]);
            // Only on screen, and in this order: read the kept value, draw it in white, then store
            // the current one for the next drawing. A printout leaves the kept values of the
            // classes between the ends as they are.
            if (!d_.onPage() && o_.MemkurvRumstemp) {
                const double s = t_.StoredIndoorTemp(dp_, i);
                DrawCurveSegment(d_, bars, prevX, prevStored, x, s, kWhite);
                prevStored = s;
                t_.StoredIndoorTemp(dp_, i) = t_.ReturnTemp_Room(u_, dp_, i);
            }
            const double out = t_.TempOfClass(dp_, i);
            // Natural draft drawn as bars also comes this way, so it then has no air-change curve;
            // its mean curve is drawn whatever opt[1] says.
            if (!naturalDraft_ || bars) {
                if (opt[9] && out > 10)
                    DrawCurveSegment(d_, bars, prevX, prevOut, x, out, colour[4]);
                // The segments start at class i - 1, so on the first pass the tables are read one
                // class below cmin_ and must have an entry there.
                if (opt[3])
                    DrawCurveSegment(d_, bars, prevX, lowest(i - 1), x, lowest(i), colour[1]);
                if (opt[5])
                    DrawCurveSegment(d_, bars, prevX, highest(i - 1), x, highest(i), colour[2]);
                if (opt[7])
                    DrawCurveSegment(d_, bars, prevX, sorted(i - 1), x, sorted(i), colour[3]);
                if (opt[1] || naturalDraft_)
                    DrawCurveSegment(d_, bars, prevX, prevMean, x, mean(i), colour[0]);
            } else {
                // The colour follows the segment's start: red once the previous class is above 10
                // degrees, pale grey before. On the first pass prevOut is only the initial 0, no
                // real point, so that segment is skipped.
                if (prevOut > 10)
                    d_.DrawPageLine(prevX, prevOut, x, out, kRed);
                else if (firstGreySkipped)
                    d_.DrawPageLine(prevX, prevOut, x, out, kPaleGrey);
                else
                    firstGreySkipped = true;
                d_.DrawPageLine(prevX, prevMean, x, mean(i), colour[0]);
                if (o_.AdvanceUser)
                    d_.DrawPageLine(prevX, airChange(i - 1), x, airChange(i), kGreen);
            }
            prevX = x;
            prevMean = mean(i);
            prevOut = out;
        }
    }

    // The kept curves stay defined over all classes, also those another climate reaches.
    void keepStoredCurves() {
        // Both loops include their end class, so cmin_ and ch are rewritten too. Running this
        // before classes() would lose the old values there before they were drawn in white.
        const int ch = static_cast<int>(vb::Int(2 * static_cast<double>(t_.ClimateMaxTempDayPart(dp_))));
        for (int k = -100; k <= cmin_; ++k) {
            t_.StoredIndoorTemp(dp_, k) = t_.ReturnTemp_Room(u_, dp_, cmin_);
            t_.StoredBalanceTemp(dp_, k) = t_.Lv_BalansTemp(u_, dp_, cmin_);
            t_.StoredPartOfYear(dp_, k) = 0;
        }
        for (int k = ch; k <= 100; ++k) {
            t_.StoredIndoorTemp(dp_, k) = t_.ReturnTemp_Room(u_, dp_, ch);
            t_.StoredBalanceTemp(dp_, k) = t_.Lv_BalansTemp(u_, dp_, ch);
            t_.StoredPartOfYear(dp_, k) = 100;
        }
    }

    void legend() {
        const auto &opt = o_.DiagOption_m2;
        const auto &colour = o_.IndoorLineColor;
        struct Entry {
            int option;
            std::int16_t text;
            RgbColor colour;
            double value;
        };
        // Each entry repeats the option and colour index that classes() uses for the same curve; a
        // change there must be made here as well.
        const Entry entries[] = {
            {7, 2710, colour[3], sorted(cmax_)},
            {1, 2711, colour[0], mean(cmax_)},
            {3, 2712, colour[1], lowest(cmax_)},
            {5, 2713, colour[2], highest(cmax_) - 0.1},
            {9, 2714, colour[4], t_.TempOfClass(dp_, cmax_)},
        };
        double y = 43;
        for (const Entry &e : entries) {
            if (!opt[static_cast<std::size_t>(e.option)])
                continue;
            d_.SetPrintForeColor(e.colour);
            d_.PrintTextAt(1, 50, y, c_.texts.Strings(e.text));
            d_.DrawPageLine(105, e.value, 100, e.value, e.colour);
            // Moves down only after a printed entry, so switched-off curves leave no gap in the
            // legend.
            y -= 1;
        }
    }

    DiagramCall &c_;
    DiagramDrawing &d_;
    const DiagramOptions &o_;
    // Held as const, yet the Stored... accessors return elements that can be assigned through it,
    // which is how the kept curves are written.
    const DurationDiagramTables &t_;
    const int u_;
    const int dp_;
    const bool naturalDraft_;
    const int cmin_, cmax_;
};

void drawGuarded(DiagramCall &c, int dp, bool naturalDraft) {
    // The object is built inside the callback so that the table reads in its constructor also run
    // under DrawCurvesOrReport.
    DrawCurvesOrReport(c, 2715, "Module:GLOBAL-Draw*B*Temperatur",
                       [&] { IndoorCurves(c, dp, naturalDraft).draw(); });
}

} // namespace

// With the half axis, position 75 becomes 2 * 75 - 100 = 50, while everything up to 50 collapses
// onto x = 0.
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
