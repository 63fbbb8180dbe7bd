#pragma once
// The heat-pump operation test: one heat pump, on a private copy of a unit, against a fixed load for one
// fictitious day. The static table gives per service and day part the heat-carrier and brine temperatures,
// the COP, the most heat the compressor power gives and the utilisation; the dynamic test (TempIncrease)
// cycles the compressor on and off against the heat-carrier circuit and reports the cycle. Nothing here
// touches a window: the boxes are texts, the curve and the messages go through callbacks.
//
// Services 1 radiators, 2 ventilation, 3 hot water; day parts 1 day, 2 night. Powers kW, energies kWh,
// temperatures °C, circuit volumes litres of water, times seconds.
#include "common/services.h"
#include "heatsupply/heat_pump_fields.h"
#include "heatsupply/heat_pump_test.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/primar_energi_units.h"

#include <array>
#include <functional>
#include <string>

namespace qel::heat {

// ---- TempIncrease: the on/off model --------------------------------------------------------------------
//
// The circuit is a mass of water (volume litres, 4.18 kJ/(kg·K)) that the load cools by the power need all
// day. The compressor starts when the circuit falls to the start temperature and stops when it reaches the
// stop temperature; after each start it draws its power for the dead time before heat (compressor power ×
// COP) reaches the circuit. The band between start and stop is dT wide. The day (86400 s in steps of
// kStepSeconds) is repeated from where the last one ended, the band being moved each round by the gap
// between the wanted heat-carrier temperature and the day's mean, until that gap is at most kConvergence,
// the round limit is reached or the caller stops it. A pump whose heat does not exceed the need cannot
// hold the circuit: that is the "too small pump" result.
struct TempIncreaseInput {
    int service = 1, dayPart = 1;
    float outdoorTemp = 0;     // °C, shown only
    float heatCarrierTemp = 0; // °C, the wanted mean circuit temperature
    float dT = 5;              // K, the band between start and stop
    float powerNeed = 0;       // kW
    float compressorPower = 0; // kW, electric
    float cop = 0;             // heat per electricity while heat flows
    float volume = 100;        // litres of water in the circuit
    float deadTime = 30;       // s between a start and the first heat
};

enum class TempIncreaseStatus { NoNeed, TooSmallPump, Converged, RoundLimit, Stopped };

struct TempIncreaseResult {
    TempIncreaseStatus status = TempIncreaseStatus::NoNeed;
    int rounds = 0, cycles = 0;
    float meanTemp = 0, startTemp = 0, stopTemp = 0; // °C
    float utilisation = 0;                           // share of the day the compressor runs
    float cop = 0;                                   // heat out per electricity in over the day
    float energyIn = 0, energyOut = 0;               // kWh over the day
    float runTimePerCycle = 0, cycleTime = 0;        // s
};

struct TempIncreaseCallbacks {
    // Asked before every round; false stops the test after the round before.
    std::function<bool()> keepRunning;
    // The circuit temperature over the last complete round: hour of day 0..24, °C.
    std::function<void(float hour, float temp)> point;
};

constexpr int kStepSeconds = 10;
constexpr int kStepsPerDay = 86400 / kStepSeconds;
constexpr int kRoundLimit = 20;
constexpr float kConvergence = 0.3f; // K

TempIncreaseResult TempIncrease(const TempIncreaseInput &in, const TempIncreaseCallbacks &cb);

// "hh:mm:ss" of a duration in seconds, each part two digits.
std::string clockText(float seconds);

// The nine result boxes (Energyneed) of one curve, service 1..3 and day part 1..2.
struct DynamicBoxes {
    int start, mean, stop, runTime, cycleTime, utilisation, cop, energyIn, energyOut;
};
DynamicBoxes dynamicBoxes(int service, int dayPart);
// Clears the boxes of the curve and writes the result into them (nothing for NoNeed, TooSmallPump and a
// stop before the first day, which leave them cleared).
void writeDynamicResult(std::array<std::string, 54> &Energyneed, int service, int dayPart,
                        const TempIncreaseResult &r);

// ---- The unit the test starts from ---------------------------------------------------------------------

// What the heat-supply editor shows of its unit, as typed, when it opens the test.
struct HeatPumpTestEditorInput {
    std::string limitedPower, limitedPowerTypeData;
    int limitedPowerInputType = -1; // 0 as compressor power, 1 as heat power at the COP, -1 neither
    HeatPumpFieldTexts heatPumpFields{};
    std::string fuelName, fuelNameShort, fuelSort, fuelEnergy, fuelPrice;
};

// A copy of the editor's test unit with the power limit, the heat-pump data and the fuel as typed, so
// values not yet stored take part. Energy and price are read with the machine's decimal sign.
PrimärEnergiUnits heatPumpTestUnit(const PrimärEnergiUnits &testUnit, const HeatPumpTestEditorInput &typed,
                                   const std::string &decimalSign, const Services &services);

// ---- The test's tables -------------------------------------------------------------------------------
class HeatPumpOperationTest {
public:
    // The unit under test is a copy of unit, made now, as a heat pump with its power limited.
    // services: the numbers typed into the boxes.
    HeatPumpOperationTest(const PrimärEnergiUnits &unit, const Services &services);

    PrimärEnergiUnits &PumpUnderTest() { return unit_; }

    // Inputs and static results (see the window's numbering) and the dynamic results.
    std::array<std::string, 45> Powerneed{};
    std::array<bool, 45> overloaded{}; // a utilisation above 1, shown red
    std::array<std::string, 54> Energyneed{};
    std::string Temp = "5", Kompressoreffekt = "5", DeadTime = "30", DeTemp = "5";
    bool Autos = false, RadVent = false;
    int TestTempClass = 10;
    bool RecalcOnNeedChange = false;

    // The fictitious day's temperature: false, changing nothing, outside -50..50 °C.
    static bool temperatureAccepted(const std::string &typed, const Services &services);
    // The class of a temperature: 2 × °C rounded, halves to even.
    static int classOf(double temp);

    // The static table; with AutoCC the unit's COP values are computed first for the day and the night.
    void calcPowerneed(bool AutoCC, const HeatRunInputs &in);
    // The change of Temp: the class and its outdoor temperatures, and with Autos the needs of the last
    // run, then the table. False when the temperature is refused.
    bool autoFill(const HeatRunInputs &in, const HeatPumpTestDemand &demand);
    // Mode 0: source ÷ (second + 1e-8); mode 1: source + the two boxes after it. Into target, "0.000".
    void ShowUtilisation(int mode, int target, int source, int second);

    // The input of the dynamic test of one curve, from the boxes.
    TempIncreaseInput curveInput(int service, int dayPart) const;

private:
    float box(int i) const;
    PrimärEnergiUnits unit_;
    Services services_;
};

} // namespace qel::heat
