#pragma once
// Everything the calculation keeps between its steps and between runs, for one project. Each step owns
// a group of members declared in its own header; a run is given one EngineState and reaches nothing
// global, so two projects can be calculated at once, each with its own state.
#include "engine/active_cooling.h"
#include "engine/air_flow_by_mode.h"
#include "engine/air_flow_calc.h"
#include "engine/air_system_run_values.h"
#include "engine/base_temps.h"
#include "engine/building_heat_balance.h"
#include "engine/cav_system.h"
#include "engine/class_loss_factor.h"
#include "engine/class_span.h"
#include "engine/class_tables.h"
#include "engine/climate_step.h"
#include "engine/coil_tables.h"
#include "engine/day_type_tables.h"
#include "engine/diagnostics.h"
#include "engine/envelope_sums.h"
#include "engine/flow_calculation.h"
#include "engine/flow_class_results.h"
#include "engine/flow_sub_steps.h"
#include "engine/hot_water_gain.h"
#include "engine/internal_gains.h"
#include "engine/month_factors.h"
#include "engine/room_temps.h"
#include "engine/run_arrays.h"
#include "engine/run_driver_state.h"
#include "engine/solar_day_shares.h"
#include "engine/solar_gains.h"
#include "engine/standard_run_steps.h"
#include "engine/supply_air_temp.h"
#include "engine/supply_energy.h"
#include "engine/system_temps_record.h"
#include "engine/temp_course.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace qel {

struct EngineState {
private:
    // Tables a run started afresh empties where the runs before wrote, instead of making them anew; the
    // members of the same names below are they.
    struct ReusedTables {
        PatternPhaseState patternPhases;
        SystemTempsTables systemTemps;
        ClassSpan systemTempsWritten; // the classes the flow calculation recorded
        // Rewritten whole by the hot-water step of every pass before anything reads them.
        HotWaterGainState hotWaterGain;
        // Rewritten whole by the solar step of a run: copied from the kept gains, or emptied and worked out.
        SolarGainState solar;
        // Rewritten whole at the start of a run and by the first pass's month factors, the only writers;
        // the cells they leave out are never written.
        MonthFactorState monthFactors;
        // What the factors by class in monthFactors were worked out from.
        MonthFactorsByClassKept monthFactorsKept;
        // Rewritten whole by the first climate step of a run started afresh, before anything reads it.
        ClimateStepState climate;
        // The balance parts: every flow set-up empties rows 1..20 of each day part where they may hold
        // anything (heatBalanceWritten) before the flow calculation writes them; row 0 only a result step
        // writes.
        HeatBalanceState heatBalance;
        // The classes outside which rows 1..20 of the balance parts hold 0 (every bit).
        ClassSpan heatBalanceWritten;
        // The users' gains: the start of every run rewrites the run's loads whole before anything reads
        // them; a fresh start empties the rest.
        InternalGainState gains;
        // Put back in place by a fresh start but for the comparison table and the kept curves, which
        // stay for the windows.
        DayTypeTableState dayTables;
        // The flow calculation's class results: a fresh start empties the supply temperatures it stores
        // only over the classes it was handed since they were last emptied (supplyTempsWritten), the rest
        // whole.
        FlowClassResultState classResults;
        ClassSpan supplyTempsWritten;
    };
    std::unique_ptr<ReusedTables> reused_;

public:
    std::int16_t USERDAY_I = 1; // the day type being calculated: 1 weekday, 2 holiday

    RunDriverState driver;
    RunArrayState runArrays;
    DiagramLevelState diagramLevels;
    DayTypeTableState &dayTables = reused_->dayTables;
    EnvelopeSums envelope;
    // The climate step's tables; after a fresh start they hold the runs' before until the first climate
    // step rewrites them (climateStale).
    ClimateStepState &climate = reused_->climate;
    bool climateStale = false;
    // The climate tables hold the kept result of the climate step (climateKept) but for what active
    // cooling sets: what rewrites them otherwise clears it.
    bool climateHoldsKept = false;
    // The operating factors; after a fresh start they hold the runs' before until the first pass worked
    // its month factors out (monthFactorsStale).
    MonthFactorState &monthFactors = reused_->monthFactors;
    MonthFactorsByClassKept &monthFactorsKept = reused_->monthFactorsKept;
    bool monthFactorsStale = false;
    BaseTempState baseTemps;
    SolarDayShares solarDayShares;
    // The solar gains of the classes; after a fresh start they hold the runs' before until the solar step
    // rewrites them (solarStale), and what reads them first empties them when it did not.
    SolarGainState &solar = reused_->solar;
    bool solarStale = false;
    // The users' gains; after a fresh start the run's loads hold the runs' before until the start of the
    // run rewrites them (gainLoadsStale).
    InternalGainState &gains = reused_->gains;
    bool gainLoadsStale = false;
    // The hot-water gains by class; after a fresh start they hold the runs' before until the hot-water
    // step rewrites them (hotWaterGainStale), and what reads them first empties them when it did not.
    HotWaterGainState &hotWaterGain = reused_->hotWaterGain;
    bool hotWaterGainStale = false;
    ClassLossFactorState lossFactor;
    RoomTempState roomTemps;
    PatternPhaseState &patternPhases = reused_->patternPhases;
    AirFlowState airFlow;
    AirFlowCalcState airFlowCalc;
    SupplyAirTempState supplyAir;
    CavSystemState cav;
    AirSystemRunValues airSystem;
    DayPartFanState fans;
    CoilTables coils;
    // The heat balance of the classes; after a fresh start its parts hold the runs' before until the first
    // flow set-up empties them (heatBalanceStale), and what reads them first empties them when it did not.
    HeatBalanceState &heatBalance = reused_->heatBalance;
    bool heatBalanceStale = false;
    // Outside these classes rows 1..20 of the balance parts are 0: what writes them widens it.
    ClassSpan &heatBalanceWritten = reused_->heatBalanceWritten;
    MonthTempState monthTemps;
    SupplyEnergyState supplyEnergy;
    FlowClassTables tables;
    StandardRunState wiring;
    ActiveCoolingState activeCooling;
    FlowClassResultState &classResults = reused_->classResults;
    // Outside these classes the stored supply temperatures of the class results are 0: the flow
    // calculation's step widens it to the classes it hands the calculation.
    ClassSpan &supplyTempsWritten = reused_->supplyTempsWritten;
    FlowCalcState flow;
    // What the flow calculation leaves per class for the air-handling editor's temperature view.
    SystemTempsTables &systemTemps = reused_->systemTemps;
    ClassSpan &systemTempsWritten = reused_->systemTempsWritten;

