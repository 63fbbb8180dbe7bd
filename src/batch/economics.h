#pragma once
// The economic figures of the measures analysis: the internal rate of return of one measure and of the
// first positions taken together, the display order of the chosen measures and the annuity factor.
#include <cstdint>
#include <vector>

namespace qel {

// Internal rate of return in per cent from the profitability x (yearly saving per krona invested) and the
// lifetime L in years; 0 for x <= 0.005, 100 for x exactly 1.
float GetRent(float profitability, float lifetime);

// The figures of one case that the accumulated rate reads.
struct RateCase {
    float kostnad = 0;   // investment, kr
    float Besparing = 0; // yearly saving, kr
    float Brukstid = 0;  // lifetime, years
};
// Internal rate of return in per cent of the cases taken together (cases 0..n as given).
float KalcylRäntaAccA(const std::vector<RateCase> &cases);

// The display order of the chosen measures 1..m: as listed when order is 0, else by falling
// profitability (ties in rising number). profitability[j] for j = 1..m; entry 0 is not read. The result
// holds the positions 1..m at entries 1..m.
std::vector<std::int16_t> Sortera(std::int16_t order, const std::vector<float> &profitability);

// Present value of 1 a year for years years at rate per cent.
float AnnuityFactor(float ratePercent, float years);

} // namespace qel
