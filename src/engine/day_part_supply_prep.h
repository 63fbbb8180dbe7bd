#pragma once
// The first work of every class and day part in the flow calculation, before the supply air is cooled
// or heated: the fan power of the day part from the fan's part-load curve, the fan's temperature rise and
// its shares, and the first stage temperatures of the supply and the exhaust air by the system type.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::DivisionByZero, vb::SubscriptOutOfRange),
// caught by the flow calculation at its boundary. A negative flow ratio is reported and the work goes on.
#include "engine/air_system_run_values.h"
#include "engine/coil_tables.h"
#include "engine/diagnostics.h"
#include "engine/fan_rise_shares.h"

#include <array>
#include <cstdint>

namespace qel {

struct ResultProjectInputs;

struct DayPartSupplyPrepInputs {
    const ResultProjectInputs &project; // the fan's part-load curve (CavCoilData) and speed control
    int U;                              // day type 1..2
    int d;                              // day part 1..2
    std::int16_t Qe_Systemval;          // the day type's system type
    float Flow;                         // l/s per m² of floor, AirFlowByClass(U, d, c)
    float Dim;                          // l/s per m² of floor, the run's design supply flow of the day type
    float Ratio;                        // FlowRatioByClass(c, d)
    float Qe_Fantal;                    // kW per m³/s, the day type's specific fan power
    float DayTypeOutdoorTemp;           // °C, air entering the unit
    float TempOfClass;                  // °C, the class's outdoor temperature in the day part
    float ReturnTemp_Room;              // °C, the room (return air)
};

// What follows for the day part: nothing, the fan-rise shares and first stages (system types 1 to 3 with
// air flow), or the exhaust air's third stage (system type 4).
enum class FanRiseStep { None, SharesAndStages, ExhaustStageThree };

// The class's cells of the day part the step writes: the fan rise and fan heat of the class (K).
struct ClassFanValues {
    float FanTempShare = 0;
    float FanHeat = 0;
};

// The fan power last worked out for a day part, with the bits of everything it was worked out from: the
// classes of a call mostly run at the same flows, and the part-load curve is costly to evaluate.
struct FanPowerMemo {
    bool known = false;
    std::array<std::uint32_t, 7> key{};
    float power = 0;
};

// Writes fanState (both members for day part d), t (T1..T3, TR, R1..R3 as the system type sets them; TR
// is capped at the room temperature for types 1 to 3), the shares, the class's fan values and, for system
// types 0, 4 and 5, the run's LowLimit(U) = -99 (no heat recovery to protect). With a memo the fan power
// of the same inputs is taken from it; a power whose curve was reported is not kept, so that every class
// reports it.
FanRiseStep PrepareDayPartSupplyAir(const DayPartSupplyPrepInputs &in, AirSystemRunValues &run,
                                    DayPartFanState &fanState, StageTemps &t, FanRises &fan,
                                    FanRecoveryShares &shares, ClassFanValues &classFan,
                                    DiagnosticSink &diagnostics, FanPowerMemo *memo = nullptr);

} // namespace qel
