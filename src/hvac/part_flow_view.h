#pragma once
// The advanced panel's part-flow calculator: for five air flows, the SFP a part-load formula gives and the
// temperature rise over a chosen share of the friction pressure drop. It reads the system's flows and SFP
// when it opens and writes nothing back. Flows as typed (any unit), SFP in kW/(m³/s), rises in °C.
#include <array>
#include <string>

namespace qel {

class Services;

struct PartFlowView {
    bool visible = false;
    std::string part = "0";     // ViewTempPart: share of the friction pressure drop, %
    std::string minEff = "30";  // ViewTempMinEff: lowest power, % of the SFP at maximum flow
    std::string exponent = "3"; // ViewTempExponent
    std::string sfp = "0";      // ViewTempSFPI: SFP at the maximum flow
    // ViewTempFlow(0..4): maximum, half of it, hygiene day, hygiene night, a tenth of the maximum
    std::array<std::string, 5> flow{"0", "0", "0", "0", "0"};
    std::array<std::string, 5> sfpText{};  // ViewTempSFP(1..4); element 0 unused
    std::array<std::string, 5> riseText{}; // ViewTempTemp(0..4)
    int changedRow = 0;                    // ViewTempChangedRow
    bool alternativeFormula = false;       // ViewTempPartCa instead of ViewTempPartC
};

// The click on Look: the flows and SFP from the editor's boxes as typed, then the table.
void OpenPartFlowView(PartFlowView &view, const std::string &maxFlow, const std::string &hygieneDay,
                      const std::string &hygieneNight, const std::string &sfp, const Services &services);
// A flow box's text set (typed, or written by the view itself); a text equal to the shown one changes
// nothing.
void SetPartFlow(PartFlowView &view, int row, const std::string &text, const Services &services);
// The share, minimum, exponent or SFP box changed: the table again.
void RecomputePartFlowView(PartFlowView &view, const Services &services);

} // namespace qel
