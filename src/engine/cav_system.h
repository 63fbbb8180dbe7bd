#pragma once
// The indoor temperatures one outdoor-temperature class q (T = q/2 °C) keeps by day and by night under the
// air system of the current day type, with the building's thermal storage: the day is a periodic cycle of
// a 10-hour and a 14-hour phase; in each the temperature moves towards what the system holds, at a rate
// set by the air flow and the storage, capped at the set point as far as the flow limit allows and held
// up by the lowest allowed temperature. Temperatures °C, hours h, rates 1/h.
#include "engine/air_side_operations.h"
#include "engine/finite_storage_course.h"
#include "engine/supply_air_temp.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// A class the step cannot calculate: the run stops with the reason before the arithmetic.
class CavSystemFailure : public vb::RuntimeError {
public:
    explicit CavSystemFailure(const std::string &reason) : vb::RuntimeError(11, reason.c_str()) {}
};

// The settings of the current day type U.
struct CavSettings {
    std::int16_t Qe_Systemval = 0; // 0 none, 1 CAV, 2 VAV, 3 water-borne cooling, 4 exhaust, 5 natural
    std::int16_t Qe_NightFan = 0;
    std::int16_t NightCoolIndoorMinAuto =
        0; // 0: the night floor under night cooling is NightCoolIndoorMinTemp
    float NightCoolIndoorMinTemp = 0;
    std::int16_t NightCoolLowTempAction = 0;
    std::int16_t MassModel = 0;    // below 3 the storage value is at least 100000
    float Qe_Totalyta = 0;         // m²
    float StoreSurfaceArea = 0;    // m²: the surface the storage exchanges heat through
    float OutdoorBlendPercent = 0; // % (U, 1, 0): share of the day outdoor temperature when the day is warm
};

// The class's own values.
struct CavClassValues {
    float S = 0;                  // `Lv_InDoorTemp_Set`(U, q, 1): caps both day parts
    float X = 0;                  // daily mean outdoor temperature of the class, 10/14 weighted
    float OutdoorDay = 0;         // `TempOfClass`(1, q)
    float InDoorTempMinDay = 0;   // `Lv_InDoorTemp_Min`(U, q, 1)
    float InDoorTempMinNight = 0; // (U, q, 2)
    float InDoorTempMaxDay = 0;   // `Lv_InDoorTemp_Max`(U, q, 1)
    float InDoorTempMaxNight = 0; // (U, q, 2)
};

// Kept for the run; the driver sets DayPartHoursToLimit to (10, 14) for every class when it prepares a run.
struct CavSystemState {
    // (day part 1..2, class, k 1..2): k 1 the hours the indoor temperature runs free before its limit, k 2
    // the hours after. Weighs each day part's air flow in the flow calculation.
    vb::BoundedArray<float, 1, 2, -100, 100, 1, 2> DayPartHours{};
    // (day part 1..2, class): hours until the limit, where a course found one.
    vb::BoundedArray<float, 1, 2, -100, 100> DayPartHoursToLimit{};

    void prepareRun() {
        for (int c = -100; c <= 100; ++c) {
            DayPartHoursToLimit(1, c) = 10;
            DayPartHoursToLimit(2, c) = 14;
        }
    }
};

struct CavClassResult {
    float E1 = 0, E2 = 0;              // °C, as stored in the room-temperature table (E1 after the blend)
    float E1Unblended = 0;             // °C: E1 before the outdoor blend, what the balance temperatures take
    std::array<float, 2> Ttgt{};       // °C, day and night: the air temperatures of the balance temperatures
    float Ts = 0, Tend = 0;            // °C: start and end of the first phase, as computed
    bool exchanged = false;            // the night part was the first phase
    bool courseRan = false;            // the finite-storage course gave the result (it wrote the course code)
    bool nightCool = false;            // active night cooling runs at the class, as the air side said
    std::array<float, 4> export6to9{}; // Ts, Tend, E1, E2 (E1 before the blend)
    bool export15to19Written = false;
    std::array<float, 5> export15to19{};
};

// The storage rates of a class's day parts with the mode's flow and with the flow limit, 1/h. Only a VAV
// system's night flow under night cooling down to the hygiene flow follows the free gain; otherwise a
// class calculated again with other gains can take them from its first calculation. Where the night flow
// follows the gain the flows are asked again, and the decay is kept while the rates come out the same.
// The caller keeps one per class and clears it for the next.
struct CavClassRates {
    bool known = false;
    PhasePair b{}, bL{}; // by day part
    // 1 - exp(-b D) of each day part's course with the mode's flow, once a course has given them.
    bool decayKnown = false;
    std::array<double, 2> decay{};
    // Whether the rates passed a course's checks, while they come out the same.
    bool checked = false;
    // Whether active night cooling runs at the class: the air side's answer reads the class below and the
    // run's start, so it holds for every calculation of the class.
    bool nightCoolKnown = false;
    bool nightCool = false;
};

// The class's temperatures. Writes the day type's room-temperature table entries 1 and 2 (E1, E2), 0 and
// -1 (end and start of the first phase), -2 (the course code, only where the finite-storage course ran);
// state's hours; the phase records and their night-cooling mark. RunStoreValue is the run's storage value
// (the program stores a raised value into the project after the run); below 100000 it is raised to
// 100000 when MassModel < 3. The caller forms the balance temperatures from E1Unblended, E2 and Ttgt.
// CavSystemFailure for a storage surface of 0; CourseModelFailure where a course cannot be evaluated.
// rates, where given, holds the class's storage rates once they are known, and whether night cooling runs.
CavClassResult CavSystemCalc(std::int16_t q, const CavSettings &in, const CavClassValues &cls,
                             float &RunStoreValue, ColumnClassTable &IndoorTempTable, CavSystemState &state,
                             PatternPhaseState &phases, AirSideOperations &ops,
                             CavClassRates *rates = nullptr);

} // namespace qel
