#pragma once
// How the room temperature of the day type is spread over the year: for the day and the night part the
// hours the room spends in each half-degree indoor class, and the indoor-temperature duration curve by
// outdoor class, found by matching the cumulative share of the indoor hours with that of the outdoor
// hours. Where a class's day and night room temperatures before active cooling lie a degree or more
// apart, part of its hours is spread evenly between them and the rest booked at one end.
#include "engine/climate_step.h"
#include "engine/room_temps.h"

#include <cstdint>

namespace qel {

// The half-degree class of T: Int(2T + 0.49), 100 above 49.7 °C and -100 below -49.7 °C.
std::int16_t IndoorTempClassIndex(float T);

struct IndoorTempFreqInputs {
    std::int16_t u = 1;             // day type 1..2
    std::int16_t TempClassMin0 = 0; // the effective class range, within -100..100
    std::int16_t TempClassMax0 = 0;
    const DayTypeColumnClass<float> &ReturnTemp_Room; // after (1, 2) and before (0, -1) active cooling
    const ByDayPart<ByClass<float>> &MonthClassHours; // h per day part and outdoor class
    // h: the day parts' total hours over the range (elements 1 and 2); neither is 0.
    const ByDayPart<float> &ExtremeValues;
    const ByDayPart<ByClass<float>> &Kv_FikPartOfYear; // % of the day part's hours up to the class
    float Lv_MinTillatenTemp = 0;                      // °C, the day type's lowest allowed day temperature
    const IndoorLimitTable &Lv_InDoorTemp_Min;
    const IndoorLimitTable &Lv_InDoorTemp_Max;
};

// Writes columns 1, 2 (hours per indoor class) and -1, -2 (indoor °C per outdoor class) of IndoorTempFreq
// for day type u. When no indoor class below 100 has day (or night) hours, the duration columns keep
// what they held.
void Dr_IndoorTempFreq(const IndoorTempFreqInputs &in, DayTypeColumnClass<float> &IndoorTempFreq);

} // namespace qel
