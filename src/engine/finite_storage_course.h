#pragma once
// The indoor temperature of one outdoor-temperature class through the daily cycle of two phases, for a
// building with finite thermal storage: phase 1 and phase 2 are the day part and the night part in the
// order the class calculation settled (the warmer phase first). Within each phase the temperature follows
// the exponential courses of temp_course.h; the cycle is periodic, so the start of phase 1 is the end of
// phase 2.
//
// Two courses: with set-point excess, when even the flow limit cannot hold the set point S in one phase,
// iterated until the cycle closes (at most 6 passes); within the set point otherwise. Every computed
// stretch is recorded for the schedule-pattern view.
#include "engine/temp_course.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>

namespace qel {

using PhasePair = vb::OffsetArray<float, 1, 2>;

// All pairs in phase order (phase k is day part P(k)).
struct FiniteStorageInputs {
    std::int16_t q = 0;           // class -100..100
    std::int16_t P1 = 1;          // day part of phase 1 (2 when the phases are exchanged)
    std::int16_t P2 = 2;          // day part of phase 2
    float S = 0;                  // °C: the day part's set point; it caps both phases
    PhasePair Tair{};             // °C: indoor temperature with the mode's own air flow
    PhasePair Tmc{};              // °C: indoor temperature at the flow limit
    PhasePair Tdiff{};            // K: cooling reserve Tair - Tmc, 0 where it is below 0.1
    PhasePair Tmin{};             // °C: lowest allowed indoor temperature of the phase
    PhasePair Tt{};               // °C: target the phase settles at
    PhasePair D{};                // h: phase durations, 10 and 14 (or 14 and 10)
    PhasePair b{};                // 1/h: rate with the mode's flow
    PhasePair bL{};               // 1/h: rate with the flow limit
    float InDoorTempMinDay = 0;   // °C: `Lv_InDoorTemp_Min`(U, q, 1)
    float InDoorTempMinNight = 0; // °C: `Lv_InDoorTemp_Min`(U, q, 2)
    // 1 - exp(-b D) of each phase, where an earlier course of the same rates and durations gave them.
    bool decayKnown = false;
    std::array<double, 2> decay{};
    // The durations and rates passed the checks of an earlier course.
    bool checked = false;

    bool exchanged() const { return P1 == 2; }
};

// Course codes, as the indoor-temperature table keeps them (entry -2).
enum class CourseCode : std::int16_t {
    AtMinimum = 0,              // within: the day part's lowest allowed temperature is the set point
    EndsAtSetPoint = 1,         // within: phase 1 ends at S and phase 2 stays at S
    FallsBelowSetPoint = 2,     // within: phase 1 ends at S, phase 2 falls below it
    BelowMinimum = 3,           // within: phase 1's air temperature lies below its lowest allowed one
    FreeBelowSetPoint = 4,      // within: free course below S in both phases
    RisesToSetPoint = 6,        // excess: phase 1 rises to S and runs on at the flow limit
    ReachesSetPointAtEnd = 7,   // excess: phase 1 reaches S with no hours left
    StartsAboveNoRise = 8,      // excess: phase 1 starts at or above S; its flow-limit temperature no higher
    ReserveFallsToSetPoint = 9, // excess: phase 2 falls to S within the phase with its cooling reserve
    ReserveMissesSetPoint = 10, // excess: not within the phase
    StartsAboveRises = 11,      // excess: phase 1 starts at or above S and rises at the flow limit
};

struct FiniteStorageResult {
    float E1 = 0;                    // °C: mean of the day part (day-part order)
    float E2 = 0;                    // °C: mean of the night part
    float Ts = 0;                    // °C: start of phase 1, as computed
    float Tend = 0;                  // °C: end of phase 1, as computed
    float IndoorTempEntry0 = 0;      // Tend raised to Tmin(1): the end of the first phase
    float IndoorTempEntryMinus1 = 0; // Ts raised to Tmin(2): the start of the daily cycle
    CourseCode code = CourseCode::AtMinimum;
    PhasePair FreeHours{};  // h per day part: before the indoor temperature reaches its limit
    PhasePair LimitHours{}; // h per day part: after it
    // h per day part until the limit, where the course found one; other entries keep their value.
    PhasePair HoursToLimit{};
    std::array<bool, 2> HoursToLimitSet{};
    float tempHours = 0;           // °C·h: the temperature-hours value the last model call left
    std::array<double, 2> decay{}; // 1 - exp(-b D) of each phase, for a course of the same rates again
    int passes = 0; // passes of the course with set-point excess; 0 for the course within the set point
    // The course free below the set point fills export columns 15..19: Tend, Tair(2), Te, E1, E2.
    bool exportWritten = false;
    std::array<float, 5> exportColumns{};
};

// The course of class q. Fails with CourseModelFailure where it cannot be evaluated: rates or durations
// that are not positive (unless checked), or (in the course with set-point excess) a phase 1 below the set
// point whose air temperature is neither above phase 2's nor above its own start, so it has no rise to the
// set point.
FiniteStorageResult FiniteStorageCourse(const FiniteStorageInputs &in, PatternPhaseState &phases);

} // namespace qel
