// The editor's special inlet-air temperature and its outdoor- and indoor-temperature-controlled flow:
// the option boxes and what they switch in the editor, their "set" buttons and the shared panel that edits
// the editor's copy of the special values.
#include "hvac/air_flow_units.h"
#include "hvac/forms/panel_special_inair.h"
#include "hvac/forms/v_cav.h"

#include <algorithm>
#include <cctype>

namespace qel {

namespace {

struct SpecialFunction {
    const char *box;
    const char *setButton;
    SpecialOption option;
    SpecialPanelMode mode;
};
constexpr SpecialFunction kFunctions[] = {
    {"SpecialInair", "SpecialInairSet", SpecialOption::InletAir, SpecialPanelMode::InletAir},
    {"outdtcaf", "outdtcafSET", SpecialOption::OutdoorFlow, SpecialPanelMode::OutdoorFlow},
    {"indtcaf", "indtcafSET", SpecialOption::IndoorFlow, SpecialPanelMode::IndoorFlow},
};

const SpecialFunction *functionOf(const std::string &name) {
    for (const SpecialFunction &f : kFunctions)
        if (name == f.box || name == f.setButton)
            return &f;
    return nullptr;
}

// "DiffrentInAirTemp_1" is element 1 of DiffrentInAirTemp; a name without a numbered suffix is no array.
std::pair<std::string, int> splitKey(const std::string &key) {
    const auto bar = key.rfind('_');
    if (bar == std::string::npos || bar + 1 == key.size() ||
        !std::all_of(key.begin() + static_cast<std::ptrdiff_t>(bar) + 1, key.end(),
                     [](unsigned char ch) { return std::isdigit(ch) != 0; }))
        return {key, -1};
    return {key.substr(0, bar), std::stoi(key.substr(bar + 1))};
}

} // namespace

SpecialInairPanel *V_CAV::specialPanel() const {
    return specialPanel_;
}

void V_CAV::wrapInairActions(NamedControlBinding::Actions &actions) {
    specialPanel_ = new SpecialInairPanel(this);
    specialPanel_->valueFocus = [this](bool focused) {
        editor_->FocusedFlowBox = focused ? "SpecialInairValue" : "";
    };
    actions.clicked = [this, clicked = actions.clicked](const std::string &name, int index,
                                                        std::int16_t value) {
        clicked(name, index, value);
        if (functionOf(name) && index < 0)
            specialOptionClicked(name);
    };
    actions.pressed = [this, pressed = actions.pressed](const std::string &name, int index) {
        if (const SpecialFunction *f = functionOf(name); f && name == f->setButton)
            openSpecialPanel(f->mode);
        else
            pressed(name, index);
    };
}

void V_CAV::showSpecialSetButtons() {
    // The boxes got their states from the working set without their handlers; each set button follows
    // its box.
    for (const SpecialFunction &f : kFunctions)
        editor_->c(f.setButton).visible = editor_->c(f.box).value == 1;
}

void V_CAV::specialOptionClicked(const std::string &name) {
    AirEditor &e = *editor_;
    const SpecialFunction &f = *functionOf(name);
    const SpecialOptionEffects fx =
        ClickSpecialOption(f.option, e.c(f.box).value == 1, static_cast<std::int16_t>(e.systemType()));
    e.c(f.setButton).visible = fx.setButtonVisible;
    for (const std::string &key : fx.uncheckAndDisable) {
        const auto [box, index] = splitKey(key);
        if (functionOf(box)) {
            // The other flow function's box runs its own handling when it goes off.
            if (e.c(box).value != 0) {
                e.c(box).value = 0;
                specialOptionClicked(box);
            }
        } else {
            e.setValue(box, index, 0);
        }
        e.c(box, index).enabled = false;
    }
    for (const std::string &key : fx.enable) {
        const auto [box, index] = splitKey(key);
        e.c(box, index).enabled = true;
    }
    if (fx.lowFlowGroup)
        e.c("Explain", 6).visible = *fx.lowFlowGroup;
    if (fx.breakPointGroup)
        e.c("Explain", 8).visible = *fx.breakPointGroup;
    if (fx.flowWarning)
        e.c("FelM", 0).visible = *fx.flowWarning;
    if (fx.help42)
        e.c("hlp", 42).visible = *fx.help42;
    if (fx.lowFlowCaption)
        e.c("lowflowtext").text = *fx.lowFlowCaption;
    if (fx.hygieneCaptions) {
        e.c("Hygtext", 0).text = (*fx.hygieneCaptions)[0];
        e.c("Hygtext", 1).text = (*fx.hygieneCaptions)[1];
    }
}

void V_CAV::openSpecialPanel(SpecialPanelMode mode) {
    AirEditor &e = *editor_;
    const auto unitText = [&](const char *selector) {
        return AirFlowUnitText(std::clamp<std::int16_t>(e.c(selector).value, 0, 11));
    };
    SpecialPanelFlowTexts flows;
    flows.systemType = static_cast<std::int16_t>(e.systemType());
    flows.hygieneDayFlow = e.c("invalueHygDay", 0).text;
    flows.autoFlow = e.c("Auto_flow").value == 1;
    flows.autoFlowCaption = e.c("Auto_flowShowLabel").text;
    flows.maxFlow = e.c("MaxFlowExc").text;
    flows.maxFlowUnit = unitText("SelSortMaxFlow");
    flows.minFlow = e.c("MinFlowExc").text;
    flows.minFlowUnit = unitText("SelSortMinFlow");
    specialPanel_->open(mode, e.copies().SpecialValueCopy[e.dayType()], flows);
}

} // namespace qel
