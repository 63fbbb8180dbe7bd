#include "engine/engine_state.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace qel {

HotWaterGainState &settledHotWaterGain(EngineState &state) {
    if (state.hotWaterGainStale) {
        state.hotWaterGain.HotWaterPowerByClass.fill(0.0f);
        state.hotWaterGain.HotWaterGainByClass.fill(0.0f);
        state.hotWaterGainStale = false;
        state.wiring.hotWaterViewStale = true;
    }
    return state.hotWaterGain;
}

SolarGainState &settledSolarGains(EngineState &state) {
    if (state.solarStale) {
        if (state.solarGainsKept)
            KeepSolarRecords(state.solar, *state.solarGainsKept);
        state.solar.BuildingAngle = 0;
        state.solar.SolarByDirection.fill({});
        state.solar.SolarLoad.fill({});
        state.solar.ClassSolarLoad.fill({});
        state.solar.directionsOf = nullptr;
        state.solarStale = false;
    }
    return state.solar;
}

HeatBalanceState &settledHeatBalance(EngineState &state) {
    if (state.heatBalanceStale) {
        state.heatBalance.TempClassPartEnergy.fill(0.0f);
        state.heatBalanceWritten = {};
        state.heatBalanceStale = false;
    }
    return state.heatBalance;
}

void settleHeatBalanceForSetUp(EngineState &state) {
    if (state.heatBalanceStale) {
        for (int k = 0; k <= 2; ++k) {
            float *const row = &state.heatBalance.TempClassPartEnergy(k, 0, -100);
            std::fill(row, row + 202, 0.0f);
        }
        state.heatBalanceStale = false;
    }
}

void settleGainLoads(EngineState &state) {
    if (state.gainLoadsStale) {
        state.gains.loads = UserLoadTables{};
        state.gains.RunScheduleAverage.fill(0.0f);
        state.gains.RunScheduleAverageStored.fill(0);
        state.gains.loadRoomsHeld = -1;
        state.gainLoadsStale = false;
    }
}

void settleMonthFactors(EngineState &state) {
    if (state.monthFactorsStale) {
        state.monthFactors = MonthFactorState{};
        state.monthFactorsKept.kept = false;
        state.monthFactorsStale = false;
    }
}

void settleClimate(EngineState &state) {
    if (state.climateStale) {
        if (state.climateHoldsKept && state.climateKept)
            KeepClimateResult(state.climate, *state.climateKept);
        std::destroy_at(&state.climate);
        std::construct_at(&state.climate);
        state.climateStale = false;
        state.wiring.climateViewStale = true;
        state.climateHoldsKept = false;
    }
}

