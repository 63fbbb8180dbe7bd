#pragma once
// A solar collector's unit page: its number and name, area, direction and tilt with a plan view and a
// side view, six collector parameters, the ten results of the collector test and the horizon shading
// that applies to it, as one page form 10335 × 9255 twips.
#include "common/number_locale.h"
#include "printing/heat_generation_page.h"
#include "printing/page_form.h"

#include <array>
#include <string>

namespace qel {

class ShadingFactor;
namespace heat {
class PrimEnergyData;
}

// What the page shows besides the unit.
struct SolarPageInputs {
    std::array<std::string, 10> testTexts;                    // the collector test's results 0..9
    std::array<std::string, 7> parameterLabel, parameterUnit; // 1..6: the library's solar parameter texts
    std::string front, back;                                  // the compass names it faces and turns from
    // The building's horizon and the collectors' own: 1 means one horizontal shading angle.
    int windowMode = 1, collectorMode = 1;
    float windowAngle = 0, collectorAngle = 0;
};
// The horizons' part of the inputs; a horizon without parts has an angle of 0.
void SetSolarHorizons(SolarPageInputs &in, const ShadingFactor &window, const ShadingFactor &collector);
// The inputs from the library's solar parameter texts (efficiency item 5), the collector test's results,
// the compass names of the unit's direction and the two horizons.
SolarPageInputs SolarPageInputsOf(const heat::PrimärEnergiUnits &unit, const heat::PrimEnergyData &library,
                                  const std::array<std::string, 10> &testTexts, const ShadingFactor &window,
                                  const ShadingFactor &collector, const TextOfNumber &text);

PageForm SolarCollectorDesign();
PageForm SolarCollectorForm(const heat::PrimärEnergiUnits &unit, int number, const SolarPageInputs &in,
                            const TextOfNumber &text, const NumberFormat &format = {});
// The two horizon lines of the unit.
std::array<std::string, 2> SolarHorizonLines(const heat::PrimärEnergiUnits &unit, const SolarPageInputs &in,
                                             const NumberFormat &format = {});

// Fills and places the page at 1.6 cm, top. 0 on success.
int PrintSolarCollectorPage(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number, float top,
                            const SolarPageInputs &in);

// The page of one production unit by its kind (UnitPageKind) at a top of 4.5 cm: the unit block, the
// heat-pump page or, with its inputs, the solar-collector page; a unit of no kind, or a solar collector
// without inputs, prints nothing. The caller draws the frame and ends the page. 0 on success.
int PrintUnitPage(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number,
                  const SolarPageInputs *solar = nullptr);

} // namespace qel
