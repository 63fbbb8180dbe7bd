#pragma once
// Supplied heat, cooling and electricity: per month and day type after each day type's flow calculation,
// and for the year on the run's combined result after the day types. Powers are W per m² of heated floor,
// energies Wh per m² (for the month and day type, or for the year).
#include "engine/diagnostics.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>

namespace qel {

struct Project;
class ResultatClass;
class ResultStore;

// What the supply steps keep between calls, for the whole program run.
struct SupplyEnergyState {
    // The one cooling factor that turns chiller electricity back into chiller cooling; kept when both day
    // types are district cooling.
    float EffectiveCoolFactor = 0;
    // Set by every balance call; the flow calculation reads it.
    bool SupplyBalanceDone = false;
};

// Design heating powers from the design-power dialog, W/m², element 0 the day part, 1 the night part.
struct DesignHeatPowers {
    std::array<float, 2> BuildingHeat{};
    std::array<float, 2> HeatRad{};
    std::array<float, 2> HeatBatt{};
    std::array<float, 2> HeatHX{};
};

// The detailed hot-water input: monthly (month 1..12; 1 day power, 2 night power, 3 day energy, 4 night
// energy) and yearly values q(1..4). A run always starts with it switched off.
struct DetailedHotWater {
    bool inUse = false; // Menu != 0
    vb::BoundedArray<float, 1, 12, 1, 4> Qm{};
    vb::OffsetArray<float, 1, 4> q{};
};

// Everything the supply steps read besides the result sets.
struct SupplyEnergyInputs {
    const Project &project;
    DesignHeatPowers design{};
    DetailedHotWater hotWater{};
    // The weekday and holiday weights of the chillers' electricity (1 weekday, 2 holiday).
    vb::OffsetArray<float, 1, 2> ChillerElByDayType{};
};

// The run's per-day-type copies of the flow calculation's class powers, W/m². Heat: (day type 1..2,
// component 0..3, day part 1..2, class): 0 heat recovery, 1 heating coil, 2 building heat, 3 secondary heat.
using HeatPowerTable = vb::BoundedArray<float, 1, 2, 0, 3, 1, 2, -100, 100>;
inline constexpr int kHeatPowerRecovery = 0;
inline constexpr int kHeatPowerCoil = 1;
inline constexpr int kHeatPowerBuilding = 2;
inline constexpr int kHeatPowerSecondary = 3;
// Cooling: (day type 1..2, component 0..1, day part 1..2, class): 0 cooling coil, 1 water-borne cooling.
using CoolPowerTable = vb::BoundedArray<float, 1, 2, 0, 1, 1, 2, -100, 100>;

// The per-class tables of the run and what the year's balance needs of the heat supply.
struct SupplyBalanceTables {
    const HeatPowerTable &DayTypeHeatTables;
    const CoolPowerTable &DayTypeHeatTablesV;
    std::int16_t classMin = 0; // the run's whole-day class range
    std::int16_t classMax = -1;
    bool weekdayHolidaySplit = false;
    bool hasSolarCellUnit = false; // a heat-supply unit with the solar-cell heater
};

// The kinds of cooling that the air-handling settings allow.
struct CoolingFlags {
    bool NoSupplyAir = false;
    bool NoCooling = false;
    bool NoDistrictCooling = false;
    bool NoChillerCooling = false;
    bool NoWaterCooling = false;
};
CoolingFlags CoolingFlagsOf(const Project &p);
// The cooling factor of the run; `previous` stays when both considered day types are district cooling.
float EffectiveCoolFactorOf(const Project &p, const vb::OffsetArray<float, 1, 2> &ChillerElByDayType,
                            float previous);

// The month's supplied energy of one day type (0..2) and month (0..12; 0 the year) in
// store.ResultatByMonth(dayType, month). A run-time error ends the call with a warning in `sink`;
// components already written keep their values. Returns whether the call completed.
bool CalcSupplyEnergy(ResultStore &store, int dayType, int month, const SupplyEnergyInputs &in,
                      SupplyEnergyState &state, DiagnosticSink &sink);

// The year's supply components of `r` (the run's combined result): design powers, totals and clearing of
// what the air system cannot have. Failure as for CalcSupplyEnergy.
bool CalcSupplyEnergyBalance(ResultatClass &r, const SupplyEnergyInputs &in,
                             const SupplyBalanceTables &tables, SupplyEnergyState &state,
                             DiagnosticSink &sink);

} // namespace qel
