#pragma once
// The diagram of a finished automatic analysis: cumulative investment (kr) against cumulative yearly
// saving (kr per year) of the positions in the order chosen, with one rate line per interest rate of a
// fixed list (and the required rate): a measure path left of a rate line pays off at that rate.
#include "batch/analysis_figures.h"
#include "common/number_format.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

class Canvas;
// The drawing target of the analysis diagrams, over a picture box or the printer alike: the program's one
// canvas, which draws in the caller's scale on either.
using DrawO = Canvas;

struct AnalysisDiagramData {
    int positions = 0;                           // N
    const std::vector<CaseFigures> &cases;       // positions 0..N
    const std::vector<std::int16_t> &ValdÅtgärd; // measure of each position
    std::function<std::string(int measure)> name;
    float requiredRate = 0; // LägstaLönsamhetInd, per cent; 0 or less: none
    const NumberFormat &format; // the session's decimal sign for the rates and the axes
};

// The rates of the rate lines, per cent: 1.0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90, and the required one.
std::vector<float> diagramRates(float requiredRate);

// Draws the diagram from nothing. Texts only when showTexts; every bound of the window divided by
// magnification.
void DrawTotalAnalysisDiagram(DrawO &Surface, const AnalysisDiagramData &d, bool showTexts,
                              float magnification);

// The value axis of the before/after diagrams: top, labelled step and minor step for the value v.
AxisSteps BeforeAfterAxisRange(float v);

// The label of bar S (0 before any measure), from the measures marked so far; marks grows by the
// measures applied at position S (a combination group's members together).
std::string BeforeAfterBarLabel(const TotalAnalysClass &a, const std::vector<std::int16_t> &ValdÅtgärd, int S,
                                std::vector<std::int16_t> &marks);

// The building's energy (kWh a year, shown in MWh) and running cost (kr a year, shown in thousands) before
// any measure and after each position, stacked by kind, each bar labelled with its measures.
struct BeforeAfterData {
    const TotalAnalysClass &analysis;
    int positions = 0; // N
    const std::vector<CaseFigures> &cases;
    const std::vector<std::int16_t> &ValdÅtgärd;
};
void DrawEnergyBeforeAfter(DrawO &Target, const BeforeAfterData &d, bool showTexts, float magnification);
void DrawCostBeforeAfter(DrawO &Target, const BeforeAfterData &d, bool showTexts, float magnification);

} // namespace qel
