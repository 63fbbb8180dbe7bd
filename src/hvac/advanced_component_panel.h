#pragma once
// The editor's advanced component panel: filled from the component data of the day type being edited,
// stored back by system type on its OK. The data are the editor's copy, so the editor's Cancel undoes an
// OK of the panel. Shares and efficiencies in %, codes as Singles (position 0 before, 1 after the heat
// exchanger; motor 0 in the duct, 1 heated, 2 unheated space), the low limit in °C (-99 none).
#include "hvac/loss_distribution.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace qel {

// One day type's component data: (section 1..6, item 0..6).
using ComponentData = vb::OffsetArray<vb::OffsetArray<float, 0, 6>, 1, 6>;

struct AdvancedPanelOpening {
    std::map<LossItem, bool> visible;              // only what the opening switches
    std::map<LossItem, int> top;                   // moved captions, twips in their blocks
    std::optional<std::array<int, 2>> exhaustDuct; // Duct(1): left and width, twips
    std::string positionCaption;                   // InAirFanFramel(4) and (10)
    std::string efficiencyLine;                    // Tv(4), empty when it is not rewritten
};

// Opening (Avanze): the panel's inputs from the data, the switches by system type and heat recovery,
// then the schematic redrawn. supplyTemp and efficiency are the texts of invalue(1) and invalue(5).
AdvancedPanelOpening OpenAdvancedPanel(LossPanel &panel, const ComponentData &data, float lowLimit,
                                       std::int16_t systemType, const std::string &fantal,
                                       const std::string &supplyTemp, const std::string &efficiency,
                                       const Services &services);

// OK (AdvancedOk): the panel's values into the data by system type; fantal takes the panel's SFP.
// A position or motor code outside its options keeps the stored code.
void StoreAdvancedPanel(const LossPanel &panel, ComponentData &data, float &lowLimit, std::int16_t systemType,
                        std::string &fantal, const Services &services);

} // namespace qel
