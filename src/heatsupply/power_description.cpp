/*
 * Turns a heat pump's stored power limit into figures and then into the label's text. powerFigures
 * does the arithmetic alone; DescribePower formats its result and adds source lines only where the
 * source allows less heat than the compressor.
 */
#include "heatsupply/power_description.h"

#include "common/format_pattern.h"
#include "heatsupply/primar_energi_units.h"

namespace qel::heat {

PowerFigures powerFigures(const PrimärEnergiUnits &u, bool limitIsHeatPower) {
    PowerFigures f;
    f.cop = u.LimitedPowerTypeData;
    for (float corner : {u.COPBrineHighHeatCircHigh, u.COPBrineLowHeatCircHigh, u.COPBrineLowHeatCircLow,
                         u.COPBrineHighHeatCircLow})
        if (corner > f.cop)
            f.cop = corner;
    // A limit of 12 kW heat given at COP 3 means a 4 kW compressor; if the best corner COP is 4,
    // the heat shown is 16 kW, above the limit as typed.
    if (limitIsHeatPower) {
        f.defined = u.LimitedPowerTypeData != 0.0f;
        f.compressor = f.defined ? u.LimitedPower / u.LimitedPowerTypeData : 0.0f;
    } else {
        f.compressor = u.LimitedPower;
    }
    f.heat = f.compressor * f.cop;
    // Heat is source power plus compressor power, so 9 kW from the source at COP 4 allows 12 kW.
    // At COP 1 or below the division has no meaning and both figures stay 0.
    if (f.cop > 1.0f) {
        f.sourceWinter = u.LimetedSourcePowerValue_v / (f.cop - 1.0f) * f.cop;
        f.sourceSummer = u.LimetedSourcePowerValue_s / (f.cop - 1.0f) * f.cop;
    }
    return f;
}

std::string DescribePower(const PrimärEnergiUnits &u, const PowerDescriptionInputs &in,
                          const std::function<std::string(int)> &texts, const NumberFormat &format) {
    const PowerFigures f = powerFigures(u, in.limitIsHeatPower);
    auto F = [&](float v) { return Format(v, "0.0", format); };
    const std::string heat = f.defined ? F(f.heat) : "-";
    const std::string compressor = f.defined ? F(f.compressor) : "-";
    std::string s = texts(8010) + " " + heat + " kW\n" + texts(8011) + " " + compressor + " " + texts(8012) +
                    " " + F(f.cop);
    if (!in.sourceLimitOn || !f.defined)
        return s;
    auto line = [&](int nr, float v) {
        s += "\n" + texts(nr) + " " + F(v) + " " + texts(8014) + " " + F(f.cop);
    };
    if (u.LimetedSourcePowerValue_v == u.LimetedSourcePowerValue_s) {
        if (f.sourceWinter < f.heat)
            line(8013, f.sourceWinter);
    } else {
        if (f.sourceWinter < f.heat)
            line(8015, f.sourceWinter);
        if (f.sourceSummer < f.heat)
            line(8016, f.sourceSummer);
    }
    return s;
}

} // namespace qel::heat
