#pragma once
// Closing the heat balance of a run: the year result, each month and each outdoor-temperature class.
// The passive loss items (transmission totals, ventilation, air leakage; part 1, the heat lost) absorb
// the imbalance.
#include "results/result_store.h"

#include <array>
#include <cstdint>

namespace qel {

// The seventeen balance items: 1 HeatRad, 2 HeatBatt, 3 SolarPart, 4 PersonPart, 5 FanPart, 6 AuxPart,
// 7 LightPart, 8 CoolBatt, 9 CoolMachWater, 10 CoolMachWaterFree, 11 to 15 Transmission part 1 of units
// 6, 11, 16, 24, 1, 16 Vent(1), 17 OfriVent(1). Any other n is item 15.
UnitKey BalanceItemKey(int n);
// Item n of Resultat, as Unit holds it (error 91 when that reference is empty).
FysikalClass &BalancePartUnit(ResultStore &store, int n);
// -1 for the loss items 8 to 17, +1 for every other n.
int BalanceItemSign(int n);

void BalanceYear(ResultContext &ctx);
void BalanceMonths(ResultContext &ctx);
void BalancePartsByClass(ResultContext &ctx);

// The rows of the balance parts BalancePartsByClass changed, per day part (bit n for item n).
struct BalancedClassParts {
    std::array<std::uint32_t, 3> scaled{}; // scaled over the classes held
    std::array<std::uint32_t, 3> whole{};  // scaled over every class: a negative scale turns each 0 into -0
    std::array<std::uint32_t, 3> extra{};  // class 101 set
};
// The same for parts whose rows 1..20 hold 0 (every bit) outside the classes first..last (none when
// first > last): those classes are left out of the sums and the scaling, which they would not change.
BalancedClassParts BalancePartsByClass(ResultContext &ctx, int first, int last);

} // namespace qel
