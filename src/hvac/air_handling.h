#pragma once
// The air-handling data blocks and air-flow values of the air-handling dialogs, as far as they are known so
// far, in their initial state.
#include <array>
#include <cstdint>
#include <string>

namespace qel {

// The air-handling data block of a day type: its switch times, flows, day/night difference, the two
// control curves and the fan type. Its dialogs (the air-handling area) fill in the rest.
class QEL_2012_HVAC {
public:
    static constexpr int kTimes = 6;
    std::array<float, kTimes> Times{};                   // switch times, minutes after midnight
    std::array<float, kTimes> Flows{};                   // flows at those times, l/s m²
    std::int16_t DayNightDifference = 0;                 // 0 off
    std::array<std::array<float, 2>, 2> ControlPoints{}; // [curve][point], outdoor temperature °C
    std::int16_t FanType = 0;                            // 0 none, 1 constant flow, 2 variable flow

    // Starts the block afresh for day type 1 or 2: day from 08:00, night from 18:00, no flows, no further
    // times, no day/night difference, control points -20 and 20 °C on both curves, and the fan type that
    // the day type's two-flow switch and the current day type's system type give.
    void SetFromOld(int dayType, std::int16_t twoFlow, std::int16_t systemType);
};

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

// The program's air-handling blocks of day types 1 and 2 started afresh from the open project (a new
// project and every project read do this). Start-up holds the blocks.
void ReinitialiseAirHandlingBlocks();

} // namespace qel
