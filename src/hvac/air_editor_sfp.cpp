// The editor's fan and SFP settings: the SFP box with its two mirrors (the support-ventilation row and the
// fan-power panel), the part-load law's inputs in the panel SFPSpec, the panel's diagram, and the design
// values the SFP dialogs write back. Also the leakage rates of the frame Frame1 with their flows per floor
// area and diagram, and the detailed air changes laid over them.
#include "hvac/air_editor.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hvac/air_flow_units.h"
#include "hvac/leakage_diagram.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {

using A = AirControl;

// An editor box as the number procedures see it; the window's own background is the box's normal one.
class EditorNumberBox : public NumberTextBox {
public:
    explicit EditorNumberBox(EditorControl &box) : box_(box) {}
    std::string typeName() const override { return "TextBox"; }
    std::string text() const override { return box_.text; }
    void setText(const std::string &text) override { box_.text = text; }
    void setCaret(int) override {}
    void setBackColor(std::uint32_t colour) override {
        box_.backColour = colour == windowBackgroundColour ? 0 : colour;
    }

private:
    EditorControl &box_;
};

} // namespace

void AirEditor::fanSfpLoad() {
    // The SFP box was filled without its change: its mirrors take its text now.
    c(A::Fantal2).text = c(A::fantal).text;
    c(A::SFP_FlowData_M, 0).text = c(A::fantal).text;
    show(A::SFPSpec, false);
    show(A::SFPAdvancedCom, ctx_.debug);
    c(A::SFP_Exponent_M).enabled = c(A::SFP_ExponentType_M, 0).value == 1;
    for (int k = 0; k <= 12; ++k)
        SfpDetailCopy[static_cast<std::size_t>(k)] = ws_.AirSysPair1Form[d_][k];
}

void AirEditor::fanSfp_Change(AirControl name, int index) {
    // An equal text raises no change, so the three SFP boxes settle after one round.
    if (name == A::fantal) {
        setText(A::Fantal2, -1, c(A::fantal).text);
        setText(A::SFP_FlowData_M, 0, c(A::fantal).text);
        return;
    }
    if (name == A::Fantal2) {
        setText(A::fantal, -1, c(A::Fantal2).text);
        return;
    }
    if (name == A::SFP_FlowData_M && index == 0)
        setText(A::fantal, -1, c(A::SFP_FlowData_M, 0).text);
    if (drawFanPower)
        drawFanPower();
}

void AirEditor::SFP_ExponentType_M_Click() {
    int chosen = -1;
    for (int k = 0; k <= 3 && chosen < 0; ++k)
        if (c(A::SFP_ExponentType_M, k).value == 1)
            chosen = k;
    if (chosen < 0)
        return;
    c(A::SFP_Exponent_M).enabled = chosen == 0;
    if (chosen == 1)
        setText(A::SFP_Exponent_M, -1, "2");
    else if (chosen == 2)
        setText(A::SFP_Exponent_M, -1, vb::CStr(2.5, services_.numberFormat().decimalSign));
    else if (chosen == 3)
        setText(A::SFP_Exponent_M, -1, "3");
    if (drawFanPower)
        drawFanPower();
}

void AirEditor::SFPAdvanced_Click() {
    const bool detailed = c(A::SFPAdvanced).value == 1;
    SfpDetailCopy[0] = detailed ? 1.0f : 0.0f;
    show(A::SFPAdvancedCom, detailed);
}

void AirEditor::SFPAdvancedCom_Click() {
    const auto &units = memory_.copies.FlowUnitCav[d_];
    SfpPanelFlows[0] = vb::toSingle(NumValue(c(A::invalueMaxFlow).text, services_));
    SfpPanelFlows[1] = ParseAirFlowValue(c(A::HygDayExc, 0).text, units[3], ctx_.floorArea, ctx_.volume,
                                         PercentBaseFlow, services_);
    SfpPanelFlows[2] = ParseAirFlowValue(c(A::HygNightExc, 0).text, units[4], ctx_.floorArea, ctx_.volume,
                                         PercentBaseFlow, services_);
    // The captions say m³/s, so the flows per floor area are shown for the whole floor.
    const int texts[3] = {TextNo(5577), TextNo(5578), TextNo(5579)};
    for (int i = 0; i < 3; ++i) {
        const double m3s =
            static_cast<double>(SfpPanelFlows[static_cast<std::size_t>(i)]) * ctx_.floorArea / 1000;
        c(A::SFPSpecLabel, i + 1).text =
            services_.text(texts[i]) + " (" + Format(m3s, "0.0", services_.numberFormat()) + " m3/s)";
    }
    show(A::SFPSpec, true);
    if (drawFanPower)
        drawFanPower();
}

