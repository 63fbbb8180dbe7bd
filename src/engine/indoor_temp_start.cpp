#include "engine/indoor_temp_start.h"

#include "results/resultat_class.h"

namespace qel {

namespace {

// Room columns of a day part: the value and the copy that later steps keep as the one before cooling.
constexpr int kRoomColumn[3] = {0, 1, 2};
constexpr int kCopyColumn[3] = {0, 0, -1};

void startClass(std::int16_t u, int c, const IndoorLimitTable &limit, RoomTempState &s) {
    for (int d = 1; d <= 2; ++d) {
        s.Lv_BalansTemp.at(u).at(d).at(c) = 0;
        const float T = limit(u, c, d);
        s.ReturnTemp_Room.at(u).at(kRoomColumn[d]).at(c) = T;
        s.ReturnTemp_Room.at(u).at(kCopyColumn[d]).at(c) = T;
    }
}

} // namespace

void SetIndoorTempStart(std::int16_t USERDAY_I, const IndoorLimitTable &Lv_InDoorTemp_Min,
                        const IndoorLimitTable &Lv_InDoorTemp_Max, RoomTempState &s,
                        ResultatClass &Resultat) {
    for (int c = -100; c <= 0; ++c)
        startClass(USERDAY_I, c, Lv_InDoorTemp_Min, s);
    // Class 0 again: it keeps the upper limits.
    for (int c = 0; c <= 100; ++c)
        startClass(USERDAY_I, c, Lv_InDoorTemp_Max, s);
    Resultat.CoolCh().setEne(1, 0.0);
    Resultat.BuildingHeat().setEne(1, 0.0);
    Resultat.CoolCh().setEne(2, 0.0);
    Resultat.BuildingHeat().setEne(2, 0.0);
}

} // namespace qel
