/*
 * Turns a unit setting into its label, its suffix or a scaled number. Each public procedure picks
 * a row from the power or the energy table, using the explicit unit if there is one and the stored
 * setting otherwise. A null row means an unknown setting, and every caller has to handle it.
 */
#include "common/unit_texts.h"

#include "platform/vb.h"

namespace qel {

namespace {

// One row drives both texts and scaling, so a label and the number beside it agree when both use
// the same setting.
struct UnitRow {
    const char *text;   // without the year word
    const char *prefix; // the unit the suffix names
    bool perArea;
    double divisor;
};

// The position is the setting's number, so rows must not be reordered. The two tables number
// differently: 2 is "W" here but "MWh/m²," among the energy rows.
constexpr UnitRow powerRows[] = {
    {"W/m²", "W", true, 1},   {"kW/m²", "kW", true, 1e3}, {"W", "W", false, 1},
    {"kW", "kW", false, 1e3}, {"MW", "MW", false, 1e6},   {"GW", "GW", false, 1e9},
};

constexpr UnitRow energyRows[] = {
    {"Wh/m²,", "Wh", true, 1},     {"kWh/m²,", "kWh", true, 1e3}, {"MWh/m²,", "MWh", true, 1e6},
    {"GWh/m²,", "GWh", true, 1e9}, {"Wh/", "Wh", false, 1},       {"kWh/", "kWh", false, 1e3},
    {"MWh/", "MWh", false, 1e6},   {"GWh/", "GWh", false, 1e9},
};

// The array size sets the valid range, and a negative or too large unit gives null.
template <size_t N> const UnitRow *rowOf(const UnitRow (&rows)[N], int unit) {
    return unit >= 0 && unit < static_cast<int>(N) ? &rows[unit] : nullptr;
}

const UnitRow *powerRow(const UnitSettings &s, std::optional<int> unit) {
    return rowOf(powerRows, unit.value_or(s.StaplesPropPSort));
}

const UnitRow *energyRow(const UnitSettings &s, std::optional<int> unit) {
    return rowOf(energyRows, unit.value_or(s.StaplesPropESort));
}

// For 50 W/m² on 200 m², setting 3 (kW) gives 50 * 200 / 1000 = 10, while setting 1 (kW/m²) skips
// the area and gives 0.05.
float scaled(double value, const UnitRow *row, const UnitSettings &s) {
    if (!row)
        return 0.0f;
    if (!row->perArea)
        value *= s.Qe_Totalyta;
    return vb::toSingle(value / row->divisor);
}

} // namespace

std::string PowerUnitText(const UnitSettings &settings, std::optional<int> unit) {
    const UnitRow *row = powerRow(settings, unit);
    return row ? row->text : "???";
}

// The year word completes the row's text, which already ends in "/" or a comma.
std::string EnergyUnitText(const UnitSettings &settings, std::optional<int> unit) {
    const UnitRow *row = energyRow(settings, unit);
    return row ? row->text + settings.YearText : "???";
}

std::string PowerUnitSuffix(const std::string &text, const UnitSettings &settings, std::optional<int> unit) {
    const UnitRow *row = powerRow(settings, unit);
    return text + "/" + (row ? row->prefix : "???");
}

std::string EnergyUnitSuffix(const std::string &text, const UnitSettings &settings, std::optional<int> unit) {
    const UnitRow *row = energyRow(settings, unit);
    return text + "/" + (row ? row->prefix : "???");
}

std::string PowerPerAreaSuffix(const std::string &text, const UnitSettings &settings,
                               std::optional<int> unit) {
    const UnitRow *row = powerRow(settings, unit);
    return !row ? text + "/???" : row->perArea ? text + "/m²" : text;
}

std::string EnergyPerAreaSuffix(const std::string &text, const UnitSettings &settings,
                                std::optional<int> unit) {
    const UnitRow *row = energyRow(settings, unit);
    return !row ? text + "/???" : row->perArea ? text + "/m²" : text;
}

float PowerUnitScale(double value, const UnitSettings &settings, std::optional<int> unit) {
    return scaled(value, powerRow(settings, unit), settings);
}

float EnergyUnitScale(double value, const UnitSettings &settings, std::optional<int> unit) {
    return scaled(value, energyRow(settings, unit), settings);
}

} // namespace qel
