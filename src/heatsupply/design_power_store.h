#pragma once
// The design-power window's stored choices in the project: each value pair is kept per m² (column 0, W/m²)
// and for the whole building (column 1, kW), flat with the day part fastest (day 0, night 1). The own gain
// goes to DimEffValues; the gain sum, building power, ventilation-coil power and recovery power to
// DimEffValues2..5.
#include "platform/offset_array.h"

#include <cstdint>
#include <optional>

namespace qel::heat {

using DesignPowerGroup = vb::BoundedArray<float, 0, 3>;

inline int designPowerSlot(int dayPart, int column) {
    return dayPart + 2 * column;
}

// W/m² to kW over the floor area.
float Totaleffekt(float perSquareMetre, float area);
// kW to W/m²; nothing for a floor area of 0.
std::optional<float> PerSquarMeter(float total, float area);

// Stores data at day part index in its own column (sort non-zero: kW, else W/m²) and converted in the
// other; with a zero area the per-m² side is left as it was. False when something was left.
bool GiveData(DesignPowerGroup &matrix, int index, float data, std::int16_t sort, float area);

// The values the window shows at acceptance, by day part, in the window's unit.
struct DesignPowerShown {
    float ownGain[2] = {};
    float gainSum[2] = {};
    float buildingPower[2] = {};
    float ventPower[2] = {};
    float recoveryPower[2] = {};
};

// The heat recovery's power at the design air flow: the flow (l/s·m², or l/s for the whole building) times
// the air's heat capacity (1.2156 kJ/(m³·K)) times the recovery's temperature rise, in W/m² or kW.
float recoveryPower(float airFlow, float recoveryRise, bool wholeBuilding);

// The project's stored groups and what converts them.
struct DesignPowerGroups {
    DesignPowerGroup &ownGain;       // DimEffValues
    DesignPowerGroup &gainSum;       // DimEffValues2
    DesignPowerGroup &buildingPower; // DimEffValues3
    DesignPowerGroup &ventPower;     // DimEffValues4
    DesignPowerGroup &recoveryPower; // DimEffValues5
    float area;                      // Qe_Totalyta, m²
    std::int16_t wholeBuilding;      // DimWholeBuilding: the shown values are kW
};

// Writes the shown values into the groups through GiveData.
bool storeDesignPower(const DesignPowerGroups &groups, const DesignPowerShown &shown);

} // namespace qel::heat
