/*
 * Draws two curves over the temperature classes of one day part, the flow in dark green and its
 * share in blue, as segments that each join the previous class's point to the current one.
 */
#include "printing/climate_flow_curves.h"

#include "printing/diagram_colours.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"

namespace qel {

void Draw_Klimat_FTemp(DiagramCall &c, int dp) {
    DrawCurvesOrReport(c, 2715, "Module:GLOBAL-Draw_Klimat_FTemp", [&] {
        DiagramDrawing &d = c.draw;
        const DurationDiagramTables &t = c.tables;
        const int cmin = t.TempClassMin(dp);
        const int cmax = t.TempClassMax(dp);
        double prevX = 0;
        // The first segment starts at the unscaled flow of class 0.
        double prevFlow = t.AirFlowByClass(c.USERDAY_I, 1, 0);
        // The share starts at the first class's own value, so the first blue segment is level; a
        // share of 0.25 is drawn at 250.
        double prevShare = 1000.0 * t.FlowShareByClass(dp, cmin);
        // Without a design flow the green points lie at 1, unscaled.
        const bool designFlow = t.Qe_SupplyAirFlow_Dim(1) != 0;
        for (int i = cmin; i <= cmax; ++i) {
            const double x = t.Kv_FikPartOfYear(dp, i);
            // The flows of the weekday, also when the holiday is shown.
            const double f =
                designFlow ? static_cast<double>(c.frame.FlowAxisFactor) * t.AirFlowByClass(1, dp, i) : 1;
            d.DrawPageLine(prevX, prevFlow, x, f, kDarkGreen);
            const double s = 1000.0 * t.FlowShareByClass(dp, i);
            d.DrawPageLine(prevX, prevShare, x, s, kBlue);
            prevX = x;
            prevFlow = f;
            prevShare = s;
        }
    });
}

} // namespace qel
