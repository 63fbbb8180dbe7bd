#pragma once
// The room temperatures of a run per day type and outdoor-temperature class, as the indoor-temperature
// steps leave them for active cooling, the flow calculation and the views. Class c stands for c/2 °C;
// day part 1 is the day, 2 the night.
#include "climate/climate_tables.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <vector>

namespace qel {

// (day part 1..2, class).
template <typename T> using ByDayPartClass = vb::OffsetArray<ByClass<T>, 1, 2>;
// (day type 1..2, column -2..2, class).
template <typename T> using DayTypeColumnClass = vb::OffsetArray<vb::OffsetArray<ByClass<T>, -2, 2>, 1, 2>;
// (day type 1..2, day part 1..2, class).
template <typename T> using DayTypeDayPartClass = vb::OffsetArray<ByDayPartClass<T>, 1, 2>;
// Allowed indoor temperatures per day type, class and day part (-2..2; 1 and 2 used), °C, as the run
// arrays hold them: Lv_InDoorTemp_Min, Lv_InDoorTemp_Max.
using IndoorLimitTable = vb::BoundedArray<float, 1, 2, -100, 100, -2, 2>;

struct RoomTempState {
    // °C: column 1 the day, 2 the night; 0 and -1 their copies, the values before active cooling.
    DayTypeColumnClass<float> ReturnTemp_Room{};
    // °C: the outdoor temperature below which the class needs heat.
    DayTypeDayPartClass<float> Lv_BalansTemp{};
    // K: the indoor-temperature rise the free gains give.
    DayTypeDayPartClass<float> SolarTempRise{};
    // Heat-recovery efficiency as a fraction, per day part and class.
    ByDayPartClass<float> RecoveryEfficiency{};
    // Marker values of the balance diagram (elements 4..7 are the indoor-temperature step's).
    vb::OffsetArray<float, 0, 7> BalanceDiagramPoints{};
    // Columns 1 and 2: hours of the day and the night part with the room in indoor class c; columns -1
    // and -2: indoor temperature (°C) of the day and the night part at outdoor class c.
    DayTypeColumnClass<float> IndoorTempFreq{};
    // Working cells of the window airing's indoor hour histograms; their range follows the warmest and
    // coldest room of the run, so they grow only when a run needs more than any before.
    std::vector<std::int32_t> IndoorHourHistogram;
};

} // namespace qel
