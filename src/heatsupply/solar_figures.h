#pragma once
// The solar-collector page's figures and test table: the angle as the figures take it, the compass names of
// the side a collector faces and its back, and the ten rows of the collector estimate over the climate.
#include "heatsupply/heat_pump_test.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace qel::heat {

class PrimärEnergiUnits;

// Into 0..360 by a remainder; 360 itself stays 360 (and so does any positive multiple of it).
float normaliseSolarAngle(float angle);

// The facing and the opposite name of a collector turned to angle (0 south, 90 west, 270 east); texts
// gives the language texts of the named sectors.
std::pair<std::string, std::string> solarCompassNames(float angle,
                                                      const std::function<std::string(int)> &texts);

// The run's class ranges: temperature classes for the irradiation run, hour classes for the others.
struct SolarTableClasses {
    int tempMin = -100, tempMax = 100, hourMin = -100, hourMax = 100;
};

// Rows 0..9 of the collector estimate, texts already formatted ("-" where the area cannot divide). The
// unit is not changed. demand is the last run's demand; run gives the climate and the sun.
std::array<std::string, 10> SolarCollectorTestTable(const PrimärEnergiUnits &unit, HeatRun &run,
                                                    const HeatPumpTestDemand &demand,
                                                    const SolarTableClasses &classes,
                                                    const std::string &decimalSign = ".");

} // namespace qel::heat
