/*
 * Turns the two leakage rates into a flow text and a plot. LeakageAt is the curve,
 * LeakageAxisRange samples it to find the axis, and LeakageDiagram draws both in the curve's own
 * units.
 */
#include "hvac/leakage_diagram.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_format.h"
#include "common/services.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {
constexpr RgbColor kGrey = rgbColor(192, 192, 192);
}

std::string LeakageFlowText(const std::string &rate, double volume, double floorArea,
                            const Services &services) {
    // A rate of 0.5 with 300 m³ and 100 m² gives 0.5 * 300 / 100 / 3.6, shown as 0.42.
    const std::string value = floorArea == 0 ? "-"
                                             : Format(NumValue(rate, services) * volume / floorArea / 3.6,
                                                      "0.00", services.numberFormat());
    return "(= " + value + " l/s" + ",m²)";
}

double LeakageAt(double L0, double L20, double t) {
    // K is the growth in percent per square root of a degree, chosen so that 20 degrees of
    // difference lead from L0 to L20. The second form avoids dividing by an L0 near zero.
    const double K = std::fabs(L0) > 0.0001 ? 100 * (L20 / L0 - 1) / std::sqrt(20.0) : 225000 * L20;
    // The small addend keeps the product from vanishing when L0 is 0. The difference counts
    // equally on both sides of 20 °C.
    return (L0 + 0.00001) * (1 + K * std::sqrt(std::fabs(20 - t)) / 100);
}

LeakageDiagramRange LeakageAxisRange(double L0, double L20) {
    double hi = 0, lo = 99999;
    for (int t = -25; t <= 25; ++t) {
        const double n = LeakageAt(L0, L20, t);
        hi = std::max(hi, n);
        lo = std::min(lo, n);
    }
    if (hi < 0.1)
        return {0.1, 0};
    // A nearly flat curve gets room above and below: both rates at 1 give 1.1 and 0.9 before
    // rounding.
    if (std::fabs(hi - lo) < 0.1) {
        hi *= 1.1;
        lo *= 0.9;
    }
    return {RoundToNiceValue(hi, "MAX"), RoundToNiceValue(lo, "MIN")};
}

Plot LeakageDiagram(double L0, double L20, const std::string &unitText, const NumberFormat &format) {
    Plot p;
    const LeakageDiagramRange a = LeakageAxisRange(L0, L20);
    const double hi = a.hi, lo = a.lo, r = hi - lo, margin = 0.05 * r;
    if (!(margin > 0)) {
        p.drawn = true; // cleared, nothing drawn
        return p;
    }
    p.drawn = true;
    p.left = -30;
    p.right = 30;
    p.top = hi + margin;
    p.bottom = lo - margin;
    p.box(-29, lo - 0.04 * r, 29, hi + 0.04 * r, kWhite);
    const double mid = (hi + lo) / 2;
    p.line(-25, hi, 25, hi, kGrey);
    p.line(-25, mid, 25, mid, kGrey);
    p.line(-25, lo, 25, lo, kGrey);
    p.line(0, hi, 0, lo, kGrey);
    p.line(-25, lo, -25, lo + 0.04 * r, kGrey);
    p.text(-27, lo + 0.2 * r, "-25°C");
    p.line(25, lo, 25, lo + 0.04 * r, kGrey);
    p.text(20, lo + 0.2 * r, "+25°C");
    p.text(-5, lo + 0.06 * r, AxisValueText(lo, format) + unitText);
    p.text(-5, mid + 0.06 * r, AxisValueText(mid, format) + unitText);
    p.text(-5, hi + 0.06 * r, AxisValueText(hi, format) + unitText);
    // Each step joins the previous degree to this one, so starting at -24 draws from -25.
    for (int t = -24; t <= 25; ++t)
        p.line(t - 1, LeakageAt(L0, L20, t - 1), t, LeakageAt(L0, L20, t), kBlack);
    return p;
}

} // namespace qel
