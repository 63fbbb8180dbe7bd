// The editor's special inlet-air temperature and its outdoor- and indoor-temperature-controlled flow:
// their "set" buttons and the shared panel that edits the editor's copy of the special values.
#include "hvac/air_flow_units.h"
#include "hvac/forms/panel_special_inair.h"
#include "hvac/forms/v_cav.h"

#include <algorithm>

namespace qel {

namespace {

using A = AirControl;

// Ties a tick box to the button that opens its settings and to the mode the shared panel opens in.
struct SpecialFunction {
    AirControl box;
    AirControl setButton;
    SpecialPanelMode mode;
};
constexpr SpecialFunction kFunctions[] = {
    {A::SpecialInair, A::SpecialInairSet, SpecialPanelMode::InletAir},
    {A::outdtcaf, A::outdtcafSET, SpecialPanelMode::OutdoorFlow},
    {A::indtcaf, A::indtcafSET, SpecialPanelMode::IndoorFlow},
};

// Finds the entry from either its box or its button, so a caller that means only the button must
// compare again. Other controls give nullptr; a found pointer stays valid, as the table is static.
const SpecialFunction *functionOf(AirControl name) {
    for (const SpecialFunction &f : kFunctions)
        if (name == f.box || name == f.setButton)
            return &f;
    return nullptr;
}

} // namespace

SpecialInairPanel *V_CAV::specialPanel() const {
    return specialPanel_;
}

// Must run before the binding is built from these actions, since it replaces the pressed handler
// in them. It also makes the panel that openSpecialPanel uses.
void V_CAV::wrapInairActions(Binding::Actions &actions) {
    specialPanel_ = new SpecialInairPanel(context_.services, this);
    specialPanel_->valueFocus = [this](bool focused) {
        editor_->FocusedFlowBox = focused ? A::SpecialInairValue : A::none;
    };
    // The earlier handler is captured by copy before the assignment; a reference would make the
    // new one call itself. A set button opens the panel and stops there, everything else goes on
    // to the earlier handler.
    actions.pressed = [this, pressed = actions.pressed](AirControl name, int index) {
        if (const SpecialFunction *f = functionOf(name); f && name == f->setButton)
            openSpecialPanel(f->mode);
        else
            pressed(name, index);
    };
}

// Only the value 1 shows a button; any other value hides it.
void V_CAV::showSpecialSetButtons() {
    // A button whose box stayed unticked was never touched by the box's handling.
    for (const SpecialFunction &f : kFunctions)
        editor_->c(f.setButton).visible = editor_->c(f.box).value == 1;
}

// The day type at opening selects which special values the panel edits.
void V_CAV::openSpecialPanel(SpecialPanelMode mode) {
    AirEditor &e = *editor_;
    // Limits the selector to the units 0 to 11, so -1 gives the text of unit 0.
    const auto unitText = [&](AirControl selector) {
        return AirFlowUnitText(std::clamp<std::int16_t>(e.c(selector).value, 0, 11), context_.services);
    };
    // These texts are read from the editor's state, not from the widgets.
    SpecialPanelFlowTexts flows;
    flows.systemType = static_cast<std::int16_t>(e.systemType());
    flows.hygieneDayFlow = e.c(A::invalueHygDay, 0).text;
    flows.autoFlow = e.c(A::Auto_flow).value == 1;
    flows.autoFlowCaption = e.c(A::Auto_flowShowLabel).text;
    flows.maxFlow = e.c(A::MaxFlowExc).text;
    flows.maxFlowUnit = unitText(A::SelSortMaxFlow);
    flows.minFlow = e.c(A::MinFlowExc).text;
    flows.minFlowUnit = unitText(A::SelSortMinFlow);
    specialPanel_->open(mode, e.copies().SpecialValueCopy[e.dayType()], flows);
}

} // namespace qel
