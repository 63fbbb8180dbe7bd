/*
 * Builds the table of areas, U-values and heat losses per envelope part, and formats its cells.
 * Each part's column is filled from the envelope values and the bridge sums, and added to the
 * total column in the same pass. The totals of U-values become averages only after the loop, and
 * the show flags come last because they read the finished columns.
 */
#include "construction/bridge_summary_table.h"

#include "common/format_pattern.h"
#include "construction/um_class.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

BridgeSummaryTable makeBridgeSummaryTable(const EnvelopeValues &v, const UmClass &summary) {
    using R = BridgeSummaryTable;
    // The total column is built with +=, so the values must start at zero.
    BridgeSummaryTable t;
    auto &x = t.value;
    for (int p = 0; p <= 5; ++p) {
        double gross, U, winA, winU, doorA, doorU;
        if (p == 0) {
            gross = v.Roof(0);
            U = v.Roof(2);
            winA = v.Roof(3);
            winU = v.Roof(6);
            doorA = 0;
            doorU = 0;
        } else if (p == 5) {
            gross = v.Base(0);
            U = v.Base(2);
            winA = 0;
            // The base has neither windows nor doors; with area 0 the -1 adds nothing to the sums
            // and keeps the cells hidden.
            winU = -1;
            doorA = 0;
            doorU = -1;
        } else {
            const int d = p - 1;
            gross = v.Wall(d, 0);
            U = v.Wall(d, 2);
            winA = v.Window(d, 0);
            winU = v.Window(d, 2);
            doorA = v.PortArea(d);
            doorU = v.PortUVal(d);
        }
        const double bridgeArea = summary.Area_Bridge_Direction_Area(p);
        x[R::O][p] = gross;
        x[R::B][p] = U;
        x[R::C][p] = winA;
        x[R::D][p] = winU;
        x[R::E][p] = doorA;
        x[R::F][p] = doorU;
        x[R::K][p] = bridgeArea;
        // Net area: gross 100 with windows 20, doors 5 and area bridges 5 leaves 70.
        x[R::A][p] = gross - winA - doorA - bridgeArea;
        if (x[R::A][p] < 0)
            t.negativeArea = true;
        const double m = std::fabs(gross);
        const bool big = p == 0 ? m > 1e-5 : p == 5 ? m >= 1e-5 : m >= 1e-6;
        // Guards the division by gross; below the limit G and H stay 0, while bridge losses still
        // reach M.
        if (big) {
            x[R::H][p] = U * x[R::A][p] + winU * winA + doorU * doorA;
            x[R::G][p] = x[R::H][p] / gross;
        }
        x[R::I][p] = summary.Point_Bridge_Direction_UA(p);
        x[R::J][p] = summary.Length_Bridge_Direction_UA(p);
        x[R::L][p] = summary.Area_Bridge_Direction_UA(p);
        x[R::M][p] = x[R::H][p] + x[R::I][p] + x[R::J][p] + x[R::L][p];
        x[R::N][p] = m > 1e-5 ? x[R::M][p] / gross : 0;

        for (int row : {R::A, R::C, R::E, R::H, R::I, R::J, R::K, R::L, R::M, R::O})
            x[row][6] += x[row][p];
        x[R::B][6] += p == 5 ? U * x[R::A][p] : U * gross;
        // U-values cannot be added, so they are summed times area and divided later: windows of 10
        // at 1.0 and 30 at 2.0 give 70 / 40 = 1.75.
        x[R::D][6] += winU * winA;
        x[R::F][6] += doorU * doorA;
    }
    // -1 marks an average without area; the > 0 tests below then hide B, D and F.
    auto finish = [](double sum, double divisor) { return divisor != 0 ? sum / divisor : -1.0; };
    x[R::B][6] = finish(x[R::B][6], x[R::O][6]);
    x[R::D][6] = finish(x[R::D][6], x[R::C][6]);
    x[R::F][6] = finish(x[R::F][6], x[R::E][6]);
    x[R::G][6] = finish(x[R::H][6], x[R::O][6]);
    x[R::N][6] = finish(x[R::M][6], x[R::O][6]);
    for (int p = 0; p <= 6; ++p) {
        t.showU[p] = x[R::B][p] > 0;
        t.showWindows[p] = x[R::D][p] * x[R::C][p] > 0;
        t.showDoors[p] = x[R::F][p] * x[R::E][p] > 0;
    }
    return t;
}

std::string summaryCellText(double x, const std::string &decimalSign) {
    const std::string plain = vb::CStr(x);
    // CStr without a sign argument writes a point, so this test does not depend on the user's
    // decimal sign.
    if (plain.find('.') == std::string::npos)
        return plain;
    NumberFormat format;
    format.decimalSign = decimalSign;
    format.thousandsSeparator = decimalSign == "," ? " " : ",";
    return FormatDecimalsByMagnitude(x, plain.find('E') != std::string::npos, format);
}

} // namespace qel
