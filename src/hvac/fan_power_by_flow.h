#pragma once
// Specific fan power (SFP, kW per m³/s) of the air-handling unit at an air flow, from the SFP at the
// design flow and a part-load law: the one law the fan-power dialogs report and draw. Flows in l/s m².
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

// Part-load laws (curve kinds), in the order of the dialog's list.
enum class FanPowerLaw : std::int16_t {
    Standard = 0,     // by the system type: the design SFP, or for a VAV system by the fan's control
    Linear = 1,       // the lowest SFP up to the break flow, then linear to (flowDesign, sfpDesign)
    SpeedFromLow = 2, // speed-controlled fan above the break flow: power 1.5
    VanesFromLow = 3, // guide-vane-controlled fan above the break flow: power 1
    SpeedTypical = 4, // speed-controlled fan with a typical efficiency: power 1.5 plus a low-flow addition
    VanesTypical = 5, // guide-vane-controlled fan with a typical efficiency: power 1 plus the addition
    Constant = 6,
};

// Told of a law outside the list; the caller routes it to its diagnostics, which keep it once.
using UnknownFanLawReport = std::function<void(std::int16_t law)>;

// law: 0..6 as above; systemKind: the day type's system type (2 = VAV), read by law 0 only;
// speedControl: 1 when the fan is speed-controlled, read by law 0 only; flowLow (the break flow) and
// sfpLow: the lowest point of laws 1 to 3, sfpLow also the cap of the low-flow addition of laws 4 and 5.
// q or flowDesign not positive gives sfpDesign. Laws 2 and 3 rise past sfpDesign above the design flow;
// a break flow at or above the design flow leaves them at sfpLow throughout. A law outside the list is
// reported and gives sfpDesign.
float GetSFP_foraflow(std::int16_t law, std::int16_t systemKind, float sfpDesign, std::int16_t speedControl,
                      float flowDesign, float q, float flowLow, float sfpLow,
                      const UnknownFanLawReport &reportUnknownLaw);

// The message for an unknown law, as the diagnostics show it.
std::string UnknownFanLawMessage(std::int16_t law);

} // namespace qel
