#pragma once
// What the run does with its results after each day type and after the last one: the weekday's and the
// holiday's losses and results weighted into the week (5/7 and 2/7), the day type's copies of the class
// powers, the monthly supply energy of the day type, then the day types combined, the delivered energy
// summed, the supply-energy balance of the year, the energy balances and the transmission spread over the
// facades.
//
// Each entry takes the run's context and the result store's view of the run (results: the store and the
// inputs its steps read, as the run holds them; nullptr when the run keeps no results, and then only the
// engine's own tables are written). Failures are the platform's run-time errors, for the driver to catch;
// a month whose supply energy fails gives a warning and the next month is calculated.
#include "engine/day_type_tables.h"
#include "engine/supply_energy.h"

namespace qel {

struct RunContext;
struct ResultContext;
class ResultStore;

// The flow calculation's tables that a day type's results read; nullptr where the run has none.
struct DayTypeFlowTables {
    const UnitBookedEnergyTable *UnitBookedEnergy = nullptr;
    int UnitBookedUnits = 25; // the units of UnitBookedEnergy that may hold cells other than 0
    ComplianceFlowTable *BbrResult = nullptr;
};

// After the passes of the day type ctx.USERDAY_I (the indoor-temperature averages, the chillers' shares
// and the average flows come first; the part-of-year scaling after).
void DayTypeResults(RunContext &ctx, ResultContext *results, const DayTypeFlowTables &flow);

// After the last day type: the week result replaces the run's result when the day types are split, its
// energies are totalled, and the delivered energy is summed for day type 1.
void EndOfRunSums(RunContext &ctx, ResultContext *results);

// The supply-energy balance of the year, the energy balances of the year, the months and the classes,
// and the transmission spread over its parts and facades (the run's result and day type 1's months).
void BalanceSteps(RunContext &ctx, ResultContext *results);

// Part-of-year runs, after each pass: the year set of the day type becomes the sum of its twelve months.
void SumMonthResults(RunContext &ctx, ResultContext *results);

// The monthly supply energy of day type d in months 1..12, weighted for the week when split (the weekday
// by 5/7, the holiday by 2/7) and added into the year set of day type 1, which the weekday clears first.
void MonthlySupplyEnergy(ResultStore &store, std::int16_t d, bool split, const SupplyEnergyInputs &in,
                         SupplyEnergyState &state, DiagnosticSink &sink);

// What the supply steps read, from the run's inputs and state.
SupplyEnergyInputs supplyEnergyInputsOf(const RunContext &ctx);

} // namespace qel
