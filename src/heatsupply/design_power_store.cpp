/*
 * Converts design powers between W/m² and kW and stores each shown value in both units.
 * storeDesignPower runs GiveData for day and night over the five groups, and GiveData uses
 * Totaleffekt or PerSquarMeter to fill the column of the unit the value did not come in.
 */
#include "heatsupply/design_power_store.h"

#include <cmath>

namespace qel::heat {

float Totaleffekt(float perSquareMetre, float area) {
    return area * perSquareMetre / 1000.0f;
}

std::optional<float> PerSquarMeter(float total, float area) {
    if (area == 0.0f)
        return std::nullopt;
    return total / area * 1000.0f;
}

bool GiveData(DesignPowerGroup &matrix, int index, float data, std::int16_t sort, float area) {
    if (sort != 0) {
        // The kW value goes in before the conversion, so it is kept even when a zero area ends the
        // call with false. 12 kW on 200 m² gives 60 W/m².
        matrix(designPowerSlot(index, 1)) = data;
        const std::optional<float> perM2 = PerSquarMeter(data, area);
        if (!perM2)
            return false;
        matrix(designPowerSlot(index, 0)) = *perM2;
        return true;
    }
    matrix(designPowerSlot(index, 0)) = data;
    matrix(designPowerSlot(index, 1)) = Totaleffekt(data, area);
    return true;
}

float recoveryPower(float airFlow, float recoveryRise, bool wholeBuilding) {
    constexpr float kAirHeatCapacity = 1.2156f; // W per l/s and K
    const float watts = airFlow * kAirHeatCapacity * recoveryRise;
    return wholeBuilding ? watts / 1000.0f : watts;
}

bool storeDesignPower(const DesignPowerGroups &g, const DesignPowerShown &s) {
    bool all = true;
    for (int i = 0; i < 2; ++i) {
        // The call stands to the left of &&, so an earlier false does not skip the later stores.
        all = GiveData(g.ownGain, i, s.ownGain[i], g.wholeBuilding, g.area) && all;
        all = GiveData(g.gainSum, i, s.gainSum[i], g.wholeBuilding, g.area) && all;
        all = GiveData(g.buildingPower, i, s.buildingPower[i], g.wholeBuilding, g.area) && all;
        all = GiveData(g.ventPower, i, s.ventPower[i], g.wholeBuilding, g.area) && all;
        all = GiveData(g.recoveryPower, i, s.recoveryPower[i], g.wholeBuilding, g.area) && all;
    }
    return all;
}

} // namespace qel::heat
