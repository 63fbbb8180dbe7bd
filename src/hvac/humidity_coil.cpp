/*
 * Works out how much of a cooling coil's work goes into drying the air, over a table of climate
 * hours by temperature and moisture. A first pass finds each cell's enthalpy above the supply air
 * and the largest among cells that have hours; their quotient is the relative load. A second pass
 * turns load into coil temperature and sums the hours-weighted ratio of total to sensible cooling.
 * The same load function then serves the look point, so the first pass must be complete before
 * either use.
 */
#include "hvac/humidity_coil.h"

#include "hvac/moist_air.h"
#include "platform/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace qel {

namespace {

constexpr int kTMin = -50, kTMax = 50, kXMax = 100;

// One row of 101 moisture steps per whole degree: at(16, 9) is cell 66 * 101 + 9 = 6675. Indices
// are not checked, so callers must stay within the limits above.
struct Table {
    std::array<float, (kTMax - kTMin + 1) * (kXMax + 1)> cells{};
    float &at(int t, int x) { return cells[static_cast<std::size_t>((t - kTMin) * (kXMax + 1) + x)]; }
};

} // namespace

HumidityCoilResult calculateHumidityCoil(const HumidityCoilInput &in, const HumidityTable &hours) {
    HumidityCoilResult r;
    const double ts = in.supplyTemp;
    const double tc = (in.coolantIn + in.coolantOut) / 2;
    // Written as negated ranges so that a NaN is refused too.
    if (!(ts >= kTMin && ts <= kTMax) || !(tc >= kTMin && tc <= kTMax)) {
        r.error = "supply-air and mean coolant temperatures must lie between -50 and 50 °C";
        return r;
    }
    r.coolantMean = tc;
    r.coilMoisture = saturationMoistureGrams(tc);
    const double xs0 = saturationMoistureGrams(ts);
    r.supplyMoisture = xs0;
    const double hSupply = enthalpy(ts, xs0);

    auto D = std::make_unique<Table>();
    double dMax = 0;
    // Rows below this one keep load 0; a supply temperature of 16 starts at 17.
    const int first = std::max(kTMin, static_cast<int>(vb::roundHalfEven(ts + 1)));
    for (int t = first; t <= kTMax; ++t) {
        for (int x = 0; x <= kXMax; ++x) {
            const double dt = enthalpy(t, x) - hSupply;
            const double ds = enthalpy(t, xs0) - hSupply;
            // Air drier than the supply air counts with its sensible part alone.
            const float d = vb::toSingle(dt > ds ? dt : ds);
            D->at(t, x) = d;
            // Only cells with hours set the maximum, so a look point without hours can have a load
            // above 1 and a coil colder than the mean coolant.
            if (d > dMax && hours[t][x] > 0) {
                dMax = d;
            }
        }
    }
    auto load = [&](int t, int x) -> double {
        return dMax > 0 ? static_cast<float>(D->at(t, x) / dMax) : 0.0;
    };

    double S = 0, H = 0;
    for (int t = kTMin; t <= kTMax; ++t) {
        if (!(t > ts)) {
            continue;
        }
        for (int x = 0; x <= kXMax; ++x) {
            const int h = hours[t][x];
            if (h <= 0) {
                continue;
            }
            // Load 0 leaves the coil at supply temperature, load 1 at coolant mean: 16 and 6 °C at
            // load 0.5 give 11 °C.
            const double tk = ts - load(t, x) * (ts - tc);
            double xo = saturationMoistureGramsExact(tk);
            if (xo > x) {
                xo = x; // the coil never adds moisture
            }
            const double hOut = enthalpy(ts, xo);
            const double dt = enthalpy(t, x) - hOut;
            const double ds = enthalpy(t, xo) - hOut;
            if (ds > 0) {
                S += h * (dt > ds ? dt : ds) / ds;
                H += h;
            }
        }
    }
    const double p = std::clamp(in.returnPortion, 0.0, 100.0);
    // With S/H = 1.4 and 25 % return air: (75 * 0.4 - 25) / 100 = 0.05.
    r.latentRatio = H > 0 ? ((100 - p) * (S / H - 1) - p) / 100 : -9999;

    const int tl = std::clamp(static_cast<int>(std::floor(in.lookTemp)), kTMin, kTMax);
    const int xl = std::clamp(static_cast<int>(std::floor(in.lookMoisture)), 0, kXMax);
    r.lookT = tl;
    r.lookX = xl;
    r.lookEnthalpy = enthalpy(tl, xl);
    r.lookLoad = load(tl, xl);
    r.lookCoilTemp = ts - r.lookLoad * (ts - tc);
    r.lookCoilMoisture = saturationMoistureGramsExact(r.lookCoilTemp);
    double xf = r.lookCoilMoisture;
    // Follows the straight line from coil state to look state as far as the supply temperature;
    // equal temperatures would divide by zero. Coil 11 °C and 8 g/kg, look point 31 °C and 16
    // g/kg, supply 16 °C: 8 + 5/20 * 8 = 10 g/kg.
    if (tl != r.lookCoilTemp) {
        xf = r.lookCoilMoisture + (ts - r.lookCoilTemp) / (tl - r.lookCoilTemp) * (xl - r.lookCoilMoisture);
    }
    r.cooledMoisture = std::min<double>(xf, xl);
    r.cooledEnthalpy = enthalpy(ts, r.cooledMoisture);
    r.lookHours = hours[tl][xl];
    for (int t = tl; t <= 49; ++t) {
        for (int x = xl; x <= 29; ++x) {
            r.lookHoursOrWorse += hours[t][x];
        }
    }
    for (int t = 0; t <= 49; ++t) {
        for (int x = 0; x <= 29; ++x) {
            r.maxDiagramHours = std::max<int>(r.maxDiagramHours, hours[t][x]);
        }
    }
    r.valid = true;
    return r;
}

} // namespace qel
