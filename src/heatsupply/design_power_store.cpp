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

float recoveryPower(float coilPower, float tempBeforeCoil, float designVentTemp, float indoorTemp) {
    const float dT = indoorTemp - designVentTemp;
    if (!(std::fabs(dT) > 1e-20f))
        return 0.0f;
    return coilPower * (tempBeforeCoil - designVentTemp) / dT;
}

bool storeDesignPower(Project &p, const DesignPowerShown &s) {
    bool all = true;
    const float area = p.Qe_Totalyta;
    const std::int16_t sort = p.DimWholeBuilding;
    for (int i = 0; i < 2; ++i) {
        all = GiveData(p.DimEffValues, i, s.ownGain[i], sort, area) && all;
        all = GiveData(p.DimEffValues2, i, s.gainSum[i], sort, area) && all;
        all = GiveData(p.DimEffValues3, i, s.buildingPower[i], sort, area) && all;
        all = GiveData(p.DimEffValues4, i, s.ventPower[i], sort, area) && all;
        all = GiveData(p.DimEffValues5, i, s.recoveryPower[i], sort, area) && all;
    }
    return all;
}

} // namespace qel::heat