void startAfresh(EngineState &state) {
    const std::int16_t diagram = state.wiring.ShowDuduZuzoTemp;
    const bool running = state.driver.running.load();
    // The units' class cells are cleared where the runs before wrote, not made anew.
    auto unitCells = state.flow.frame.UnitClassEnergy.recycled();
    auto weekdayUnitCells = state.flow.frame.UnitClassEnergyWeekday.recycled();
    auto fit = std::move(state.monthShareFit);
    auto climate = std::move(state.climateKept);
    const bool climateHeld = state.climateHoldsKept;
    auto solar = std::move(state.solarGainsKept);
    // The flow calculation's bookings: its set-up forgets them before it books.
    auto bookings = std::move(state.flow.bookings);
    if (bookings)
        bookings->clear();
    // Cells a new state would only allocate again: the units' bookings of a day type are written for the
    // units the supply wrote and cleared for the others an earlier copy wrote, before they are read; the
    // day-type copy clears what it does not write. Both keep how many units may hold anything.
    auto booked = std::move(state.wiring.UnitBookedEnergy);
    const int bookedUnits = state.wiring.UnitBookedUnits;
    const ClassSpan bookedClasses = state.wiring.UnitBookedClasses;
    // Emptied where the runs before wrote: everywhere else they hold what a new state holds.
    // What the last run was given, kept only to be compared with: no run refines on it.
    RunInputKey lastInputs = std::move(state.driver.LastRunInputs);
    lastInputs.clear();
    // The result store's views: the result steps refresh them before they read them.
    StandardRunState::KeptViews views = state.wiring.releaseViews();
    auto reused = std::move(state.reused_);
    // What the windows show of the runs before, beside the new one, stays where it is: the comparison
    // table and the kept curves. The calculation does not read them.
    StartDayTablesAfresh(reused->dayTables);
    reused->patternPhases.clearWritten();
    if (const ClassSpan span = reused->systemTempsWritten; !span.empty()) {
        SystemTempsTables &t = reused->systemTemps;
        // Each table holds its classes one after another, a class's cells together.
        const auto clearClasses = [&](auto &table) {
            const std::size_t perClass = table.size() / SystemTempsTables::kClasses;
            std::fill(table.begin() + static_cast<std::ptrdiff_t>(perClass * (span.first + 100)),
                      table.begin() + static_cast<std::ptrdiff_t>(perClass * (span.last + 101)), 0.0f);
        };
        // The outdoor, supply and room temperatures are filled only in the copy the program shows after a
        // run (CompleteSystemTemps): here they stay 0.
        for (auto *table :
             {&t.HxSupplyInTempByClass, &t.HxSupplyOutTempByClass, &t.SupplyAfterCoilTempByClass,
              &t.HxExhaustInTempByClass, &t.HxExhaustOutTempByClass, &t.ExhaustOutTempByClass})
            clearClasses(*table);
        clearClasses(t.HxHeatingByClass);
        clearClasses(t.HeatingAfterHxByClass);
        clearClasses(t.HxCoolingByClass);
        clearClasses(t.CoolingAfterHxByClass);
        clearClasses(t.FanHeatRiseByClass);
        reused->systemTempsWritten = {};
    }
    reused->heatBalance.envelope = EnvelopePowers{};
    {
        FlowClassResultState &r = reused->classResults;
        r.TempClassHeat1 = {};
        r.TempClassHeat2 = {};
        r.TempClassHeat3 = {};
        r.SolarCellsPresent = 0;
        if (const ClassSpan span = reused->supplyTempsWritten; !span.empty())
            for (int u = 1; u <= 2; ++u)
                for (int k = 0; k <= 6; ++k)
                    for (int d = 1; d <= 2; ++d)
                        std::fill(&r.SupplyTempStore(u, k, d, span.first),
                                  &r.SupplyTempStore(u, k, d, span.last) + 1, 0.0f);
        reused->supplyTempsWritten = {};
    }
    // Everything of the gains but the run's loads and the schedule averages stored with them, as a new
    // state holds it.
    {
        InternalGainState &g = reused->gains;
        g.GainRetainShare = 1;
        g.GainShiftShare = 0;
        g.SolarLoadByTempClass.fill({});
        g.InternalGainPower.fill(0.0f);
    }
    std::destroy_at(&state);
    ::new (static_cast<void *>(&state)) EngineState(std::move(reused), std::move(views));
    state.monthShareFit = std::move(fit);
    state.climateKept = std::move(climate);
    state.climateHoldsKept = climateHeld && state.climateKept != nullptr;
    state.solarGainsKept = std::move(solar);
    state.flow.bookings = std::move(bookings);
    state.wiring.UnitBookedEnergy = std::move(booked);
    state.wiring.UnitBookedUnits = bookedUnits;
    state.wiring.UnitBookedClasses = bookedClasses;
    state.flow.frame.UnitClassEnergy.adopt(std::move(unitCells));
    state.flow.frame.UnitClassEnergyWeekday.adopt(std::move(weekdayUnitCells));
    state.wiring.ShowDuduZuzoTemp = diagram;
    state.driver.running.store(running);
    state.driver.LastRunInputs = std::move(lastInputs);
    state.hotWaterGainStale = true;
    state.solarStale = true;
    state.monthFactorsStale = true;
    state.climateStale = true;
    state.heatBalanceStale = true;
    state.gainLoadsStale = true;
}

} // namespace qel
