#pragma once
// The end of each calculation of a class in active cooling. When the people's heat follows the indoor
// temperature, the occupants give off less as the room warms: per day part a bisection, one step per
// calculation, finds the part R of their heat that is withheld (none at 20 °C, all of it from 33 °C) and
// lowers the class's free gain by it. Then the convergence test: while the room temperatures that came
// out lie more than 1 K from the pair the loss factor was computed with, the pair moves 0.5 K towards
// them and the class is calculated again, at most 50 times in a row.
#include "engine/class_loss_factor.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

// A class is calculated at most this many times in a row.
inline constexpr std::int16_t kMostClassCalculations = 50;

// The bisection of one active-cooling call, per day part 1..2. Fresh for every call.
struct PeopleHeatIteration {
    vb::OffsetArray<float, 1, 2> P{};        // W/m², the people's heat when the bisection started
    vb::OffsetArray<float, 1, 2> R{};        // W/m², the part withheld
    vb::OffsetArray<float, 1, 2> s{};        // W/m², the bisection step
    vb::OffsetArray<std::int16_t, 1, 2> F{}; // 1 while the day part has not settled
    // The class the bisection of each day part started in; none yet.
    static constexpr int kNoClass = 1000;
    vb::OffsetArray<int, 1, 2> startedIn{};

    PeopleHeatIteration() { startedIn.fill(kNoClass); }
};

// The class's gain cells of one day part, W/m² of floor.
struct PeopleGainCells {
    float &freeGain; // component 0: every free gain, which the next calculation and the flow calculation read
    float &people;   // component 2: the people's share
};

// One bisection step for each day part of class c. room: the room temperatures (°C) just calculated;
// G: the free gain with fan heat that active cooling fixed before its loop; repetition: 1 at the first
// calculation of the class. PersonVariatedFlag exactly 1 turns the iteration on.
void PeopleHeatStep(int c, const vb::OffsetArray<float, 1, 2> &room, const vb::OffsetArray<float, 1, 2> &G,
                    std::int16_t repetition, std::int16_t PersonVariatedFlag, PeopleGainCells day,
                    PeopleGainCells night, PeopleHeatIteration &it);

// The convergence test after both day parts. True: calculate the class again (repetition raised). False:
// the class is done; the pair takes its room temperatures and repetition goes back to 1. With
// ScenarioRunMode 2 or more no class is repeated.
bool ClassNeedsRepeat(IndoorTempPair &CaseIndoorTempPair, const vb::OffsetArray<float, 1, 2> &room,
                      std::int16_t &repetition, std::int16_t ScenarioRunMode, PeopleHeatIteration &it);

} // namespace qel
