#pragma once
// Applying one measure of an analysis to a working copy of a project: the measure's rule rewrites the
// envelope, air handling, heat supply, loads, indoor temperatures, hot water, shading or leakage of that
// copy in memory. Applying never asks anything and never changes the measure or the analysis, so copies
// may be treated on several threads; what the analysis keeps of it is stored afterwards on the main
// thread with StoreApplyResult. One exception: the reader of a ventilation-system file (type 6, subtype
// 1) consults the settings object, so such a measure is applied on the main thread.
#include "analysis/measure_costs.h"
#include "analysis/total_analys_class.h"
#include "project/project_document.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

namespace heat {
class PrimEnergyData;
}
class ResultatClass;
class DesignBuildingHost;

// What a measure reads besides the measure and the project.
struct MeasureApplyInputs {
    // The last calculated result (LastResult): hot water in Wh/m², electricity in kWh/m², a year.
    float lastHotWater = 0;
    float lastElectricity = 0;
    // The analysis's electricity need in force (ElBehov); 0 takes it from lastElectricity.
    float ElBehov = 0;
    // The roof area still free for solar units (SolarArea).
    float SolarArea = 999999;
    // The fuel library for units read from a heat-supply system file; the air side for a system file.
    const heat::PrimEnergyData *library = nullptr;
    DesignBuildingHost *airHost = nullptr;
};

// The outcome of one measure. ApplyOk 0: nothing of the project was changed and ApplyErrorText says why.
struct MeasureApplyResult {
    std::int16_t ApplyOk = 1;
    std::string ApplyErrorText;
    bool solar = false;      // a collector or cell measure: the areas below hold
    float solarAreaUsed = 0; // SolarAreaPerCase(1, n) and the measure's ÅtgärdadArea
    float solarAreaLeft = 0; // SolarAreaPerCase(2, n)
    float ElBehov = 0;       // the electricity need after the measure
};

// Applies measure n (0..255) of analysis to project. A measure type or subtype without a rule, a number
// text that does not read, a missing file or a value that would divide by 0 gives ApplyOk 0 with a text
// and leaves project as it was.
MeasureApplyResult ApplyMeasure(const TotalAnalysClass &analysis, int n, ProjectParts project,
                                const MeasureApplyInputs &in);

// Writes ApplyOk(n), ApplyErrorText(n), and for solar measures SolarAreaPerCase(1..2, n), the
// measure's ÅtgärdadArea and ElBehov, into the analysis.
void StoreApplyResult(TotalAnalysClass &analysis, int n, const MeasureApplyResult &r);

// ApplyMeasure with the analysis's own ElBehov and SolarArea, then StoreApplyResult (main thread only).
MeasureApplyResult SetTotalAnalysFaktorer(TotalAnalysClass &analysis, int n, ProjectParts project,
                                          MeasureApplyInputs in);

// Before a run, on the main thread: the texts a measure's rule would read as 0 are stored as "0"
// (window and door values). Returns "" or the reason the measure cannot be applied as it stands.
std::string PrepareMeasureForRun(TotalAnalysClass &analysis, int n);

// The strict reading of a measure text: a whole number with either decimal sign ("0,13" is 0.13);
// nothing for an empty text or one with anything left over.
std::optional<double> StrictMeasureNumber(const std::string &text);

// What the solar measures are sized on: Ene(1) + Ene(2) of the last result's hot water as the result
// store keeps it (Wh/m²), and of its total electricity in kWh/m², a year.
struct LastResult {
    float hotWater = 0;
    float electricity = 0;
};
LastResult LastResultOf(ResultatClass &result);

// The measure's fields that the project supplies: the building's areas for costs, and the last result
// (none for a building that has not been calculated).
MeasureAreas AreasOf(const Project &p, const LastResult &last);

} // namespace qel
