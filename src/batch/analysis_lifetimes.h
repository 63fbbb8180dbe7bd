#pragma once
// The lifetime classes of a measures analysis as its lifetimes panel edits them: places 1..count of years
// and colours (&HBBGGRR).
#include <array>
#include <cstdint>

namespace qel {

class TotalAnalysClass;

inline constexpr int kPanelLifetimes = 25;

struct LifetimeClasses {
    int count = 1;
    std::array<float, 26> years{};
    std::array<std::int32_t, 26> colours{};
};

// Removes every later class with exactly the years of an earlier one; the first keeps its colour.
// Returns for each old class number 1..count the number it has now (index 0 unused).
std::array<int, 26> RemoveDuplicateLifetimes(LifetimeClasses &c);

// The panel's Ok: duplicates removed, the classes and the two diagram switches stored, and the measures'
// Brukstid renumbered to the classes that are left. Places above the count keep what they held.
void StoreLifetimes(TotalAnalysClass &a, LifetimeClasses c, bool useColours, bool drawLines);

} // namespace qel
