#pragma once
// The items of the building's energy balance added up from a result set: gains added, losses subtracted,
// so that the gain sum plus the loss sum is the imbalance (0 when the balance closes). p is the energy
// index (0 whole day, 1 day part, 2 night part; any other reads 0 everywhere). Sums are Singles, added
// item by item in the listed order. Reading creates a missing component or month set empty.
#include "results/result_store.h"

namespace qel {

// Resultat: HeatBatt + HeatRad + SolarPart + PersonPart + FanPart + AuxPart + LightPart.
float SumBalanceGains(ResultStore &store, int p);
// Resultat: - CoolMachWater - CoolMachWaterFree - CoolBatt - T(1, 6, 11, 16, 24, 1) - Vent(1) - OfriVent(1).
float SumBalanceLosses(ResultStore &store, int p);
// The month set of day type USERDAY_I: the same seven gains.
float SumBalanceGainsMonth(ResultStore &store, int USERDAY_I, int p, int month);
// The month set: cooling subtracted, then for each transmission total, Vent and OfriVent part 1
// subtracted and part 2 added.
float SumBalanceLossesMonth(ResultStore &store, int USERDAY_I, int p, int month);
// The transmission and ventilation steps of the month losses alone.
float SumBalanceTransVentMonth(ResultStore &store, int USERDAY_I, int p, int month);

} // namespace qel
