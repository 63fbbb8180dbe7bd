#pragma once
// What the results window reads of the program settings, copied in by the window before each use so that
// the window's model needs no settings object. The names are those of the settings.
#include "common/unit_texts.h"

#include <cstdint>
#include <string>

namespace qel {

struct ResultsWindowSettings {
    // The view: 1 energy bars, 2 power bars, 3 duration diagrams, 6 energy supply (0: energy drawn, no
    // table); the table setting that goes with it; the heat-production chart of the energy-supply view.
    std::int32_t Precentation_Mode_G = 1;
    std::int32_t Precentation_Mode_D = 1;
    std::int32_t Precentation_Mode_PE = 1;

    std::int32_t StaplesPropESort = 0; // energy unit 0..7
    std::int32_t StaplesPropPSort = 0; // power unit 0..5
    std::string StaplesPropESortText;  // written by the refresh
    std::string StaplesPropPSortText;
    std::int16_t ResDecimals = 0;               // digits of the energy table
    std::int16_t StaplesPropNrOfCol = 1;        // stored columns in use, 1..
    std::int16_t StaplesPropAutoStore = 0;      // 1: every run goes into the automatic column
    std::int16_t StaplesPropAutoStoreInCol = 1; // the automatic column

    // Costs in place of energy or power: prices per kWh and per kW for the heating, electricity and
    // cooling rows.
    std::int32_t UseEnergyCost = 0;
    std::int32_t UsePowerCost = 0;
    std::int32_t UseEnergyCostTable = 0;
    std::int32_t UsePowerCostTable = 0;
    float EnergyCostHeat = 0;
    float EnergyCostElectr = 0;
    float EnergyCostCool = 0;
    float PowerCostHeat = 0;
    float PowerCostElectr = 0;
    float PowerCostCool = 0;
    std::string EnergyCostSort; // unit texts of the costs
    std::string PowerCostSort;

    std::int16_t ShowBuildingNetNeed = 0;

    float Qe_Totalyta = 0; // heated floor area, m²: whole-building units multiply by it
    std::string YearText;  // the language's word for year, in energy unit texts

    UnitSettings units() const {
        return {static_cast<int>(StaplesPropPSort), static_cast<int>(StaplesPropESort), Qe_Totalyta,
                YearText};
    }
};

} // namespace qel
