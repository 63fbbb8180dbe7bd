#pragma once
// Keeping the day and night parts of a quantity consistent with its whole day, and the delivered-energy
// sums of a run (electricity, heat and cooling per month and for the year).
#include "results/result_store.h"

namespace qel {

// Powers, maxima and energies of both day parts; index 0 the larger power and the summed energy.
// Costs are not touched.
void SetComponentParts(FysikalClass &q, double P1, double P2, double E1, double E2);
// Index 0 of power, maximum power and energy rebuilt from the two day parts.
void CombineComponentParts(FysikalClass &q);
// Fills the year entry (month 0) of the current day type's month sets from Resultat and sums ElTotal,
// TotalHeat and CoolTotal per month and for the year (energies only).
void SumDeliveredEnergy(ResultContext &ctx);

} // namespace qel
