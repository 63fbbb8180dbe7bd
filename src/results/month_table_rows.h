#pragma once
// The row layout of the monthly result tables: component rows 0 to 15, 36 and 37, heat-supply rows 16 to
// 23 (unit 1 then unit 2, kinds 1, 2, 3, 0); the other rows are never filled.
#include "results/result_component.h"

#include <optional>

namespace qel {

std::optional<ComponentId> monthTableComponent(int row);

struct HeatSupplyRow {
    std::int16_t unit;
    std::int16_t kind;
};
std::optional<HeatSupplyRow> monthTableHeatSupply(int row);

// A heat-supply energy (kWh) per m² of floor area in Wh; 0 for a building without floor area.
inline float perFloorArea(float energy, float Qe_Totalyta) {
    return Qe_Totalyta != 0.0f ? energy / Qe_Totalyta * 1000.0f : 0.0f;
}

} // namespace qel
