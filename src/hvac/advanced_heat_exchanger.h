#pragma once
// The advanced heat-exchanger dialog over the editor's copies of one day type: a constant or outdoor-
// dependent efficiency, a reduction below an exhaust-air limit, a lowest exhaust-air temperature,
// always running fully, no heating after recovery, and the duct transmission terms, which pass through
// unchanged. Switches 1..10 and values (row 1..2, item 1..10) as the editor's copies hold them.
#include "common/services.h"
#include "hvac/system_editor_accept.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// The dialog's controls: check boxes 0/1, texts as shown.
struct HeatExchangerAdvancedForm {
    std::int16_t FiLimit = 0, FiVari = 0, FullUse = 0, NoHeat = 0, VariVerk = 0, Desi = 0, HeatLossings = 0;
    // VGRAD(0..7): efficiencies at points 1 and 2 (%), their outdoor temperatures (°C), the exhaust-air
    // limit (°C) and reduction (%), the lowest exhaust-air temperature (°C), the constant efficiency (%)
    std::array<std::string, 8> VGRAD{"0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<std::int16_t, 6> Trans_If{};
    std::array<std::string, 6> Trans_Val{"0", "0", "0", "0", "0", "0"};  // UA, W/°C
    std::array<std::string, 6> Trans_Temp{"0", "0", "0", "0", "0", "0"}; // °C; only 2 and 5 are used
    bool VariVerkCovered = false;                                        // the cover over the efficiency line
    bool DesiCovered = false;                                            // the cover over the reduction
};

// Opening for day type d: the controls from the copies, then the two switches' clicks.
HeatExchangerAdvancedForm OpenHeatExchangerAdvanced(const SystemEditorCopies &copies, int d);
void ClickVariVerk(HeatExchangerAdvancedForm &form);
void ClickDesi(HeatExchangerAdvancedForm &form);
// OK: the controls into the copies of day type d; the editor's efficiency box (invalue 5) gets the
// constant efficiency's text.
// Typed numbers are read as the services' number input reads them.
void AcceptHeatExchangerAdvanced(const HeatExchangerAdvancedForm &form, SystemEditorCopies &copies, int d,
                                 std::string &editorEfficiency, const Services &services);

} // namespace qel
