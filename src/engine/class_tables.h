#pragma once
// The per-class tables that pass values between the indoor-temperature steps, active cooling and the
// flow calculation of a run, and that the result views read afterwards. Class c stands for c/2 °C; day
// part 1 is the day (10 h), 2 the night (14 h). Columns -2..2: column 1 holds the day part 1 value, 2
// the day part 2 value; the other columns are named where they are used.
#include "engine/run_arrays.h"

namespace qel {

struct FlowClassTables {
    // °C (day type, column, class): supply-air temperatures after each stage; Room the air entering
    // the room.
    DayTypeColumnTable<float> InAirTemp_Room{};
    DayTypeColumnTable<float> InAirTemp_1{};
    DayTypeColumnTable<float> InAirTemp_2{};
    DayTypeColumnTable<float> InAirTemp_3{};
    DayTypeColumnTable<float> InAirTemp_4{};
    // °C (day type, column, class): return-air temperatures after each stage (ReturnTemp_Room lives
    // with the room temperatures).
    DayTypeColumnTable<float> ReturnTemp_0{};
    DayTypeColumnTable<float> ReturnTemp_1{};
    DayTypeColumnTable<float> ReturnTemp_2{};
    DayTypeColumnTable<float> ReturnTemp_3{};
    // l/s per m² of floor (day type, day part, class): the air flow of the day part.
    DayTypeDayPartTable<float> AirFlowByClass{};
    // °C (day type, day part, class): the supply temperature the room needs.
    DayTypeDayPartTable<float> AirStepTemp{};
    // °C (day type, day part, class): the balance temperature of the previous pass's method.
    DayTypeDayPartTable<float> BalanceTempAlt{};
    // (day part, class): the day part's flow over the design supply flow (0 off, 1 full).
    DayPartClassTable<float> FlowRatioByClass{};
    // (day part, class): the class's day-part flow, l/s per m².
    DayPartClassTable<float> ClassDayPartFlow{};
    // h (day part, class): the day part's hours in the class.
    DayPartClassTable<float> ClassDayPartHours{};
    // °C (day part, class): the supply temperature of the control mode.
    DayPartClassTable<float> SupplyAirModeTemp{};
    // °C (day part, class): the balance temperature of the last pass.
    DayPartClassTable<float> BalanceTempLast{};
    // The case of the relative flow of each class.
    ByClass<float> AirFlowCaseByClass{};
    // °C: the lowest supply temperature of night cooling; 9999 after a pass's reset.
    float NightCoolLowestTemp = 9999.0f;
};

} // namespace qel
