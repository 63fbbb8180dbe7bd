#pragma once
// Objects that start-up creates for areas not built yet: the air-handling data blocks and air-flow values
// of the air-handling dialogs, the report generator's variable catalogue and the economy objects. Each
// holds what is known of it so far, in its initial state; its area completes it.
#include <cstdint>
#include <string>

namespace qel {

// The air-handling data block of a day type.
class QEL_2012_HVAC {};

// One air flow, as a norm value (l/s per m² of floor area) and as a display text in one of twelve units.
// A new object is not converted: Norm 0 and Disp "1" until its first write.
class AirFlowClass {
public:
    float MaxValue = 1.0f;        // reference flow of the percent unit, l/s m²
    float BuildingArea = -1.0f;   // m²
    float BuildingVolume = -1.0f; // m³
    std::int16_t UseBuildingStandard = 1;
    std::int16_t Calcmode = 0; // 0 the norm value was written last, 1 the display text
    float Norm = 0;            // l/s m²
    std::string Disp = "1";
    std::int16_t SortIndex = 0; // unit; 0 is l/s m²
    std::int16_t UseMyBuildingArea = 0;
    std::int16_t UseMyBuildingVolume = 0;
};

// The catalogue of the report variables.
class DataContainer {};

// The life-cycle-cost calculation.
class MultiCalkyl {};

// The economic comparison of the project, or of its reference case.
class EconomiClass {};

} // namespace qel
