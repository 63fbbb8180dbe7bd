#pragma once
// What a facade type makes of an area of the drawing: the areas of its parts (shares, fixed areas,
// counts of items and the rest), the area-weighted U-value, heaviness and leakage, the glazing averages,
// and its additions to the roof and base sums. Constructions and leakage descriptions come from the
// drawing; a construction slot the drawing has not filled reads as a default construction.
#include "construction/qel_arch_file.h"

#include <array>
#include <vector>

namespace qel::drawing {

// The construction behind a reference, 1..999; another number raises a subscript-range error.
const ConstructData &ConstructionOf(const QELArchFile &d, int ref);

// Heaviness factor of a heaviness class: 0 light 0.05, 1 medium 0.02, 2 heavy 0.0075 (others medium).
float HeavinessFactor(int heavinessClass);

// Part areas 1..parts (slot 0 unused) for the drawn area: the form factor scales the area first; parts of
// measure type 0 each take the whole rest, which is negative when the other parts exceed the area.
std::vector<float> PartAreas(const QELArchFile &d, const FasadeData &t, float drawnArea);

// Area-weighted averages over the drawn area (divided by the drawn area itself, so a form factor above 1
// raises them). An area not above 0 gives construction 1's U-value, or 0.02 for the heaviness.
float AverageUValue(const QELArchFile &d, const FasadeData &t, float drawnArea);
float AverageUValueOpaque(const QELArchFile &d, const FasadeData &t, float drawnArea);
float AverageUValueGlazed(const QELArchFile &d, const FasadeData &t, float drawnArea);
float AverageHeaviness(const QELArchFile &d, const FasadeData &t, float drawnArea);
// Leakage (kind 0 or 1) weighted over the wall parts; a construction without leakage description
// counts 0.1. Without wall parts 0; an area not above 0 gives leakage description 1.
float AverageLeakage(const QELArchFile &d, const FasadeData &t, float drawnArea, int kind);

// The glazed parts of a facade type over an area.
struct Glazing {
    float glassArea = 0; // glass share × part area (× solar factor when solar-weighted)
    float solarFactor = 0.671f, glassPart = 1, shades = 0, curtains = 0, uValue = 1, area = 0;
    std::array<float, 6> shadingProps{1, 1, 0, 1, 10, 25};
};
Glazing SumGlazing(const QELArchFile &d, const FasadeData &t, float drawnArea, bool solarWeighted);

// Add the type's figures for the area into the base or roof sums; nothing for an area not above 0.
void AddBaseData(const QELArchFile &d, const FasadeData &t, GraphResultClass &sums, float area);
void AddRoofData(const QELArchFile &d, const FasadeData &t, GraphResultClass &sums, float area);

} // namespace qel::drawing
