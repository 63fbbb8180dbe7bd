#pragma once
// Loss energies of weekday and holiday weighted into a week, and the transmission totals spread over
// their facade-direction units.
//
// Transmission units: 0 all (21 + 24 + 1); 1 slab on ground; 2-5 walls by direction, 6 their total;
// 7-10 windows, 11 total; 12-15 doors, 16 total; 17-20 all facade parts of one direction
// (17 = 2 + 7 + 12, ... 20 = 5 + 10 + 15), 21 all facades; 22, 23 the roof units, 24 the roof.
#include "results/result_store.h"

#include <string_view>

namespace qel {

// The weekday's losses (Transmission part 1 units 1 to 24, Vent(1), OfriVent(1) of Resultat and the
// month sets, and the per-class balance table) kept, weighted by the weekdays per week.
void StoreLossEnergies(ResultContext &ctx);
// The holiday's losses replaced by the week mean: (holidays x holiday + stored weekday) / 7.
void AverageLossEnergies(ResultContext &ctx);

// Each direction group of Resultat's lost transmission scaled to its corrected total.
void DistributeTransmissionYear(ResultContext &ctx);
// The direction units of R scaled or split to their totals, and the direction sums and the grand total
// rebuilt, for both parts and all three day parts.
void DistributeTransmissionByFacade(ResultatClass &R, const ResultProjectInputs &project);

void ScaleTransmissionParts(ResultatClass &R, float factor, int k, int p, int u1, int u2, int u3, int u4);
// Each of the four units gets a quarter of total; for mode "Facade" 0 when the envelope has no net wall
// UA in any of the four facade directions.
void SplitTransmissionTotal(ResultatClass &R, float total, int k, int p, std::string_view mode, int u1,
                            int u2, int u3, int u4, const ResultProjectInputs &project);

} // namespace qel
