#pragma once
// The installed program state's fuel library, the open project's heat supply and the source-power
// calculator, for start-up and the windows to hand to the heat-supply models they make.
#include "heatsupply/heat_supply_globals.h"

#include <memory>

namespace qel::heat {

inline PrimEnergyData &PrimEnergy() {
    return heatGlobals().PrimEnergy;
}
inline Primärenergi &HeatSupply() {
    return *heatGlobals().HeatSupply;
}
inline FluidPowerCalculation &oMaxPFF() {
    return heatGlobals().MaxPFF;
}
// A fresh fuel library and a fresh heat-supply system on it, as start-up creates them.
inline void recreateHeatSupply() {
    HeatSupplyGlobals &g = heatGlobals();
    g.PrimEnergy = PrimEnergyData(g.services.texts());
    g.HeatSupply = std::make_unique<Primärenergi>(g.services, &g.PrimEnergy.StdUnit());
}

} // namespace qel::heat
