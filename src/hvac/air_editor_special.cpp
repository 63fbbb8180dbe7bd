// The editor's three special options (special inlet-air temperature, outdoor- and indoor-temperature-
// controlled flow): what a change of one box does to the editor's other controls.
#include "hvac/air_editor.h"
#include "hvac/special_inlet_panel.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qel {

namespace {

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

const char *AirEditor::specialSetButton(const std::string &box) {
    if (box == "SpecialInair")
        return "SpecialInairSet";
    if (box == "outdtcaf")
        return "outdtcafSET";
    if (box == "indtcaf")
        return "indtcafSET";
    return nullptr;
}

void AirEditor::specialOption_Click(const std::string &box) {
    const SpecialOption option = box == "outdtcaf"  ? SpecialOption::OutdoorFlow
                                 : box == "indtcaf" ? SpecialOption::IndoorFlow
                                                    : SpecialOption::InletAir;
    const SpecialOptionEffects fx =
        ClickSpecialOption(option, c(box).value == 1, static_cast<std::int16_t>(systemType()));
    c(specialSetButton(box)).visible = fx.setButtonVisible;
    // Each box whose value changes runs its own handling; the two-speed fan has none for a change from code.
    for (const std::string &key : fx.uncheckAndDisable) {
        const auto [name, index] = splitKey(key);
        if (name == "TwoFS")
            c(name).value = 0;
        else
            setValue(name, index, 0);
        c(name, index).enabled = false;
    }
    for (const std::string &key : fx.enable) {
        const auto [name, index] = splitKey(key);
        c(name, index).enabled = true;
    }
    if (fx.lowFlowGroup)
        show("Explain", 6, *fx.lowFlowGroup);
    if (fx.breakPointGroup)
        show("Explain", 8, *fx.breakPointGroup);
    if (fx.flowWarning)
        show("FelM", 0, *fx.flowWarning);
    if (fx.help42)
        show("hlp", 42, *fx.help42);
    if (fx.lowFlowCaption)
        c("lowflowtext").text = *fx.lowFlowCaption;
    if (fx.hygieneCaptions) {
        c("Hygtext", 0).text = (*fx.hygieneCaptions)[0];
        c("Hygtext", 1).text = (*fx.hygieneCaptions)[1];
    }
}

} // namespace qel
