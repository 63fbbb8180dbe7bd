#pragma once
// The heat supply's program-wide objects: the fuel and heater library PrimEnergy, made first and empty,
// and the heat supply HeatSupply of the open project, whose first unit copies the library's standard unit.
// (A run's own tables live in its run context.) Start-up reads the library file afterwards.
#include "common/program_services.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "hvac/fluid_power.h"

#include <memory>

namespace qel::heat {

struct HeatSupplyGlobals {
    // document: the open project's document, which holds its heat supply; nullptr keeps one here.
    explicit HeatSupplyGlobals(std::unique_ptr<Primärenergi> *document = nullptr)
        : HeatSupply(document ? *document : ownHeatSupply) {
        HeatSupply = std::make_unique<Primärenergi>(&PrimEnergy.StdUnit());
    }
    // The library and the system again, with the program's texts and prompt, which every later system of
    // the program gets too.
    void useServices(const HeatSupplyServices &given) {
        services = given;
        HeatSupply.reset();
        PrimEnergy = PrimEnergyData(services.texts());
        HeatSupply = std::make_unique<Primärenergi>(services, &PrimEnergy.StdUnit());
    }
    // The system refers to the library's standard unit, so it ends first.
    ~HeatSupplyGlobals() { HeatSupply.reset(); }
    HeatSupplyGlobals(const HeatSupplyGlobals &) = delete;
    HeatSupplyGlobals &operator=(const HeatSupplyGlobals &) = delete;

    HeatSupplyServices services; // the program's, once start-up gives them
    PrimEnergyData PrimEnergy;
    std::unique_ptr<Primärenergi> ownHeatSupply; // used when no document holds it
    // Held by pointer so start-up can make it again (the system itself cannot be copied or assigned).
    std::unique_ptr<Primärenergi> &HeatSupply;
    // 1: the results show the heat-production figures per m² of floor area (set in the heat-supply window).
    std::int16_t EnergySiffPerM2 = 0;
    // The source-power calculator: it keeps its last inputs for the whole program run.
    FluidPowerCalculation MaxPFF;
};

// The installed program state's heat-supply objects; start-up defines it.
HeatSupplyGlobals &heatGlobals();

} // namespace qel::heat
