#pragma once
// The starting room and balance temperatures of a day type's classes before its indoor temperatures are
// worked out: cold classes (below 0 °C) at their lowest allowed temperature, class 0 and warmer ones at
// their highest, balance temperatures 0; the day type's chiller and building-heat energies cleared.
#include "engine/room_temps.h"

#include <cstdint>

namespace qel {

class ResultatClass;

// USERDAY_I: the day type being calculated (1..2). Touches only that day type's columns -1..2.
void SetIndoorTempStart(std::int16_t USERDAY_I, const IndoorLimitTable &Lv_InDoorTemp_Min,
                        const IndoorLimitTable &Lv_InDoorTemp_Max, RoomTempState &s, ResultatClass &Resultat);

} // namespace qel