void AirEditor::SpecFan_Click() {
    show(A::SFPSpec, false);
}

void AirEditor::setDesignFlow(const std::string &flow, std::int16_t unit) {
    const std::int16_t u = std::clamp<std::int16_t>(unit, 0, 11);
    c(A::SelSortMaxFlow).value = u;
    memory_.copies.FlowUnitCav[d_][1] = u;
    // The text is converted in its own unit into the base box, as if typed.
    c(A::MaxFlowExc).text = flow;
    exactFlow_[1].reset();
    const AirControl focused = FocusedFlowBox;
    FocusedFlowBox = A::MaxFlowExc;
    flowText_Change(A::MaxFlowExc, -1);
    FocusedFlowBox = focused;
}

void AirEditor::SetFlowData(const std::string &flow, std::int16_t unit) {
    setValue(A::Auto_flow, -1, 0);
    setDesignFlow(flow, unit);
}

void AirEditor::leakage_Change(AirControl name) {
    c(name == A::leakfakt ? A::leakfaktexpl : A::leakingexpl).text =
        LeakageFlowText(c(name).text, ctx_.volume, ctx_.floorArea, services_);
    if (drawLeakage)
        drawLeakage();
}

Plot AirEditor::leakageDiagram() {
    EditorNumberBox equal(c(A::leaking)), colder(c(A::leakfakt));
    const NumberFormat machine = services_.numberFormat();
    const double L0 = NumValue_A(equal, machine, prompt_).toDouble(),
                 L20 = NumValue_A(colder, machine, prompt_).toDouble();
    return LeakageDiagram(L0, L20, services_.text(TextNo(7541)), services_.numberFormat());
}

void AirEditor::Details6Set_Click() {
    show(A::Details6, true);
    const auto &details = memory_.copies.ComponentEnergyCav[d_][6];
    for (int k = 1; k <= 6; ++k)
        c(A::Bvt_DetailsT, k - 1).text = str(details[k]);
}

void AirEditor::Details6Noset_Click() {
    show(A::Details6, false);
}

FanPowerEditorSide AirEditor::fanPowerSide() const {
    FanPowerEditorSide side;
    side.MaxFlowExc = c(A::MaxFlowExc).text;
    side.SelSortMaxFlow = c(A::SelSortMaxFlow).value;
    side.fantal = c(A::fantal).text;
    side.FreqContr = c(A::FreqContr).value;
    side.CavCoilDataEdit = memory_.copies.CavCoilDataEdit;
    return side;
}

void AirEditor::storeFanPower(const FanPowerEditorSide &stored) {
    memory_.copies.CavCoilDataEdit = stored.CavCoilDataEdit;
    setValue(A::FreqContr, -1, stored.FreqContr);
    // The design flow is written only when the dialog changed it: a text written again in its own unit
    // would lose the digits its display rounds away.
    if (stored.SetFlowData)
        SetFlowData(stored.SetFlowData->first, stored.SetFlowData->second);
    else if (stored.MaxFlowExc != c(A::MaxFlowExc).text ||
             stored.SelSortMaxFlow != c(A::SelSortMaxFlow).value)
        setDesignFlow(stored.MaxFlowExc, stored.SelSortMaxFlow);
    if (stored.fantal != c(A::fantal).text)
        setText(A::fantal, -1, stored.fantal);
    if (stored.SetSFP)
        SetSFP(*stored.SetSFP);
}

FanPowerDiagram AirEditor::fanPowerDiagram() {
    FanPowerDiagramInputs in;
    in.sfp = NumValue(c(A::SFP_FlowData_M, 0).text, services_);
    in.zeroFlowShare = NumValue(c(A::SFP_ZeroFlow_M).text, services_);
    in.exponent = NumValue(c(A::SFP_Exponent_M).text, services_);
    in.flows = {SfpPanelFlows[0], SfpPanelFlows[1], SfpPanelFlows[2]};
    for (int k : {1, 2}) {
        // A ticked box means the law gives that hygiene flow's SFP.
        in.ownHygieneSfp[static_cast<std::size_t>(k - 1)] = c(A::SFP_FlowData_MCH, k).value != 1;
        in.hygieneSfp[static_cast<std::size_t>(k - 1)] = NumValue(c(A::SFP_FlowData_M, k).text, services_);
    }
    in.flowCaption = c(A::selflowfrcap, 1).text.empty() ? "l/s m²" : c(A::selflowfrcap, 1).text;
    FanPowerDiagram d = DrawFanPowerDiagram(in, services_.numberFormat());
    if (d.sharesSet)
        for (int i = 0; i < 4; ++i)
            c(A::SFPSpechelp_M, i).text = d.sfpAtShares[static_cast<std::size_t>(i)];
    return d;
}

} // namespace qel
