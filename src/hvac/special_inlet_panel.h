#pragma once
// Temperature-controlled flow and special inlet-air temperature: three functions of the same A-B-C-D
// shape (the result is A at D, B at C, straight between, constant beyond), edited in one shared panel
// over the editor's copy of the special values (rows 0..12, °C). The flows A and B are the editor's
// own flow fields, shown as text only.
#include "hvac/air_editor_elements.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class Services;

using SpecialValues = vb::OffsetArray<float, 0, 12>;

enum class SpecialPanelMode : std::int16_t { InletAir = 0, OutdoorFlow = 1, IndoorFlow = 2 };

// The panel's state; it lives as long as the editor, and captions a mode does not set stay.
struct SpecialInletPanel {
    SpecialPanelMode mode = SpecialPanelMode::InletAir; // SpecialPanelMode
    int row = 0;                                        // SpecialPanelRow: 0, 4 or 8
    bool visible = false;
    std::array<std::string, 4> value{}; // SpecialInairValue(0..3): C, D, B, A
    std::array<bool, 4> enabled{true, true, true, true};
    bool moreFlowWinterVisible = false; // shown from the first outdoor-flow opening on
    bool moreFlowWinter = false;        // higher flow in winter
    bool fallingCurve = false;          // Line10..12(1) shown instead of (0)
    bool valueFocused = false;          // FocusedFlowBox is "SpecialInairValue"
    std::string infoText, xAxis, yAxis, xCaption, yCaption, explanation;
};

// The flow fields the panel quotes as A and B.
struct SpecialPanelFlowTexts {
    std::int16_t systemType = 1;
    std::string hygieneDayFlow;  // invalueHygDay(0): A of an exhaust-air system
    bool autoFlow = false;       // "Qel väljer flöde"
    std::string autoFlowCaption; // the flow the program chose, with its unit
    std::string maxFlow, maxFlowUnit;
    std::string minFlow, minFlowUnit;
};

void OpenOutdoorFlowPanel(SpecialInletPanel &panel, SpecialValues &values, const SpecialPanelFlowTexts &flows,
                          const Services &services);
void OpenIndoorFlowPanel(SpecialInletPanel &panel, const SpecialValues &values,
                         const SpecialPanelFlowTexts &flows, const Services &services);
void OpenInletAirPanel(SpecialInletPanel &panel, const SpecialValues &values, const Services &services);

// The "Högre flöde vintertid" box clicked (or set to a new state): the curve turns and rows R, R+1
// take the two temperature boxes in the order the box says.
void ClickMoreFlowWinter(SpecialInletPanel &panel, bool checked, SpecialValues &values,
                         const Services &services);

// A value box's text changed; stored only while the user types there (valueFocused).
void ChangeSpecialValue(SpecialInletPanel &panel, int box, const std::string &text, SpecialValues &values,
                        const Services &services);

// The option boxes of the three functions and what a click on one does to the editor's other controls
// (by element; each box whose value changes runs its own click handling).
enum class SpecialOption { OutdoorFlow, IndoorFlow, InletAir };
struct SpecialOptionEffects {
    bool setButtonVisible = false;                            // the option's "set" button
    std::vector<EditorElement<AirControl>> uncheckAndDisable; // their value becomes 0 first
    std::vector<EditorElement<AirControl>> enable;
    std::optional<bool> lowFlowGroup;                          // Explain(6)
    std::optional<bool> breakPointGroup;                       // Explain(8)
    std::optional<bool> flowWarning;                           // FelM(0)
    std::optional<bool> help42;                                // hlp(42)
    std::optional<std::string> lowFlowCaption;                 // lowflowtext
    std::optional<std::array<std::string, 2>> hygieneCaptions; // Hygtext(0), Hygtext(1)
};
SpecialOptionEffects ClickSpecialOption(SpecialOption option, bool checked, std::int16_t systemType);

} // namespace qel
