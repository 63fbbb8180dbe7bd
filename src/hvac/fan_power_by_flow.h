#pragma once
// Specific fan power (SFP, kW per m³/s) of the air-handling unit at an air flow, from the SFP at the
// design flow and a part-load law. The fan-power dialog draws its curve with it. Flows in l/s m².
#include "common/prompt.h"

#include <cstdint>

namespace qel {

// Part-load laws, in the order of the dialog's list.
enum class FanPowerLaw : std::int16_t {
    Standard = 0,     // by the system type: the design SFP, or for a VAV system by the fan's control
    Linear = 1,       // straight line from (flowLow, sfpLow) to (flowDesign, sfpDesign)
    SpeedFromLow = 2, // speed-controlled fan above a lowest point: power 1.5
    VanesFromLow = 3, // guide-vane-controlled fan above a lowest point: power 1
    SpeedTypical = 4, // speed-controlled fan with a typical efficiency: power 1.5 plus a low-flow addition
    VanesTypical = 5, // guide-vane-controlled fan with a typical efficiency: power 1 plus the addition
    Constant = 6,
};

// law: 0..6 as above; systemKind: the day type's system-type setting (2 = VAV), read by law 0 only;
// speedControl: 1 when the fan is speed-controlled, read by law 0 only; flowLow and sfpLow: the lowest
// point of laws 1 to 3, sfpLow also the cap of the low-flow addition of laws 4 and 5.
// q or flowDesign not positive gives sfpDesign. A law outside the list says so in a box and gives
// sfpDesign.
float GetSFP_foraflow(std::int16_t law, std::int16_t systemKind, float sfpDesign, std::int16_t speedControl,
                      float flowDesign, float q, float flowLow, float sfpLow, Prompt &prompt);

} // namespace qel
