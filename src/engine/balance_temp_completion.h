#pragma once
// After active cooling's class loop: every class outside the effective range m..M takes the balance and
// room temperatures of the nearest end class, so later steps and diagrams can read any class; then lone
// one-class jumps in the difference between a class's two balance temperatures are smoothed away.
#include "engine/room_temps.h"

#include <cstdint>

namespace qel {

// The tables the block completes, °C.
struct BalanceTempTables {
    DayTypeDayPartClass<float> &Lv_BalansTemp;  // (day type, day part, class)
    DayTypeDayPartClass<float> &BalanceTempAlt; // the balance with the room temperature, same shape
    ByDayPartClass<float> &BalanceTempLast;     // (day part, class): of the day type last calculated
    DayTypeColumnClass<float> &ReturnTemp_Room; // (day type, column, class)
};

// m and M within -100..100. Columns 0 and -1 of the room temperatures outside the range take the room
// temperatures after active cooling of the end class.
void CompleteBalanceTempEnds(std::int16_t u, std::int16_t m, std::int16_t M, BalanceTempTables &t);

// Classes m + 1 .. M - 1, day part 1 then 2, in increasing order; a smoothed class counts in the test
// of the next one. The room temperatures are not smoothed.
void SmoothBalanceTemps(std::int16_t u, std::int16_t m, std::int16_t M, BalanceTempTables &t);

} // namespace qel
