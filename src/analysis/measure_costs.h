#pragma once
// The costs and areas of a measure: the investment in kronor and the running-cost change in kronor per
// year from the unit the user chose, the unit texts, and the treated area of solar measures.
#include "analysis/total_analys_class.h"

#include <array>
#include <string>

namespace qel {

// The building's areas as the costs read them, m², and the last result's energies per m² of floor area
// and year.
struct MeasureAreas {
    float Totalyta = 0;            // Qe_Totalyta
    std::array<float, 4> wall{};   // Qe_Wall(d, 0), windows included
    std::array<float, 4> window{}; // Qe_Window(d, 0)
    float roof = 0;                // Qe_Roof(0)
    float slab = 0;                // Qe_Base(0)
    float lastHotWater = 0;        // Ene(1) + Ene(2) of the last result's hot water, Wh/m² as stored
    float lastElectricity = 0;     // Ene(1) + Ene(2) of the last result's total electricity, kWh/m²
    // The roof still free for solar units (the analysis's SolarArea, 999999 no limit): a solar measure
    // covers and costs no more than this.
    float freeRoof = 999999;
};

// Yearly yield of one m² of solar cells, kWh: the cell area of a share of the electricity need.
inline constexpr float kSolarCellYield = 100.0f;

// Investment units 0..10 and running-cost units 0..25; any other index gives the factor -1 and the text
// "Ej tillgänlig index (i)".
std::string KostnadsLabelI(int unit);
std::string DriftKostnadsLabelI(int unit);

// The treated area of the measure's type (T).
float TreatedArea(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a);
// The solar area of the measure from its data (collectors and cells), limited to the free roof, 0 for
// other types. Sets text to "Fel undertyp" for a solar subtype without a rule.
float SolarMeasureArea(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a, std::string *error = nullptr);
// Collector area that covers D1 % of the last result's hot water.
float CalcedSolarAreaFromHotWater(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a);
// ÅtgärdadArea := SolarMeasureArea.
void SetÅtgärdadArea(TotalAnalysÅtgärdClass &m, const MeasureAreas &a);

float NormKostnadsFaktorI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a);
float NormKostnadI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a);
float TotalKostnad(TotalAnalysÅtgärdClass &m, const MeasureAreas &a); // kr
float NormDriftKostnadsFaktorI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a);
float NormDriftKostnadI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a);
float NormDriftKostnad(TotalAnalysÅtgärdClass &m, const MeasureAreas &a); // kr per year
// The area of investment unit and of running-cost unit; 0 outside the lists.
float NormAreaI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a);
float NormDriftAreaI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a);

// An area chosen by the investment unit (index 0) or none (any other index); units 8 and 9 have no area
// yet and set message.
float CalcArea(TotalAnalysÅtgärdClass &m, int index, const MeasureAreas &a, std::string *message = nullptr);

} // namespace qel
