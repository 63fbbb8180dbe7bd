#pragma once
// The results window's energy supply, CO2 and cost table as data: per production unit the heat it
// produced (with the building's need put to it), the fuel it bought or the CO2 that fuel gave, and the
// fuel's cost, for radiators, ventilation, tap water and in total, with a sum row under each block.
#include "common/number_locale.h"
#include "results/result_support.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// What the table reads of one production unit of the heat supply after the last calculation.
struct SupplyUnitFigures {
    std::string Name;
    std::string sort;          // unit of measure of its fuel
    std::string fuelNameShort; // its fuel's short name
    float fuelEnergy = 0;      // the fuel's energy per unit of measure
    float price = 0;           // price per unit of measure
    // Energy(0, k, t) for kind k 0 total, 1 radiators, 2 ventilation, 3 tap water and type t: 1 the
    // building's need put to the unit (kWh), 2 the heat it produced (kWh), 3 the fuel it bought (in sort),
    // 5 that fuel times the fuel's CO2.
    std::array<std::array<float, 6>, 4> Energy{};
};

struct HeatSupplyFigures {
    std::vector<SupplyUnitFigures> units; // units 1..N in the heat supply's order
    bool OkCalc = true;                   // the production covered the need
    std::string noSortName;               // the fuel library's name for "no unit of measure"
    std::int16_t EnergySiffPerM2 = 0;     // 1: every unit figure per m² of floor area
    float Qe_Totalyta = 0;                // heated floor area, m²
};

// Cells of a row in screen order: radiators, ventilation, tap water, total.
using SupplyCells = std::array<std::string, 4>;

struct SupplyBlock {
    std::string heading;
    std::vector<std::string> names; // one per unit
    std::vector<SupplyCells> cells; // one per unit
    std::string sumLabel;
    SupplyCells sums;
    bool sumsVisible = true; // the sums and their label
};

struct SupplyCostTable {
    SupplyCells columnHeadings;
    std::array<SupplyBlock, 3> blocks; // produced heat; bought fuel or CO2; fuel cost
    std::string status;                // the production line
    bool shortfall = false;        // the production fell short: status in dark red on white, warnings shown
    bool fuelChartEnabled = false; // the bought-fuel chart may be chosen (one unit of measure)
};

// The table as the window is designed, with its texts in the user's language.
SupplyCostTable NewSupplyCostTable(const UserTexts &texts);

// Fills the table from the heat supply. Precentation_Mode_PE (the chosen supply chart) moves from the
// bought fuel (2) to its cost (3) when the units count their fuel in different units of measure; the
// return value says whether it did, so the chart is drawn again. Per-m² figures with a floor area of 0
// are 0.
bool SetPrimenergySiff(SupplyCostTable &table, const HeatSupplyFigures &supply, bool co2Shown,
                       std::int32_t &Precentation_Mode_PE, const UserTexts &texts,
                       const NumberFormat &format = {});

} // namespace qel
