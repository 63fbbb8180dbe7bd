#pragma once
// The air side of the run's current day type over the engine state's tables: the air flows by the
// system's kind and control mode, the heat balance of the building as one air volume, the relative flow
// per class, the heating coil's step and the free-running supply temperature. The flow calculation asks
// it through FlowAirSideOperations, the supply-air and flow-fraction steps through AirSideOperations
// (model()). Made for one day type; the settings are read when it is made.
#include "engine/air_temps_by_mode.h"
#include "engine/flow_air_side.h"
#include "engine/relative_air_flow.h"
#include "engine/run_driver.h"

namespace qel {

class RunAirSide : public FlowAirSideOperations {
public:
    explicit RunAirSide(RunContext &ctx);
    RunAirSide(const RunAirSide &) = delete;
    RunAirSide &operator=(const RunAirSide &) = delete;

    AirSideModel &model() { return model_; }

    double AirFlowAtOutdoorTemp(int p, float t) override;
    double AirFlowAtOutdoorTempOrDefault(int p, float t, float default1, float default2) override;
    bool NightCoolingActive(float t) override;
    double SolveDayPartClassTemp(int p, int c, float Tlimit, float Tout) override;
    // The relative flow (mode 1), kept as the class's RelAirFlowByClass.
    double CalcAirFlows(float &supplyTemp, float t, int c, int p) override;
    // Writes AirStepTemp(U, p, c).
    float AirHeatStepForClass(float OutTemp, int c, int p, float flow, float airTemp, int mode) override;
    float PassiveIndoorTemp(float flow, float t, int c, int p) override;

    // The design flow of the day type (mode 0) at class c and day part dp with supply air at SupplyTemp.
    double DesignAirFlow(float SupplyTemp, int c, int dp);
    // The same for the flow calculation; the climate's extremes stand for the outdoor temperature.
    double DesignAirFlow(float supplyTemp, float t, int c, int p) override;

private:
    double Solve(int p, int c, float Tlimit, bool Flag, float Tout);
    float LeakageCoefficient(int dp, float Tin, float Tout) const;
    void SupplyAirForClass(int c);
    void RefreshEnvelope(int c);

    RunContext &ctx_;
    EngineState &s_;
    const Project &p_;
    std::int16_t U_;
    AirFlowSettings settings_;
    AirFlowTables tables_;
    AirBalanceInputs balance_;
    AirBalanceTables balanceTables_;
    AirSideModel model_;
    // The climate's columns 1 and 2 in the shape the relative flow reads.
    vb::OffsetArray<float, 1, 2> maxTempDayPart_{};
    vb::OffsetArray<std::int16_t, 1, 2> tempClassMax_{};
    // What the relative flow reads, the same in each of its asks.
    RelativeFlowSettings relativeSettings_;
    RelativeFlowTables relativeTables_;
    DayPartShareSolver solve_;
};

} // namespace qel
