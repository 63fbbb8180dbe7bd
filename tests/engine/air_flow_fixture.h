#pragma once
// The run tables the air-side operations read, owned by a test: outdoor temperature c/2 in every
// column, indoor limits 20 (min), 21 (set), 26 (max), and everything else 0 until a test sets it.
#include "engine/air_flow_by_mode.h"

#include <memory>

namespace qel::test {

struct AirSideTablesOwner {
    ByDayPart<ByClass<float>> TempOfClass{};
    ByClass<float> IntakeAirTempDay{};
    IndoorLimitTable Lv_InDoorTemp_Min{}, Lv_InDoorTemp_Set{}, Lv_InDoorTemp_Max{};
    DayTypeDayPartClass<float> Lv_BalansTemp{};
    DayTypeColumnClass<float> IndoorTempTable{};
    DayTypeColumnClass<float> SupplyAirByTempClass{};
    vb::OffsetArray<float, 1, 2> AirFlowFactor{};
    AirFlowTables view{TempOfClass,   IntakeAirTempDay, Lv_InDoorTemp_Min,    Lv_InDoorTemp_Set,
                       Lv_BalansTemp, IndoorTempTable,  SupplyAirByTempClass, AirFlowFactor};

    AirSideTablesOwner() {
        for (int c = -100; c <= 100; ++c) {
            for (int col = 0; col <= 2; ++col)
                TempOfClass.at(col).at(c) = static_cast<float>(c / 2.0);
            IntakeAirTempDay.at(c) = static_cast<float>(c / 2.0);
            for (int U = 1; U <= 2; ++U)
                for (int dp = -2; dp <= 2; ++dp) {
                    Lv_InDoorTemp_Min(U, c, dp) = 20;
                    Lv_InDoorTemp_Set(U, c, dp) = 21;
                    Lv_InDoorTemp_Max(U, c, dp) = 26;
                }
        }
        AirFlowFactor.fill(1.0f);
    }
    AirSideTablesOwner(const AirSideTablesOwner &) = delete;
};

inline std::unique_ptr<AirSideTablesOwner> MakeTables() {
    return std::make_unique<AirSideTablesOwner>();
}

} // namespace qel::test
