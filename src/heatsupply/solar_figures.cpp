/*
 * Brings a collector's angle into one turn, names its compass sector, and estimates the
 * collector's yield over the climate as ten formatted rows. The estimate runs the unit's own solar
 * calculation through solarRun three times on a working copy: as pure irradiation, without heat
 * loss, and as the unit stands. Unless SolarOptimation is 1, one more pass sets the collector
 * against the heat demand with CalcForTemp. The copy is taken anew from the unit before each later
 * pass, so the settings of one pass do not reach the next.
 */
#include "heatsupply/solar_figures.h"

#include "common/format_pattern.h"
#include "heatsupply/primar_energi_units.h"

#include <cmath>

namespace qel::heat {

// std::fmod keeps the sign of the angle, so -370 leaves -10 and becomes 350, while -360 leaves a
// negative zero that is returned as plain 0.
float normaliseSolarAngle(float angle) {
    if (angle < 0.0f) {
        const float r = std::fmod(angle, 360.0f);
        return r == 0.0f ? 0.0f : r + 360.0f;
    }
    if (angle > 360.0f) {
        const float r = std::fmod(angle, 360.0f);
        return r == 0.0f ? 360.0f : r;
    }
    return angle;
}

std::pair<std::string, std::string> solarCompassNames(float angle,
                                                      const std::function<std::string(int)> &texts) {
    const float a = normaliseSolarAngle(angle);
    // The sectors are 45° wide, centred on the multiples of 45°, and a lower bound belongs to its
    // sector: 22.5 is already in the second. This first one wraps round south, and its upper half
    // also takes the 360 that normaliseSolarAngle lets through.
    if (a >= 337.5f || a < 22.5f)
        return {texts(620), texts(617)};
    if (a < 67.5f)
        return {texts(7346), texts(7349)};
    if (a < 112.5f)
        return {texts(619), texts(618)};
    if (a < 157.5f)
        return {texts(7347), texts(7348)};
    if (a < 202.5f)
        return {texts(617), texts(620)};
    if (a < 247.5f)
        return {"NordOst", "SydVäst"};
    if (a < 292.5f)
        return {"Öster", "Väster"};
    return {"SydOst", "NordVäst"};
}

namespace {

struct SolarRun {
    float energy = 0.0f; // Wh
    float peak = 0.0f;   // W
};

// Both ends of the range count, and from > to gives zeros. The peak starts at 0, so negative
// powers never show in it. A class with 10 and 5 hours at 200 W adds 3000 Wh.
SolarRun solarRun(const PrimärEnergiUnits &w, const HeatRun &run, int from, int to) {
    SolarRun r;
    for (int t = from; t <= to; ++t) {
        const float p = w.SolarProdFast(t, run);
        r.energy += (run.in.MonthClassHours(1, t) + run.in.MonthClassHours(2, t)) * p;
        if (p > r.peak)
            r.peak = p;
    }
    return r;
}

} // namespace

std::array<std::string, 10> SolarCollectorTestTable(const PrimärEnergiUnits &unit, HeatRun &run,
                                                    const HeatPumpTestDemand &demand,
                                                    const SolarTableClasses &classes,
                                                    const std::string &decimalSign) {
    const NumberFormat nf{decimalSign, ""};
    auto F = [&](float v, const char *pattern) { return Format(v, pattern, nf); };

    PrimärEnergiUnits w = unit;
    w.SolarEfficiencyDiffuse = 1.0f, w.SolarEfficiencyDirect = 1.0f, w.SolarUValue = 0.0f,
    w.SolarMediaMass = 0.0f;
    // This range stops one class before tempMax, while the hour ranges below include hourMax.
    const SolarRun a = solarRun(w, run, classes.tempMin, classes.tempMax - 1);
    w = unit;
    w.SolarUValue = 0.0f, w.SolarMediaMass = 0.0f;
    const SolarRun b = solarRun(w, run, classes.hourMin, classes.hourMax);
    w = unit;
    const SolarRun c = solarRun(w, run, classes.hourMin, classes.hourMax);

    float netEnergy = 0.0f;
    const bool optimised = unit.SolarOptimation == 1.0f;
    if (!optimised) {
        w = unit;
        w.Right();
        float carry = 0.0f;
        for (int t = classes.hourMin; t <= classes.hourMax; ++t) {
            if (demand.heat(1, 1, t) + demand.heat(1, 2, t) + demand.heat(1, 3, t) <= 0.0f)
                continue;
            PowerTable need, got, used;
            for (int d = 1; d <= 2; ++d)
                for (int s = 1; s <= 3; ++s)
                    need(d, s) = demand.heat(d, s, t);
            w.CalcForTemp(run, t, need, got, used, carry);
            // The net energy is taken in kWh, where solarRun sums Wh: rows 8 and 9 divide by 1000
            // once less than rows 6 and 7.
            netEnergy += (got(1, 1) + got(1, 2) + got(1, 3)) * run.in.MonthClassHours(1, t) +
                         (got(2, 1) + got(2, 2) + got(2, 3)) * run.in.MonthClassHours(2, t);
        }
    }

    const float area = unit.SolarArea;
    // At 0.001 or below, the rows per area read "-", while the totals in rows 1, 7 and 9 keep
    // their numbers. An area of 10 and a peak of 8000 W give 800 in row 0 and 8.0 in row 1.
    const bool divides = area > 0.001f;
    auto perArea = [&](float v, const char *pattern) {
        return divides ? F(v / area, pattern) : std::string("-");
    };
    std::array<std::string, 10> rows;
    rows[0] = perArea(a.peak, "0");
    rows[1] = F(a.peak / 1000.0f, "0.0");
    rows[2] = perArea(b.peak, "0");
    rows[3] = perArea(c.peak, "0");
    rows[4] = perArea(a.energy / 1000.0f, "0");
    rows[5] = perArea(b.energy / 1000.0f, "0");
    rows[6] = perArea(c.energy / 1000.0f, "0");
    rows[7] = F(c.energy / 1e6f, "0.0");
    if (optimised) {
        rows[8] = rows[6];
        rows[9] = rows[7];
    } else {
        rows[8] = perArea(netEnergy, "0.0");
        const float v = netEnergy / 1e6f;
        const char *pattern = v < 10      ? "0.0000"
                              : v < 100   ? "0.000"
                              : v < 1000  ? "0.00"
                              : v < 10000 ? "0.0"
                                          : "0";
        rows[9] = F(netEnergy / 1000.0f, pattern);
    }
    return rows;
}

} // namespace qel::heat
