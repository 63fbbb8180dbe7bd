/*
 * Turns typed flows, a pressure-drop share, a minimum, an exponent and an SFP into SFP and
 * temperature-rise texts for five flows. A flow enters through setFlow, which notes its row in
 * changedRow and calls recompute; recompute may write other flow rows through setFlow again, so
 * the two call each other until the boxes stop changing. All state lives in the PartFlowView
 * passed in, and the results go back into it as texts.
 */
#include "hvac/part_flow_view.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/services.h"
#include "hvac/loss_distribution.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

std::string fmt(double x, const char *pattern, const NumberFormat &format) {
    return Format(x, pattern, format);
}

void recompute(PartFlowView &v, const Services &services);

void setFlow(PartFlowView &v, int row, const std::string &text, const Services &services) {
    std::string &box = v.flow[static_cast<std::size_t>(row)];
    // An equal text ends the mutual recursion with recompute and leaves changedRow as it was.
    if (box == text)
        return;
    box = text;
    v.changedRow = row;
    recompute(v, services);
}

void recompute(PartFlowView &v, const Services &services) {
    const double P = NumValue(v.part, services) / 100;
    const double m = NumValue(v.minEff, services) / 100;
    const double e = NumValue(v.exponent, services) / (v.alternativeFormula ? 100 : 1);
    const double S = std::max(NumValue(v.sfp, services), 0.1);
    const double Q0read = std::max(NumValue(v.flow[0], services), 0.1);
    if (v.changedRow == 0) {
        // A maximum of 40 writes 20.00 here and 4.00 below. A write moves changedRow off 0, so the
        // nested recompute takes the other branch.
        setFlow(v, 1, fmt(Q0read / 2, "0.00", services.numberFormat()), services);
        setFlow(v, 4, fmt(Q0read / 10, "0.00", services.numberFormat()), services);
    } else {
        const double Qc = NumValue(v.flow[static_cast<std::size_t>(v.changedRow)], services);
        if (Qc > Q0read) {
            // The 0.0045 biases the rounding upwards: 50.123 becomes 50.13, where plain rounding
            // would give a maximum below the typed flow. Writing row 0 also renews rows 1 and 4.
            setFlow(v, 0, fmt(Qc + 0.0045, "0.00", services.numberFormat()), services);
            return;
        }
    }
    const double floorQ = v.alternativeFormula ? 0.1 : 0.001;
    std::array<double, 5> Q{};
    for (std::size_t i = 0; i < 5; ++i)
        Q[i] = std::max(i == 0 ? Q0read : NumValue(v.flow[i], services), floorQ);
    std::array<double, 5> sfp{};
    sfp[0] = S;
    // Dividing by N makes the formula give S at the maximum flow. With minimum 30 and exponent 3,
    // N is 0.343 + 0.3 = 0.643; half the flow gives 0.0429 + 0.3 = 0.3429, so 0.533 of S. The
    // alternative takes the flow itself instead of its ratio to the maximum, so its result depends
    // on the flow unit.
    const double N = v.alternativeFormula ? (1 - m) * std::pow(Q[0], e) + m : std::pow(1 - m, e) + m;
    for (std::size_t i = 1; i < 5; ++i)
        sfp[i] = v.alternativeFormula ? S * ((1 - m) * std::pow(Q[i], e) + m) / N
                                      : S * (std::pow((1 - m) * Q[i] / Q[0], e) + m) / N;
    for (std::size_t i = 0; i < 5; ++i) {
        // Inputs that leave the power undefined (N = 0, a root of a negative number) show "-".
        const bool defined = N != 0 && std::isfinite(sfp[i]);
        if (i > 0)
            v.sfpText[i] = defined ? fmt(sfp[i], "0.00", services.numberFormat()) : "-";
        v.riseText[i] = defined ? fmt(P * sfp[i] * Q[i] / kAirHeatCapacityPerVolume * 1000, "0.000",
                                      services.numberFormat())
                                : "-";
    }
}

} // namespace

void OpenPartFlowView(PartFlowView &v, const std::string &maxFlow, const std::string &hygieneDay,
                      const std::string &hygieneNight, const std::string &sfp, const Services &services) {
    setFlow(v, 0, maxFlow, services);
    setFlow(v, 2, hygieneDay, services);
    setFlow(v, 3, hygieneNight, services);
    if (v.sfp != sfp) {
        v.sfp = sfp;
        recompute(v, services);
    }
    // Needed when every text equals the one already shown, because setFlow then skips the
    // calculation.
    recompute(v, services);
    v.visible = true;
}

void SetPartFlow(PartFlowView &v, int row, const std::string &text, const Services &services) {
    setFlow(v, row, text, services);
}

void RecomputePartFlowView(PartFlowView &v, const Services &services) {
    recompute(v, services);
}

} // namespace qel
