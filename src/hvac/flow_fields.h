#pragma once
// The editor's unit-converted flow fields: each flow has a box in a chosen unit and a base-unit box
// (l/s m²) that the rest of the editor reads. Typing in the converted box rewrites the base box;
// choosing a unit rewrites the converted box from the base box. The units live per slot of the editor's
// copy FlowUnitCav: 0 the calculated flow line, 1 full flow, 2 low-speed flow, 3/4 hygiene day/night,
// 5/6 the same two flows of the support ventilation.
#include "common/services.h"
#include "hvac/system_editor_accept.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

using FlowUnitSlots = vb::OffsetArray<std::int16_t, 0, 12>;

struct FlowFieldContext {
    float floorArea = 0;   // Qe_Totalyta, m²
    float volume = 0;      // Qe_VOLYM, m³
    float percentBase = 0; // PercentBaseFlow, l/s m²
};

// Significant digits of the base box: five for the full flow, two for the others.
constexpr std::int16_t flowDigits(int slot) {
    return slot == 1 ? 5 : 2;
}

// The converted box's text typed by the user (the caller checks that the box has the focus): the base
// box follows, converted and rounded for display, the full value kept in `exact`.
void TypeConvertedFlow(EditorFlowField &field, int slot, const std::string &text, const FlowUnitSlots &units,
                       const FlowFieldContext &c, const Services &services);

// A unit chosen for the low-speed or a hygiene flow: stored in its slot (a hygiene unit in both of its
// slots) and the converted box rewritten from the base box.
void ChangeFlowUnit(EditorFlowField &field, int slot, std::int16_t unit, FlowUnitSlots &units,
                    const FlowFieldContext &c, const Services &services);

// The full flow's unit chosen (also after "Qel väljer flöde" and on opening). With the automatic flow
// on, autoMaxFlow gives the flow the program chooses for the lower supply-air temperature, and the base
// box takes it. Returns the caption beside the check box: the flow with its unit, or "" when it is off.
std::string ChangeFullFlowUnit(EditorFlowField &field, std::int16_t unit, FlowUnitSlots &units, bool autoFlow,
                               const std::string &lowerSupplyTemp,
                               const std::function<float(float supplyTemp)> &autoMaxFlow,
                               const std::string &unitText, const FlowFieldContext &c,
                               const Services &services);

// CalcAutoMaxFlow: the air flows at the climate's highest class, evaluated twice, the second kept.
float CalcAutoMaxFlow(float supplyTemp, const std::function<float(float supplyTemp)> &calcAirFlows);

// The right-click message on the full flow: the flow in l/s m².
std::string FullFlowInBaseMessage(const EditorFlowField &field, const FlowFieldContext &c,
                                  const Services &services);

// The calculated necessary air flow line: the two carrier texts and the caption of selflowfrcap(1).
struct CalculatedFlowLine {
    bool set = false;
    std::string base;      // Flödes_Visning(0)
    std::string converted; // Flödes_Visning(1)
    std::string caption;
};
// The line's two texts for the flow q (l/s m²): q itself and q in the unit chosen beside it ("%" reads
// 100), each to two significant digits. The line is shown so wherever it is worked out.
CalculatedFlowLine NecessaryFlowTexts(float q, std::int16_t unit, const FlowFieldContext &c,
                                      const Services &services);
// calcVav: the variable-flow system's air flow at the highest class (system types 1 to 3).
CalculatedFlowLine CalculateNecessaryFlow(std::int16_t systemType, std::int16_t unit, FlowUnitSlots &units,
                                          float hygieneDay, float hygieneNight,
                                          const std::function<float()> &calcVav, const std::string &unitText,
                                          const FlowFieldContext &c, const Services &services);

} // namespace qel
