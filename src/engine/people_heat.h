#pragma once
// The end of each calculation of a class in active cooling. When the people's heat follows the indoor
// temperature, the occupants give off less as the room warms: per day part a bisection, one step per
// calculation, finds the part R of their heat that is withheld (none at 20 °C, all of it from 33 °C) and
// lowers the class's free gain by it. Then the convergence test: while the room temperatures that came
// out lie more than 1 K from the pair the loss factor was computed with, the pair moves 0.5 K towards
// them and the class is calculated again, at most 50 times in a row.
#include "engine/checked_math.h"
#include "engine/class_loss_factor.h"
#include "platform/offset_array.h"

#include <cmath>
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
inline void PeopleHeatStep(int c, const vb::OffsetArray<float, 1, 2> &room,
                           const vb::OffsetArray<float, 1, 2> &G, std::int16_t repetition,
                           std::int16_t PersonVariatedFlag, PeopleGainCells day, PeopleGainCells night,
                           PeopleHeatIteration &it);

// The convergence test after both day parts. True: calculate the class again (repetition raised). False:
// the class is done; the pair takes its room temperatures and repetition goes back to 1. With
// ScenarioRunMode 2 or more no class is repeated.
inline bool ClassNeedsRepeat(IndoorTempPair &CaseIndoorTempPair, const vb::OffsetArray<float, 1, 2> &room,
                             std::int16_t &repetition, std::int16_t ScenarioRunMode, PeopleHeatIteration &it);

// Inline, as active cooling calls both after every calculation of a class.
namespace people_heat_detail {

inline constexpr double kNoneWithheld = 20; // °C: the occupants give off all their heat
inline constexpr double kAllWithheld = 33;  // °C: they give off none

inline void start(int c, int d, float G, PeopleGainCells cells, PeopleHeatIteration &it) {
    it.P(d) = cells.people;
    it.R(d) = single(it.P(d) / 2.0);
    it.s(d) = it.R(d);
    cells.freeGain = single(static_cast<double>(G) - it.R(d));
    it.F(d) = 1;
    it.startedIn(d) = c;
}

} // namespace people_heat_detail

inline void PeopleHeatStep(int c, const vb::OffsetArray<float, 1, 2> &room,
                           const vb::OffsetArray<float, 1, 2> &G, std::int16_t repetition,
                           std::int16_t PersonVariatedFlag, PeopleGainCells day, PeopleGainCells night,
                           PeopleHeatIteration &it) {
    for (int d = 1; d <= 2; ++d) {
        PeopleGainCells cells = d == 1 ? day : night;
        const bool active =
            (room(d) > people_heat_detail::kNoneWithheld || repetition > 1) && PersonVariatedFlag == 1;
        if (!active) {
            it.F(d) = 0;
            continue;
        }
        // A day part that warms past 20 °C only in a repeated calculation starts its own bisection
        // there, rather than going on from another class's values.
        if (repetition == 1 || it.startedIn(d) != c) {
            people_heat_detail::start(c, d, G(d), cells, it);
            continue;
        }
        const float q =
            room(d) >= people_heat_detail::kAllWithheld
                ? it.P(d)
                : single((static_cast<double>(room(d)) - people_heat_detail::kNoneWithheld) * it.P(d) / 13);
        if (std::fabs(static_cast<double>(q) - it.R(d)) < 0.01) {
            it.F(d) = 0;
            if (d == 2) {
                // Settled: the people's columns take what the occupants give off.
                if (it.startedIn(1) == c)
                    day.people = single(static_cast<double>(it.P(1)) - it.R(1));
                night.people = single(static_cast<double>(it.P(2)) - it.R(2));
            }
            continue;
        }
        it.s(d) = single(it.s(d) / 2.0);
        it.R(d) = single(q > it.R(d) ? static_cast<double>(it.R(d)) + it.s(d)
                                     : static_cast<double>(it.R(d)) - it.s(d));
        cells.freeGain = single(static_cast<double>(G(d)) - it.R(d));
        cells.people = single(static_cast<double>(it.P(d)) - it.R(d));
        it.F(d) = 1;
    }
}

inline bool ClassNeedsRepeat(IndoorTempPair &CaseIndoorTempPair, const vb::OffsetArray<float, 1, 2> &room,
                             std::int16_t &repetition, std::int16_t ScenarioRunMode,
                             PeopleHeatIteration &it) {
    bool moved = false;
    for (int d = 1; d <= 2; ++d) {
        float &assumed = CaseIndoorTempPair(d - 1);
        const double diff = static_cast<double>(assumed) - room(d);
        if (single(std::fabs(diff)) > 1) {
            assumed = single(diff > 1 ? assumed - 0.5 : assumed + 0.5);
            moved = true;
        }
    }
    if (moved) {
        it.F(1) = 1;
        it.F(2) = 1;
    }
    if (it.F(1) == 1 && it.F(2) == 1 && repetition < kMostClassCalculations && ScenarioRunMode < 2) {
        ++repetition;
        return true;
    }
    repetition = 1;
    CaseIndoorTempPair(0) = room(1);
    CaseIndoorTempPair(1) = room(2);
    return false;
}

} // namespace qel
