#pragma once
// The design (dimensioning) heating power of the building for the day and night parts of the current day
// type: design outdoor temperatures, transmission and leakage power, the gains that may be counted
// against it, the heating coil that warms the ventilation air, and the totals.
#include "results/result_store.h"

#include <cstdint>

namespace qel {

using DayPartPair = vb::OffsetArray<float, 1, 2>; // 1 the day part, 2 the night part

// Filled by the design-power dialog or the printed page, calculated in place. Flags count when not 0.
// Outputs with WholeBuilding = 1: kW and l/s; otherwise W/m² and l/s·m². Temperatures in °C.
struct DesignPowerData {
    std::int16_t ITempAuto = 0;
    float ITemp = 0.0f; // indoor temperature
    std::int16_t UAAuto = 0;
    float UA = 0.0f; // UA of the envelope, kW/K
    vb::OffsetArray<std::int16_t, 0, 2>
        DUTChoice; // 0 the climate's, 1 own design temp., 2 own lowest 1-h temp.
    // 0..1 transmission temperature per day part; 2..3 design outdoor temperature as shown; 4..5 the
    // transmission temperature as shown.
    vb::OffsetArray<float, 0, 5> DesignTemps;
    DayPartPair TempDUT;
    // Bits: 0 own gain, 1 base slab, 2 ventilation, 3 solar, 4 internal gains, 5 heat-recovery rise,
    // 6 fan-heat rise.
    std::int16_t FreeEffChoice = 0;
    std::int16_t CallerFlag = 0; // filled by the callers, not read
    DayPartPair BaseSlabGain;
    DayPartPair VentGain;
    DayPartPair SolarGain;
    DayPartPair InternalGain;
    DayPartPair GainSum;
    DayPartPair OwnGain;
    // 0..1 net building power per day part; 2..3 transmission and leakage power per day part.
    vb::OffsetArray<float, 0, 3> BuildingPower;
    vb::OffsetArray<std::int16_t, 0, 1> EUTChoice; // 0 the program's ventilation-air temperature, 1 own
    DayPartPair TotalPower;
    DayPartPair ProgramEUT;
    DayPartPair TempEUT;
    DayPartPair CoilPower; // -999 when the own ventilation-air temperature is out of range
    std::int16_t DiffDay = 0;
    std::int16_t StaticOutTemp = 0;
    std::int16_t WholeBuilding = 0;
    DayPartPair RecoveryRise; // K
    DayPartPair FanHeatRise;  // K
    DayPartPair TempBeforeCoil;
    DayPartPair DesignAirFlow;
};

// A design temperature as a class: 2T rounded half to even, 100 above 49.5 °C, -100 below -49.5 °C.
std::int16_t DesignTempClass(float T);
// The transmission class of an own lowest one-hour temperature T of day part d.
std::int16_t DesignTempClassUA(float T, int d, const RunTableInputs &run);

// What the ventilation-air step asks and gives for one day part d.
struct VentilationAirRequest {
    int d = 1; // day part
    int k = 2; // the colder day part
    bool DiffDay = false;
    bool programEUT = true; // EUTChoice(0)
    float TempEUT = 0.0f;   // own ventilation-air temperature of the day part
    float ITemp = 0.0f;
    bool recoveryRise = false; // FreeEffChoice bit 5
    bool fanHeatRise = false;  // FreeEffChoice bit 6
    float previousTs = 0.0f;   // the supply-air temperature the previous day part left
};
struct VentilationAirDesign {
    float Te = 0.0f;         // the program's design temperature of the ventilation air
    bool outOfRange = false; // the own temperature lies outside -49.5..49.5 °C
    float RecoveryRise = 0.0f;
    float FanHeatRise = 0.0f;
    float TempBeforeCoil = 0.0f;
    float P = 0.0f;  // coil power, W/m²
    float Q = 0.0f;  // design air flow, l/s·m²
    float Ts = 0.0f; // supply-air temperature
};
// The ventilation-air step of the design power. With an own temperature below the climate's lowest
// one-hour temperature it copies the lowest class's supply-air temperature and air flow into the run
// tables at the new class.
VentilationAirDesign VentilationAirDesignStep(ResultContext &ctx, const VentilationAirRequest &request);

void CalcDesignPower(ResultContext &ctx, DesignPowerData &data);

} // namespace qel
