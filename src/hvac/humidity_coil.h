#pragma once
// How a cooling coil copes with the humidity of a climate: the hours-weighted latent ratio over the
// climate hours warmer than the supply air, and the state of one look point. Temperatures in °C,
// moisture contents in g/kg, enthalpies in kJ/kg.
#include "climate/climate_tables.h"

#include <string>

namespace qel {

struct HumidityCoilInput {
    double returnPortion = 0; // % of return air in the supply air
    double coolantIn = 5;
    double coolantOut = 7;
    double supplyTemp = 16;
    double lookTemp = 30; // look point; its whole part (rounded down) is used
    double lookMoisture = 18;
};

struct HumidityCoilResult {
    bool valid = false;
    std::string error;           // why an input was refused
    double coolantMean = 0;      // tc, the coil-leaving temperature at full load
    double coilMoisture = 0;     // xc0 = x_s(tc)
    double supplyMoisture = 0;   // xs0 = x_s(ts)
    double latentRatio = -9999;  // K; -9999 when no climate hour is warmer than the supply air
    int lookT = 0, lookX = 0;    // the look point used, inside the tables
    double lookEnthalpy = 0;     // h(TL, XL)
    double lookLoad = 0;         // rL, the relative load of the look point
    double lookCoilTemp = 0;     // TkL
    double lookCoilMoisture = 0; // xkL
    double cooledMoisture = 0;   // xf
    double cooledEnthalpy = 0;   // h(ts, xf)
    int lookHours = 0;           // hours in the look point's cell
    int lookHoursOrWorse = 0;    // hours at that state or warmer and moister, inside the diagram
    int maxDiagramHours = 0;     // the most hours of one cell inside the diagram (0..49 °C, 0..29 g/kg)
};

// Temperatures outside -50..50 °C (supply air, mean coolant) are refused; the look point is clamped
// into the tables (-50..50 °C, 0..100 g/kg).
HumidityCoilResult calculateHumidityCoil(const HumidityCoilInput &in, const HumidityTable &hours);

} // namespace qel
