#pragma once
// The month spread's inner step: a class's values times a month share added to the month's sums, and
// its powers into the month's maxima. Two paths give the same bits: a portable one (two lanes) and,
// where the processor has AVX2, a four-lane one; each element gets the same multiply and add, in the
// same order, and the maxima the same comparison.
#include <cstdint>

namespace qel {

struct SpreadKernels {
    // energySum[i] += energy[i] * s; maxPower[i] = power[i] > maxPower[i] ? power[i] : maxPower[i];
    // for i below n (any n from 0 on).
    void (*one)(const double *energy, const float *power, double s, double *energySum, float *maxPower,
                int n);
    // The same for two months at once, share sa into energyA and maxA, sb into energyB and maxB.
    void (*two)(const double *energy, const float *power, double sa, double sb, double *energyA,
                double *energyB, float *maxA, float *maxB, int n);
    // one() for each of count months, share[k] into energySum[k] and maxPower[k], several months in one
    // pass over the values (count from 0 on).
    void (*months)(const double *energy, const float *power, const double *share, double *const *energySum,
                   float *const *maxPower, int count, int n);
    // A class's values from its cells, for i below n, as bit i of the marks says which cells hold a
    // booking: energy[i] = cells[i] in double where added, else 0; p = added[i] where added, else -inf;
    // power[i] = maxima[i] > p ? maxima[i] : p where maxed (never where maxMarks is null), else p. The cells
    // without their mark are never read for what they hold.
    void (*take)(const float *cells, const float *added, const float *maxima, const std::uint64_t *addMarks,
                 const std::uint64_t *maxMarks, double *energy, float *power, int n);
};

SpreadKernels portableSpreadKernels();
// Only to be called where wideSpreadAvailable() holds.
SpreadKernels wideSpreadKernels();
bool wideSpreadAvailable();
// The widest path this processor runs.
SpreadKernels spreadKernels();

} // namespace qel
