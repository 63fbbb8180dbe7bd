#pragma once
// What the heat-supply window edits and reads, handed over by its opener: the project's heat supply, the
// library it picks from, the collectors' horizon, the last run the tests take their demand from, and what
// its OK does beyond storing the units.
#include "common/required_function.h"
#include "common/services.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qel {
struct EngineState;
class FluidPowerCalculation;
class ShadingFactor;
} // namespace qel

namespace qel::heat {

class PrimEnergyData;
class Primärenergi;
struct HeatRun;

struct HeatSupplyWindowInputs {
    std::unique_ptr<Primärenergi> &supply; // the project's heat supply, which OK fills anew
    const PrimEnergyData &library;         // the standard heaters, fuels and models
    std::int16_t &energyFiguresPerM2;      // the results' "per m²" choice (1), taken by OK
    ShadingFactor &collectorHorizon;       // the solar collectors' horizon
    const EngineState &lastRun;            // the last run's climate classes and demand
    HeatRun &heatRun;                      // the last run's heat figures
    std::string currencyName;
    std::string projectFolder;             // where the unit files are chosen
    RequiredFunction<void()> resultsStale; // OK: the result windows show the stored units anew
    RequiredFunction<void()> stamp;        // OK: the project's change is dated
    RequiredFunction<void()> calculate;    // OK: the project runs on the new heat supply
    FluidPowerCalculation &fluidPower;     // the source-power calculator's values, kept for the program run
    const float &floorArea;                // the project's heated floor area, m², for the per-m² figure
    Services services;                     // the numbers typed, read as the program reads them
};

} // namespace qel::heat
