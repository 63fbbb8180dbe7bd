#pragma once
// What the run driver keeps between its steps and from one run to the next.
#include "engine/run_input_key.h"
#include "platform/offset_array.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace qel {

struct RunDriverState {
    // The end of the last run that completed; none before the first.
    std::optional<std::chrono::system_clock::time_point> LastRunEnd;
    // What that run was given: a run given exactly the same refines what it left, any other starts
    // afresh from the project.
    RunInputKey LastRunInputs;
    // A backup copy was made by a run of those inputs.
    bool InputsBackedUp = false;
    std::int16_t CollectorHorizonState = 0; // 0 no unit uses a horizon, 1 the building's, 2 the collectors'
    std::int16_t RunFirstDayType = 1;
    std::int16_t RunLastDayType = 1;
    bool SecondPass = false;
    std::int16_t FlowCalcCallCount = 0;
    float FirstPassValueA = 0; // values the flow calculation records for the second pass
    float FirstPassValueB = 0;
    std::int16_t MissingScheduleWarnings = 0;
    // The run's own copies of values it works with, so the project and its objects keep what was typed:
    // any weekday/holiday split on, the hot-water model, the heaviness (at least 1), the monthly operating
    // periods (off without a climate file of monthly hours).
    bool WeekdayHolidaySplit = false;
    // The hot-water model a run works with: 0, the simple one, whatever the hot-water object holds.
    std::int16_t HotWaterMenu = 0;
    float Lv_MaxStoreEffekt = 1;
    std::int16_t MonthRunMode1 = 0;
    // l/s per m² (day type, day part): the hygienic flows at the start of the run.
    vb::BoundedArray<float, 1, 2, 1, 2> HygienFlowAtStart{};
    vb::BoundedArray<float, 0, 5> InternalShadeByDirection{};
    // °C: the day and night indoor temperature the class heat-loss factor is computed with.
    vb::OffsetArray<float, 0, 1> CaseIndoorTempPair{};
    // Set while a run is in progress on this state.
    std::atomic<bool> running{false};
};

} // namespace qel
