#pragma once
// Active cooling of one day type: class by class over the effective range, the air side gives the
// supply-air temperatures, the room and the balance temperatures of both day parts; active night cooling
// replaces the night supply air; the people's heat follows the room temperature; and a class is
// calculated again until the indoor temperatures its loss factor was computed with agree with the room
// temperatures that came out. Then the balance temperatures are completed and smoothed, and the
// indoor-temperature frequency of the day type is built.
//
// Failures are the platform's run-time errors (also those of the air side and the loss factor); the step
// ends at once, the tables keep what was written, and the run driver reports the failed step.
#include "common/required_function.h"
#include "engine/indoor_temp_frequency.h"
#include "engine/people_heat.h"
#include "engine/room_temps.h"

#include <cstdint>
#include <functional>

namespace qel {

class CoolingProgress;

struct EngineState;
struct Project;
struct RunContext;
struct RunTableInputs;
class UserTexts;
class AirSideModel;
class AirSideOperations;

// What active cooling keeps for the flow calculation and the views.
struct ActiveCoolingState {
    // W/m² of floor (day part, class): the fan heat that warms the air, while the fan-heat share is above 0.
    ByDayPartClass<float> FanHeat{};
    // W/m² (day type, day part, class): the heat need at the balance temperature, for the result diagrams.
    DayTypeDayPartClass<float> BalanceHeatNeedByClass{};
    // Per day type: 1 once active cooling has set the run's switch-on temperature of forced night cooling
    // at full flow to 51 °C (never reached); the project keeps what was typed.
    vb::OffsetArray<std::int16_t, 1, 2> ForcedNightCoolOff{};
    // K: what the chiller takes off the last night supply temperature above its upper limit.
    float NightCoolChillerDT = 0;

    // °C: the switch-on temperature of day type U as the run holds it, for the flow calculation.
    float Qe_ForcedNightCool_ON(const Project &p, std::int16_t U) const;
    // At the start of a run: the project's switch-on temperatures again.
    void beginRun() { ForcedNightCoolOff.fill(0); }
};

// Fills the balance tables of class c from its room temperatures (day E1 before the outdoor blend, night
// E2) and the air temperatures of both day parts.
using ClassBalanceFn =
    RequiredFunction<void(std::int16_t c, float TinDay, float TinNight, float TairDay, float TairNight)>;

// What active cooling reads besides the engine state.
struct ActivCoolInputs {
    const Project &project;
    std::int16_t USERDAY_I = 1;        // the day type being calculated, 1..2
    const ClassLossFactorInputs &loss; // as the indoor-temperature step is given it
    AirSideOperations &ops;            // the day type's air side
    ClassBalanceFn ClassBalanceTemperatures;
    std::int16_t ScenarioRunMode = 0; // 2 or more: no class is calculated again
    float OutdoorBlendPercent = 0;    // %: the share of the day outdoor temperature on a warm day
    // Called after each calculation of a class with the class and the share of the range done (0..1);
    // none, as in the program's runs, calls nothing.
    std::function<void(std::int16_t c, double share)> optionalProgress;
    CoolingProgress *window = nullptr; // the progress window the run was given, if any
    // The run's class table for the variable export (the room course's temperatures per class) and the
    // texts of its headings; without them nothing is exported.
    RunTableInputs *table = nullptr;
    const UserTexts *texts = nullptr;
};

// Reads and writes the per-class tables of the state: the room and balance temperatures, the supply air,
// the loss factors, the free gains (lowered by the people's heat withheld), the solar temperature rise,
// the indoor-temperature frequency, and s.driver.CaseIndoorTempPair, which ends at the room temperatures
// of the last class.
void ActivCool(const ActivCoolInputs &in, EngineState &s);

// The balance temperatures of the run's air side into the state's tables.
ClassBalanceFn balanceTemperaturesOf(AirSideModel &air, EngineState &s);

// The inputs of a run's step: the project and day type of the context, the loss-factor inputs the
// indoor-temperature step is given, and the day type's air side over the context's state.
ActivCoolInputs activCoolInputsOf(const RunContext &ctx, const ClassLossFactorInputs &loss,
                                  AirSideModel &air);

} // namespace qel
