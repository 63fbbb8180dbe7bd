#pragma once
// Result units: per square metre of floor area or for the whole building, with a prefix (W, kW, MW, GW;
// Wh ... GWh a year). Labels, table heads and printed pages put these texts beside the numbers, and the
// scaling procedures turn a result in W/m² or Wh/m² into the chosen unit.
#include <optional>
#include <string>

namespace qel {

// What the unit procedures read from the program: the result options' power and energy unit settings
// (`StaplesPropPSort` 0..5 and `StaplesPropESort` 0..7), the heated floor area `Qe_Totalyta` (m²) and the
// current language's word for year, `YearText`.
struct UnitSettings {
    int StaplesPropPSort = 0;
    int StaplesPropESort = 0;
    float Qe_Totalyta = 0.0f;
    std::string YearText;
};

// Each takes the unit setting as its last argument; without it the current setting of `settings` is
// used. A setting outside the table gives "???" (texts) or 0 (scaled values).
std::string PowerUnitText(const UnitSettings &settings, std::optional<int> unit = std::nullopt);
std::string EnergyUnitText(const UnitSettings &settings, std::optional<int> unit = std::nullopt);
// text followed by the prefix's unit ("/W", "/kW", ...).
std::string PowerUnitSuffix(const std::string &text, const UnitSettings &settings,
                            std::optional<int> unit = std::nullopt);
std::string EnergyUnitSuffix(const std::string &text, const UnitSettings &settings,
                             std::optional<int> unit = std::nullopt);
// text followed by "/m²" for the per-area settings, unchanged for the whole-building ones.
std::string PowerPerAreaSuffix(const std::string &text, const UnitSettings &settings,
                               std::optional<int> unit = std::nullopt);
std::string EnergyPerAreaSuffix(const std::string &text, const UnitSettings &settings,
                                std::optional<int> unit = std::nullopt);
// A value in W/m² (Wh/m²) in the chosen unit, as a Single: whole-building settings multiply by the floor
// area first, then the prefix divides. vb::Overflow beyond the Single range.
float PowerUnitScale(double value, const UnitSettings &settings, std::optional<int> unit = std::nullopt);
float EnergyUnitScale(double value, const UnitSettings &settings, std::optional<int> unit = std::nullopt);

} // namespace qel
