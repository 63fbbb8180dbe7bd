#pragma once
// Temperature efficiency of a counterflow heat exchanger when the supply-air and exhaust-air flows
// differ, from its efficiency at balanced flows. Flows in any one unit: only their ratio counts.
namespace qel {

struct UnbalancedFlowResult {
    double efficiency = 0;  // %, on the side of the larger flow
    bool supplySide = true; // the larger flow is the supply air (|supply| >= |exhaust|)
};

// balancedEfficiency in %. A flow ratio not above 0.01 gives 0; equal flows give the balanced value.
UnbalancedFlowResult unbalancedFlowEfficiency(double supplyFlow, double exhaustFlow,
                                              double balancedEfficiency);

} // namespace qel
