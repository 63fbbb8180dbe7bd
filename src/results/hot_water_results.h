#pragma once
// Hot water in the results: the monthly hot-water component of a run, and the hot-water contribution of
// one outdoor-temperature class that the flow calculation books.
#include "results/result_store.h"

namespace qel {

// Fills HotWater of the current day type's month sets: the year's power and energy split into day and
// night in month 0, and each month's share of the energy in months 1 to 12.
void SetHotWaterMonthResults(ResultContext &ctx);

// The hot-water value of day part p (1 day, 2 night) in class t; r is the hourly value of the default
// calculation. Without the hot-water model: hours of the day part x r, weighted by the class's operating
// share of hot water when monthly periods are in use. With the model: its class-table value of the
// current day type, weighted the same way when periods are in use.
float AddHotWaterForClass(const ResultContext &ctx, int p, int t, double r);

} // namespace qel
