// The editor's calculated necessary air flow line (CalcSort, Flödes_Visning, selflowfrcap) and the full
// flow the program chooses ("Qel väljer flöde"), both from the flow the calculation finds for the lower
// supply-air temperature the editor holds now.
#include "common/number_input.h"
#include "hvac/air_flow_units.h"
#include "hvac/flow_fields.h"
#include "hvac/forms/v_cav.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {

using A = AirControl;

std::int16_t unitOf(const EditorControl &selector) {
    return std::clamp<std::int16_t>(selector.value, 0, 11);
}

// The full flow box shows the highest flow the working set holds, in the box's unit: where the
// climate-control dialog set that flow (1 l/s m² once the cooling requirement is gone) the text stored
// before it no longer says it, and an OK with nothing typed keeps the flow the dialog set.
void showHeldFullFlow(AirEditor &e, const SystemFileCopies &ws, const FlowFieldContext &fc,
                      const Services &services) {
    if (e.c(A::Auto_flow).value == 1)
        return;
    const int d = e.dayType();
    const float held = ws.SupplyAirFlowMaxForm[d];
    const std::int16_t unit = unitOf(e.c(A::SelSortMaxFlow));
    const std::string &text = e.c(A::MaxFlowExc).text;
    if (ParseAirFlowValue(text, unit, fc.floorArea, fc.volume, fc.percentBase, services) == held)
        return;
    EditorFlowField field{text, unit, e.c(A::invalueMaxFlow).text, true, std::nullopt};
    if (unit == 0) {
        field.text = field.base;
    } else {
        // Shown rounded in its unit; OK keeps the flow in full.
        field.text = FormatAirFlowValue(
            ConvertAirFlowFromBase(held, unit, fc.floorArea, fc.volume, fc.percentBase), 2, services);
        field.exact = held;
    }
    e.setFullFlow(field);
    e.copies().FlowExcTextCav[d][1] = field.text;
}

} // namespace

// Every action the user takes may change the lower supply-air temperature or a unit; the line and the
// automatic full flow follow it after the editor's own handling.
void V_CAV::wrapFlowActions(Binding::Actions &actions) {
    actions.optionalChosen = [this, chosen = actions.optionalChosen](AirControl name, int index,
                                                                     int position) {
        chosen(name, index, position);
        if (name == A::CalcSort)
            CalcSort_Click();
        else if (name == A::SelSortMaxFlow)
            autoFullFlow();
        showNecessaryFlowCaption();
    };
    actions.clicked = [this, clicked = actions.clicked](AirControl name, int index, std::int16_t value) {
        clicked(name, index, value);
        // The check box's release runs the full flow's unit handling.
        if (name == A::Auto_flow)
            autoFullFlow();
        showNecessaryFlowCaption();
    };
    actions.typed = [this, typed = actions.typed](AirControl name, int index, const std::string &text) {
        typed(name, index, text);
        showNecessaryFlowCaption();
    };
}

void V_CAV::openFlowLine() {
    CalcSort_Click();
    showHeldFullFlow(
        *editor_, context_.ws,
        FlowFieldContext{context_.editor.floorArea, context_.editor.volume, editor_->PercentBaseFlow},
        context_.services);
    autoFullFlow();
    showNecessaryFlowCaption();
}

void V_CAV::CalcSort_Click() {
    AirEditor &e = *editor_;
    const int d = e.dayType();
    const SystemFileCopies &ws = context_.ws;
    // The temperature the editor holds, so a unit chosen after typing one shows that temperature's flow.
    const float low = vb::toSingle(NumValue(e.c(A::invalue, 1).text, context_.services));
    const auto &flow = context_.editor.airFlow;
    const std::int16_t unit = unitOf(e.c(A::CalcSort));
    const CalculatedFlowLine line = CalculateNecessaryFlow(
        static_cast<std::int16_t>(e.systemType()), unit, e.copies().FlowUnitCav[d], ws.InvalueHyg[d][1],
        ws.InvalueHyg[d][2], [&] { return flow(low); }, AirFlowUnitText(unit, context_.services),
        FlowFieldContext{context_.editor.floorArea, context_.editor.volume, e.PercentBaseFlow},
        context_.services);
    if (!line.set)
        return;
    e.c(A::Flödes_Visning, 0).text = line.base;
    e.c(A::Flödes_Visning, 1).text = line.converted;
}

void V_CAV::autoFullFlow() {
    AirEditor &e = *editor_;
    // The chosen flow is shown beside the box while the program chooses it.
    e.c(A::Auto_flowShow).visible = e.c(A::Auto_flow).value == 1;
    if (e.c(A::Auto_flow).value != 1)
        return;
    const int d = e.dayType();
    const auto &flow = context_.editor.airFlow;
    const std::int16_t unit = unitOf(e.c(A::SelSortMaxFlow));
    EditorFlowField field{e.c(A::MaxFlowExc).text, unit, e.c(A::invalueMaxFlow).text, true, std::nullopt};
    ChangeFullFlowUnit(
        field, unit, e.copies().FlowUnitCav[d], true, e.c(A::invalue, 1).text,
        [&](float t) { return CalcAutoMaxFlow(t, [&](float s) { return flow(s); }); },
        AirFlowUnitText(unit, context_.services),
        FlowFieldContext{context_.editor.floorArea, context_.editor.volume, e.PercentBaseFlow},
        context_.services);
    // The chosen flow is the base box's; the converted text is only its display.
    field.exact = NumValue(field.base, context_.services);
    e.setFullFlow(field);
    e.c(A::Flödes_Visning, 0).text = field.base;
    e.copies().FlowExcTextCav[d][1] = field.text;
    e.c(A::Auto_flowShowLabel).text = field.text + " " + AirFlowUnitText(unit, context_.services);
}

// The line's caption follows its converted box: the flow and the unit chosen for it.
void V_CAV::showNecessaryFlowCaption() {
    AirEditor &e = *editor_;
    e.c(A::selflowfrcap, 1).text =
        e.c(A::Flödes_Visning, 1).text + " " + AirFlowUnitText(unitOf(e.c(A::CalcSort)), context_.services);
}

} // namespace qel
