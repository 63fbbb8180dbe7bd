/*
 * Adjusts the people's heat and the assumed room temperatures between repeated calculations of one
 * class. PeopleHeatStep runs first and leaves in F whether each day part is still open;
 * ClassNeedsRepeat reads those flags, may set them again, and decides on another round. The
 * iteration object carries the bisection from one round to the next.
 */
#include "engine/people_heat.h"

#include "engine/checked_math.h"

#include <cmath>

namespace qel {

namespace {

constexpr double kNoneWithheld = 20; // °C: the occupants give off all their heat
constexpr double kAllWithheld = 33;  // °C: they give off none

// P keeps the full heat, because later steps overwrite the people cell it is read from. Half of P
// is the first guess and also the first step size.
void start(int c, int d, float G, PeopleGainCells cells, PeopleHeatIteration &it) {
    it.P(d) = cells.people;
    it.R(d) = single(it.P(d) / 2.0);
    it.s(d) = it.R(d);
    cells.freeGain = single(static_cast<double>(G) - it.R(d));
    it.F(d) = 1;
    it.startedIn(d) = c;
}

} // namespace

void PeopleHeatStep(int c, const vb::OffsetArray<float, 1, 2> &room, const vb::OffsetArray<float, 1, 2> &G,
                    std::int16_t repetition, std::int16_t PersonVariatedFlag, PeopleGainCells day,
                    PeopleGainCells night, PeopleHeatIteration &it) {
    for (int d = 1; d <= 2; ++d) {
        // The struct holds references, so writing through this copy changes the caller's cells.
        PeopleGainCells cells = d == 1 ? day : night;
        const bool active = (room(d) > kNoneWithheld || repetition > 1) && PersonVariatedFlag == 1;
        if (!active) {
            it.F(d) = 0;
            continue;
        }
        // A day part that warms past 20 °C only in a repeated calculation starts its own bisection
        // there, rather than going on from another class's values.
        if (repetition == 1 || it.startedIn(d) != c) {
            start(c, d, G(d), cells, it);
            continue;
        }
        // The 13 is 33 - 20 and must change with those limits. With P = 8, a room at 23.25 °C
        // gives q = 2.
        const float q = room(d) >= kAllWithheld
                            ? it.P(d)
                            : single((static_cast<double>(room(d)) - kNoneWithheld) * it.P(d) / 13);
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
        // Halving before the move keeps R between 0 and P: from R = 4 with q = 2, s becomes 2 and
        // R lands on 2.
        it.s(d) = single(it.s(d) / 2.0);
        it.R(d) = single(q > it.R(d) ? static_cast<double>(it.R(d)) + it.s(d)
                                     : static_cast<double>(it.R(d)) - it.s(d));
        // Taken from G rather than from the cell, so that withheld heat does not add up over the
        // rounds.
        cells.freeGain = single(static_cast<double>(G(d)) - it.R(d));
        cells.people = single(static_cast<double>(it.P(d)) - it.R(d));
        it.F(d) = 1;
    }
}

bool ClassNeedsRepeat(IndoorTempPair &CaseIndoorTempPair, const vb::OffsetArray<float, 1, 2> &room,
                      std::int16_t &repetition, std::int16_t ScenarioRunMode, PeopleHeatIteration &it) {
    bool moved = false;
    for (int d = 1; d <= 2; ++d) {
        float &assumed = CaseIndoorTempPair(d - 1);
        const double diff = static_cast<double>(assumed) - room(d);
        if (single(std::fabs(diff)) > 1) {
            assumed = single(diff > 1 ? assumed - 0.5 : assumed + 0.5);
            moved = true;
        }
    }
    // A shift in one day part reopens both, since a repeat needs both flags at 1. Without a shift,
    // one settled day part ends the class.
    if (moved) {
        it.F(1) = 1;
        it.F(2) = 1;
    }
    if (it.F(1) == 1 && it.F(2) == 1 && repetition < kMostClassCalculations && ScenarioRunMode < 2) {
        ++repetition;
        return true;
    }
    // The room temperatures replace any half-degree shift made above.
    repetition = 1;
    CaseIndoorTempPair(0) = room(1);
    CaseIndoorTempPair(1) = room(2);
    return false;
}

} // namespace qel
