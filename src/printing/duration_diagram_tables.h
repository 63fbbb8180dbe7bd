#pragma once
// The run's per-class tables as the duration diagrams read them, by the names the diagrams use: a view
// of one calculation's state and its project, plus the kept curves of the previous calculation, which
// the indoor-temperature diagrams refill. Every look-up is checked, so a day type or day part outside
// the tables raises the platform's subscript error that ends a drawing with its message.
#include "engine/engine_state.h"
#include "project/project_model.h"

#include <array>
#include <cstdint>

namespace qel {

// The further air-path temperatures of the air-handling diagram (°C) and its flow-band limits, where a
// caller has them; without them the diagram leaves out the curves of these tables.
struct AirPathTables {
    DayTypeDayPartTable<float> AirTempTableB{}, AirTempTableC{}, AirTempTableG{};
    DayTypeDayPartTable<float> AirTempTableD{}, AirTempTableE{}, AirTempTableF{};
    std::array<float, 8> FlowLimitShares{101, 101, 101, 101, 101, 101, 101, 101}; // elements 4..7: x in %
    std::array<float, 3> MinTempMarkerX{100, 100, 100};                           // % by day part 1, 2
};

class DurationDiagramTables {
public:
    DurationDiagramTables(const EngineState &run, const Project &project, KeptCurves &kept)
        : s_(run), p_(project), kept_(kept) {}

    int TempClassMin(int dp) const { return s_.climate.TempClassMin.at(dp); }
    int TempClassMax(int dp) const { return s_.climate.TempClassMax.at(dp); }
    float Kv_FikPartOfYear(int dp, int c) const { return s_.climate.Kv_FikPartOfYear.at(dp).at(c); }
    float TempOfClass(int dp, int c) const { return s_.climate.TempOfClass.at(dp).at(c); }
    float ClimateMinTempDayPart(int dp) const { return s_.climate.ClimateMinTempDayPart.at(dp); }
    float ClimateMaxTempDayPart(int dp) const { return s_.climate.ClimateMaxTempDayPart.at(dp); }
    float ClimateMinTempClass(int dp) const { return s_.climate.ClimateMinTempClass.at(dp); }

    float Lv_BalansTemp(int u, int dp, int c) const { return s_.roomTemps.Lv_BalansTemp.at(u).at(dp).at(c); }
    // The balance temperature the balance step writes beside Lv_BalansTemp.
    float BalanceTemp2(int u, int dp, int c) const { return s_.tables.BalanceTempAlt.at(u).at(dp).at(c); }
    // W/m²: component 0 the gain sum, 1 lighting, 2 persons, 3 machines.
    float ClassPowerTable(int u, int k, int dp, int c) const {
        return s_.gains.SolarLoadByTempClass.at(u).at(k).at(dp).at(c);
    }
    // W/m²: the heat need at the balance temperature the run wrote, component 0 plus (balance
    // temperature - class temperature) times the class's heat-loss factor, so it exceeds component 0
    // exactly below the balance temperature.
    float BalancePowerByClass(int u, int dp, int c) const {
        return s_.activeCooling.BalanceHeatNeedByClass.at(u).at(dp).at(c);
    }
    // °C, column -2 the operating mode, -1 the lowest, 0 the highest, 1 and 2 the day parts' indoor
    // temperature.
    float ReturnTemp_Room(int u, int k, int c) const {
        return s_.roomTemps.ReturnTemp_Room.at(u).at(k).at(c);
    }
    // °C, the sorted hourly indoor temperature of day part dp.
    float IndoorTempFreq(int u, int dp, int c) const {
        return s_.roomTemps.IndoorTempFreq.at(u).at(-dp).at(c);
    }
    float AirFlowByClass(int u, int dp, int c) const { return s_.tables.AirFlowByClass.at(u).at(dp).at(c); }
    float FlowShareByClass(int dp, int c) const { return s_.tables.FlowRatioByClass.at(dp).at(c); }
    float FlowModeByClass(int c) const { return s_.tables.AirFlowCaseByClass.at(c); }
    float Qe_SupplyAirFlow_Dim(int u) const { return s_.dayTables.design.Qe_SupplyAirFlow_Dim.at(u); }
    // °C, the supply air into the room of day part dp.
    float SupplyAirByTempClass(int u, int dp, int c) const {
        return s_.tables.InAirTemp_Room.at(u).at(dp).at(c);
    }
    int TempClassModeInt(int u, int c) const { return s_.runArrays.TempClassModeInt.at(u, c); }
    // W/K, the day part's air heat-flow coefficient of the class.
    float DraftHeatFlowByClass(int c) const { return s_.lossFactor.AirLossByClass.at(c).at(1); }

    // °C, the supply air after the heat exchanger.
    float AfterRecoveryTempTable(int u, int dp, int c) const {
        return s_.tables.InAirTemp_2.at(u).at(dp).at(c);
    }
    // °C, the supply temperature the room needs: what the radiators warm the supply air to in the room.
    float AirStepTemp(int u, int dp, int c) const { return s_.tables.AirStepTemp.at(u).at(dp).at(c); }
    // °C, the air entering the cooling coil.
    float CoolCoilInTemp(int u, int dp, int c) const { return s_.coils.CoolCoilInTemp(u, dp, c); }
    const AirPathTables *airPath = nullptr;
    float FlowLimitShares(int i) const { return airPath ? airPath->FlowLimitShares.at(i) : 101.0f; }
    float MinTempMarkerX(int dp) const { return airPath ? airPath->MinTempMarkerX.at(dp) : 100.0f; }

    std::int16_t Qe_Systemval(int u) const { return p_.Qe_Systemval.at(u); }
    bool Qe_CoolRegen(int u) const { return p_.Qe_CoolRegen.at(u) != 0; }
    bool AdvancedExchangerCurves(int u) const { return p_.HeatExchAdvancedUse.at(u, 10) == 1.0f; }
    float Qe_VOLYM() const { return p_.Qe_VOLYM; }
    float Lv_MaxTillatenTemp(int u) const { return p_.Lv_MaxTillatenTemp.at(u, 1); }
    float Lv_MinTillatenTemp(int u) const { return p_.Lv_MinTillatenTemp.at(u, 1); }

    // The kept curves of the previous calculation, day part dp 1 or 2.
    float &StoredBalanceTemp(int dp, int c) const { return kept_.KeptBalanceTemp.at(dp - 1).at(c); }
    float &StoredIndoorTemp(int dp, int c) const { return kept_.KeptIndoorTemp.at(dp - 1).at(c); }
    float &StoredPartOfYear(int dp, int c) const { return kept_.KeptOutdoorPart.at(dp).at(c); }
    float &StoredBalancePower(int dp, int c) const { return kept_.KeptFanSchedule.at(dp - 1).at(c); }
    float &StoredClassPower(int dp, int c) const { return kept_.KeptSolarLoad.at(dp - 1).at(c); }

private:
    const EngineState &s_;
    const Project &p_;
    KeptCurves &kept_;
};

} // namespace qel
