#pragma once
// The three tables of the heat-production window (produced heat with the demand, bought fuel, fuel cost)
// per production unit and use, per m² of floor area, with their sum rows; and the bar chart's table.
#include "common/number_locale.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qel {

inline constexpr int kCoEnergyMaxUnits = 25;

struct CoEnergyUnit {
    std::string name;
    std::string sortName;  // the measure the fuel is bought in
    std::string fuelShort; // NameShort of the unit's fuel
    float price = 0;       // per measure of fuel
    bool inUse = true;
    // Energy(0, use 0..3, kind 1..4): 1 demand put to the unit, 2 produced heat (kWh), 3 bought fuel, 4 cost.
    std::array<std::array<float, 5>, 4> energy{};
};

struct CoEnergyInputs {
    std::vector<CoEnergyUnit> units; // at most kCoEnergyMaxUnits are shown
    std::string sortMinus1Name;      // the name of sort -1 of the fuel library
    float area = 0;                  // Qe_Totalyta, m²
    bool sufficient = false;         // the heat supply's OkCalc
};

struct CoEnergyRow {
    std::string name;
    std::array<std::string, 4> cells; // by use 0 total, 1 radiators, 2 ventilation, 3 tap water
};

struct CoEnergyTables {
    std::array<std::vector<CoEnergyRow>, 3> rows;      // tables 1 produced, 2 bought, 3 cost
    std::array<std::array<std::string, 4>, 3> sums;    // sum cells by table and use
    std::array<int, 3> sumLabelText{4332, 4333, 4334}; // language texts of the sum-row labels
    // Every unit outside the measure of sort -1 uses one and the same measure; unset without units.
    std::optional<bool> commonMeasure;
    bool fuelSumShown = false;     // sum row of table 2 and its label, and the bought-fuel chart
    int statusText = 4335;         // 4331 covered, 4335 not
    bool shortfallWarnings = true; // the three deficit warnings
};

CoEnergyTables FillCoEnergyTables(const CoEnergyInputs &in, const NumberFormat &format = {});

// The chart of kind 2 (produced heat), 3 (bought fuel) or 4 (cost), whole building: one row per unit in
// use, its name and its radiator, ventilation and tap-water values cut to seven decimals.
struct CoEnergyChartRow {
    std::string name;
    std::array<double, 3> values{};
};
std::vector<CoEnergyChartRow> CoEnergyChart(const CoEnergyInputs &in, int kind);
// The chart choice 1..3 to its kind and title text; 0 and other choices draw nothing.
std::optional<std::pair<int, int>> CoEnergyChartKindAndTitle(int choice);

// The window's default texts, registered before any is read.
const std::vector<std::pair<int, const char *>> &CoEnergyDefaultTexts();

} // namespace qel
