#pragma once
// The power description of a heat-pump unit: the largest heat output its power limit allows, the
// compressor power and COP behind it, and the heat output a limited source allows in winter and summer.
#include "common/number_locale.h"

#include <functional>
#include <string>

namespace qel::heat {

class PrimärEnergiUnits;

struct PowerDescriptionInputs {
    // The limit is given as heat power at LimitedPowerTypeData, not as compressor power.
    bool limitIsHeatPower = false;
    bool sourceLimitOn = false;
};

struct PowerFigures {
    float cop = 0;
    bool defined = true; // false: heat power given at a COP of 0, so no compressor power
    float compressor = 0, heat = 0, sourceWinter = 0, sourceSummer = 0;
};

PowerFigures powerFigures(const PrimärEnergiUnits &unit, bool limitIsHeatPower);

// The label's text; texts gives language texts 8010 to 8016.
std::string DescribePower(const PrimärEnergiUnits &unit, const PowerDescriptionInputs &in,
                          const std::function<std::string(int)> &texts, const NumberFormat &format = {});

} // namespace qel::heat
