/*
 * Draws the building's power need class by class, from the coldest outdoor class to the warmest,
 * with the indoor temperature on a strip of the same picture. End markers and the temperature
 * label come first, then one loop extends each curve by a segment from the previous class's point
 * to the current one. The prev variables carry those points from class to class, so they are
 * updated only after the segments of a class are drawn.
 */
#include "printing/building_power_diagram.h"

#include "platform/vb.h"
#include "printing/diagram_colours.h"
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_tables.h"

#include <cmath>

namespace qel {

void DrawBuilding(DiagramCall &c, int dp) {
    DrawCurvesOrReport(c, 587, "Module:GLOBAL-DrawBuilding", [&] {
        DiagramDrawing &d = c.draw;
        const DiagramOptions &o = c.options;
        const DurationDiagramTables &t = c.tables;
        const int u = c.USERDAY_I;
        const double E = c.frame.Effskala;
        const int cmin = t.TempClassMin(dp);
        const int cmax = t.TempClassMax(dp);
        // Temperatures on the strip above the power axis: -7.5 °C on the zero line, 15 °C at 0.3 E.
        auto Ty = [&](double T) { return -((T - 15) / 75 + 0.3) * E; };
        auto A0 = [&](int i) { return static_cast<double>(t.ClassPowerTable(u, 0, dp, i)); };
        auto B = [&](int i) { return static_cast<double>(t.BalancePowerByClass(u, dp, i)); };
        auto Ti = [&](int i) { return static_cast<double>(t.ReturnTemp_Room(u, dp, i)); };
        // The two ends subtract in opposite order, so a heating need at the cold end and a surplus
        // at the warm end both come out positive, as the curve does through fabs.
        DrawEndMarker(d, true, B(cmin) - A0(cmin), E / 200, kBlack);
        DrawEndMarker(d, false, A0(cmax) - B(cmax), E / 200, kBlack);
        DrawEndMarker(d, false, Ty(Ti(cmax)), E / 200, kSilver);
        const float warmest = t.ReturnTemp_Room(u, dp, cmax);
        // Using 10 instead of the 15 in Ty puts the text 5 °C beyond the marker: at 22 °C the
        // marker is at -0.393 E and the text at -0.46 E.
        d.PrintTextAt(1, 95, -((warmest - 10.0) / 75 + 0.3) * E, TemperatureLabel(warmest, o.format));

        double prevX = 0;
        double prevPower = A0(cmin) - B(cmin);
        double prevIndoor = Ty(Ti(cmin));
        double h[4] = {0, 0, 0, 0};
        // The gains are stacked: 2, 3 and 1 W/m² give help lines at 2, 5 and 6.
        auto helpSums = [&](int i) {
            h[1] = t.ClassPowerTable(u, 1, 1, i);
            h[2] = h[1] + t.ClassPowerTable(u, 2, 1, i);
            h[3] = h[2] + t.ClassPowerTable(u, 3, 1, i);
        };
        if (o.Partdesk1)
            helpSums(cmin);
        double prevH[4] = {0, h[1], h[2], h[3]};
        double prevStoredIndoor = 0, prevStoredBalance = 0, prevStoredClass = 0;
        const double A = o.Axelstart;
        for (int i = cmin; i <= cmax; ++i) {
            const double p = t.Kv_FikPartOfYear(dp, i);
            // Stretches the part of the year from A to 100 over the whole axis. With A = 20, p =
            // 60 lands at 100 * 40 / 80 = 50; classes below A collapse onto x = 0.
            const double x = p < A ? 0 : vb::Divide(100 * (p - A), 100 - A);
            const double P = std::fabs(B(i) - A0(i));
            if (o.Partdesk1) {
                helpSums(i);
                for (int k = 1; k <= 3; ++k)
                    d.DrawPageLine(prevX, prevH[k], x, h[k], o.GainLineColor[k - 1]);
            }
            double storedIndoor = prevStoredIndoor, storedBalance = prevStoredBalance,
                   storedClass = prevStoredClass;
            if (o.MemkurvRumstemp) {
                storedIndoor = Ty(t.StoredIndoorTemp(dp, i));
                DrawCurveSegment(d, o.CurvesAsBars, prevX, prevStoredIndoor, x, storedIndoor, kPaleGrey);
            }
            if (o.MemkurvBalans) {
                storedBalance = t.StoredBalancePower(dp, i);
                DrawCurveSegment(d, o.CurvesAsBars, prevX, prevStoredBalance, x, storedBalance, kPaleGrey);
            }
            if (o.MemkurvUtetemp) {
                storedClass = t.StoredClassPower(dp, i);
                DrawCurveSegment(d, o.CurvesAsBars, prevX, prevStoredClass, x, storedClass, kPaleGrey);
            }
            // Class i stands for i / 2 °C. The thin vertical line is red below the balance
            // temperature, blue above it and left out when they are equal. The width goes back to
            // 4 for the curves that follow.
            if (o.Raster) {
                const double outdoor = i / 2.0;
                const double balance = t.Lv_BalansTemp(u, dp, i);
                if (outdoor != balance) {
                    d.LineW(1);
                    d.DrawPageLine(x, P, x, 0, outdoor < balance ? kRed : kBlue);
                    d.LineW(4);
                }
            }
            DrawCurveSegment(d, o.CurvesAsBars, prevX, prevPower, x, P, kBlack);
            const double indoor = Ty(Ti(i));
            DrawCurveSegment(d, o.CurvesAsBars, prevX, prevIndoor, x, indoor, kBlack);
            prevX = x;
            prevPower = P;
            prevIndoor = indoor;
            for (int k = 1; k <= 3; ++k)
                prevH[k] = h[k];
            prevStoredIndoor = storedIndoor;
            prevStoredBalance = storedBalance;
            prevStoredClass = storedClass;
        }
    });
}

} // namespace qel
