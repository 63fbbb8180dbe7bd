#pragma once
// What the measure editor shows beside a measure's inputs: the effect of its values on this building
// (old and new U-value or leakage, the solar area, the doors' U-values), what its costs amount to in
// kronor, and the entries of its fixed-place and prerequisite lists. Nothing here changes the building.
#include "analysis/measure_costs.h"
#include "analysis/total_analys_class.h"
#include "common/number_locale.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// The building's values the effect texts compare with.
struct MeasurePreviewInputs {
    float wallU = 0;              // Qe_Wall(0, 2)
    float windowU = 0;            // Qe_Window(0, 2)
    float roofU = 0;              // Qe_Roof(2)
    float slabU = 0;              // Qe_Base(2)
    float leaking = 0;            // Qe_Leaking
    float leaking2 = 0;           // Qe_Leaking2
    std::array<float, 4> doorU{}; // Qe_PortUVal(0..3)
    MeasureAreas areas;
};

// The effect text of a facade, window, roof, slab, sealing or solar measure, "" where the subtype has
// none; nothing where the text stays as it was (types without an effect text, sealing and solar
// subtypes without one).
std::optional<std::string> MeasureEffectText(TotalAnalysÅtgärdClass &m, const MeasurePreviewInputs &in,
                                             const NumberFormat &format);

// The doors' new U-value of facade directions 0..3, "Uvärde=1.60", for the measure's shares.
std::array<std::string, 4> DoorEffectTexts(const TotalAnalysÅtgärdClass &m, const MeasurePreviewInputs &in,
                                           const NumberFormat &format);

// "= 200.0 kkr (1000m²)" for an investment of a per-quantity kind (3 and above), "" otherwise.
std::string InvestmentPreview(TotalAnalysÅtgärdClass &m, const MeasureAreas &a, const NumberFormat &format);
// "= 60.0 kkr/år (1000m²)" for a running cost of kind 5 and above, "" otherwise.
std::string RunningCostPreview(TotalAnalysÅtgärdClass &m, const MeasureAreas &a, const NumberFormat &format);
// What a group's set-up cost value of kind k amounts to, or the kind's unit for kinds 0 to 2.
std::string GroupCostPreview(TotalAnalysÅtgärdClass &m, int kind, double value, const MeasureAreas &a,
                             const NumberFormat &format);

// The fixed places of a list of n measures: none, first, last, then places 2..n-1 from the start and
// from the end.
std::vector<std::string> FixedPlaceTexts(int n);
// "Kan alltid utföras", then one entry per measure 1..AntalÅtgärder naming it.
std::vector<std::string> PrerequisiteTexts(const TotalAnalysClass &a);

} // namespace qel