    // The per-class tables that every pass resets; each member points into this state.
    ClassTableTargets classTables;

    // The messages of the run in progress.
    DiagnosticSink diagnostics;

    // The climate step's last fit of the month shares, made by the first run that needs it. A fresh
    // start keeps it: it holds only what the fit gives for exactly what it was given.
    std::unique_ptr<MonthShareFit> monthShareFit;
    // Likewise the climate step's last result on a new state.
    std::unique_ptr<ClimateStepKept> climateKept;
    // Likewise the solar gains of the classes, with everything they were worked out from.
    std::unique_ptr<SolarGainsKept> solarGainsKept;

    EngineState() : EngineState(std::make_unique<ReusedTables>()) {}
    // The targets point into this object: a copy would reset another state's tables.
    EngineState(const EngineState &) = delete;
    EngineState &operator=(const EngineState &) = delete;

private:
    explicit EngineState(std::unique_ptr<ReusedTables> reused) : reused_(std::move(reused)) {
        wireClassTables();
    }
    EngineState(std::unique_ptr<ReusedTables> reused, StandardRunState::KeptViews views)
        : reused_(std::move(reused)), wiring(std::move(views)) {
        wireClassTables();
    }
    friend void startAfresh(EngineState &state);

    void wireClassTables() {
        ClassTableTargets &t = classTables;
        t.ReturnTemp_Room = &roomTemps.ReturnTemp_Room;
        t.InAirTemp_Room = &tables.InAirTemp_Room;
        t.IndoorTempFreq = &roomTemps.IndoorTempFreq;
        t.Lv_BalansTemp = &roomTemps.Lv_BalansTemp;
        t.SolarTempRise = &roomTemps.SolarTempRise;
        t.BalanceTempAlt = &tables.BalanceTempAlt;
        t.AirFlowByClass = &tables.AirFlowByClass;
        t.InAirTemp_2 = &tables.InAirTemp_2;
        t.AirStepTemp = &tables.AirStepTemp;
        t.BalanceTempLast = &tables.BalanceTempLast;
        t.ClassDayPartFlow = &tables.ClassDayPartFlow;
        t.ClassDayPartHours = &tables.ClassDayPartHours;
        t.SupplyAirModeTemp = &tables.SupplyAirModeTemp;
        t.FlowRatioByClass = &tables.FlowRatioByClass;
        t.LossFactorByClass = &lossFactor.LossFactorByClass;
        t.AirFlowCaseByClass = &tables.AirFlowCaseByClass;
        t.NightCoolLowestTemp = &tables.NightCoolLowestTemp;
    }
};

// The hot-water gains as a new state holds them when no hot-water step rewrote them since a fresh start.
HotWaterGainState &settledHotWaterGain(EngineState &state);
// The solar gains likewise, when no solar step rewrote them since a fresh start.
SolarGainState &settledSolarGains(EngineState &state);
// The heat balance likewise, when no flow set-up emptied its parts since a fresh start.
HeatBalanceState &settledHeatBalance(EngineState &state);
// Empties the parts a flow set-up does not (row 0 of each day part) when none did since a fresh start;
// the set-up empties the other rows itself.
void settleHeatBalanceForSetUp(EngineState &state);
// Empties the run's loads and the schedule averages stored with them when no run start rewrote them since a
// fresh start.
void settleGainLoads(EngineState &state);
// Empties the operating factors when no pass worked them out since a fresh start.
void settleMonthFactors(EngineState &state);
// Puts the climate step's tables back to a new state's when no climate step rewrote them since a fresh
// start.
void settleClimate(EngineState &state);

// Puts the state back to what a new one holds, in place, so that a run started afresh depends on its
// inputs alone and not on what an earlier run of another project left in the tables. The caller's setting
// for the runs (the heat-supply diagram switch), the running mark and what the windows show of earlier
// runs (the comparison table, the kept curves) stay, and so do the last fit of the month shares and the last
// solar gains. The result store's views keep what the result steps rewrite whole before they read it; the
// run that follows makes them new if it ends before refreshing them. Likewise the hot-water gains, which
// the run's hot-water step rewrites whole, and the solar gains are emptied only when something reads them
// before their step (settledHotWaterGain, settledSolarGains) or the run ends without it.
void startAfresh(EngineState &state);

} // namespace qel
