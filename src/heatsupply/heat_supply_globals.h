#pragma once
// The heat supply's program-wide objects: the fuel and heater library PrimEnergy, made first and empty,
// the heat supply HeatSupply of the open project, whose first unit copies the library's standard unit, and
// the tables a calculation run shares with the driver. Start-up reads the library file afterwards.
#include "common/program_state.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"

#include <memory>

namespace qel::heat {

struct HeatSupplyGlobals {
    PrimEnergyData PrimEnergy;
    Primärenergi HeatSupply{&PrimEnergy.StdUnit()};
    std::unique_ptr<HeatRun> run = std::make_unique<HeatRun>();
};

inline HeatSupplyGlobals &heatGlobals() {
    return state().get<HeatSupplyGlobals>();
}
inline PrimEnergyData &PrimEnergy() {
    return heatGlobals().PrimEnergy;
}
inline Primärenergi &HeatSupply() {
    return heatGlobals().HeatSupply;
}

} // namespace qel::heat
