// The editor's three special options (special inlet-air temperature, outdoor- and indoor-temperature-
// controlled flow): what a change of one box does to the editor's other controls.
#include "hvac/air_editor.h"
#include "hvac/special_inlet_panel.h"

namespace qel {

namespace {

using A = AirControl;

} // namespace

AirControl AirEditor::specialSetButton(AirControl box) {
    if (box == A::SpecialInair)
        return A::SpecialInairSet;
    if (box == A::outdtcaf)
        return A::outdtcafSET;
    if (box == A::indtcaf)
        return A::indtcafSET;
    return A::none;
}

void AirEditor::specialOption_Click(AirControl box) {
    const SpecialOption option = box == A::outdtcaf  ? SpecialOption::OutdoorFlow
                                 : box == A::indtcaf ? SpecialOption::IndoorFlow
                                                     : SpecialOption::InletAir;
    const SpecialOptionEffects fx =
        ClickSpecialOption(option, c(box).value == 1, static_cast<std::int16_t>(systemType()));
    c(specialSetButton(box)).visible = fx.setButtonVisible;
    // Each box whose value changes runs its own handling; the two-speed fan has none for a change from code.
    for (const auto &[name, index] : fx.uncheckAndDisable) {
        if (name == A::TwoFS)
            c(name).value = 0;
        else
            setValue(name, index, 0);
        c(name, index).enabled = false;
    }
    for (const auto &[name, index] : fx.enable)
        c(name, index).enabled = true;
    if (fx.lowFlowGroup)
        show(A::Explain, 6, *fx.lowFlowGroup);
    if (fx.breakPointGroup)
        show(A::Explain, 8, *fx.breakPointGroup);
    if (fx.flowWarning)
        show(A::FelM, 0, *fx.flowWarning);
    if (fx.help42)
        show(A::hlp, 42, *fx.help42);
    if (fx.lowFlowCaption)
        c(A::lowflowtext).text = *fx.lowFlowCaption;
    if (fx.hygieneCaptions) {
        c(A::Hygtext, 0).text = (*fx.hygieneCaptions)[0];
        c(A::Hygtext, 1).text = (*fx.hygieneCaptions)[1];
    }
}

} // namespace qel
