#pragma once
// The heat generation's printed pages: the result page with the heat each production unit produced, the
// fuel it used and what that cost, by service, with a chart of the heat supply below; and the description
// block of one ordinary production unit (its fuel, price, accumulation, mode of working and priorities).
// Blocks are page forms placed one below the other; a block that does not fit starts a new page.
#include "common/chart_model.h"
#include "common/number_locale.h"
#include "printing/page_form.h"
#include "printing/page_frame.h"
#include "printing/unit_priorities.h"

#include <array>
#include <functional>
#include <string>

namespace qel {

namespace heat {
class Primärenergi;
class PrimärEnergiUnits;
} // namespace heat

using TextOfNumber = std::function<std::string(int)>;

// The result page's blocks in their design state: the section heading, one unit's row, the total row.
PageForm HeatSectionHeadingDesign();
PageForm HeatUnitRowDesign();
PageForm HeatTotalRowDesign();

// The heat-supply chart as the results window draws it, and what paints it on the page.
struct HeatSupplyPageChart {
    const ChartModel &model;
    const PageChartPainter &painter;
};

struct HeatGenerationInput {
    const heat::Primärenergi &supply;
    std::string ignoredSortName; // the library's sort entry -1: its units do not set the common unit
    const HeatSupplyPageChart *optionalChart = nullptr; // none: the page ends with the tables
    const PageFrameInputs *optionalFrame = nullptr;     // the frame of a following page; none: a bare page
    std::string title;                                  // its title
    NumberFormat format{};                              // "." and ",": the program passes the machine's
};

// The body of the result page from 4.5 cm down; the caller has drawn the frame of the first page and ends
// the last. The chart is left out only when chartFlag is 1 and the supply has exactly one unit of heater
// type 1. A block that would run past the page body (28 cm) starts a new page, and so does the chart when
// less than 5 cm would be left for it; the chart ends just above the foot line's text. 0 on success.
int PrintHeatGeneration(PrintJob &job, const HeatGenerationInput &in, int chartFlag = 0);

// The common quantity unit of the supply's fuels: the sort of the first unit whose sort is not the
// ignored one (unit -99 when none), and whether every such unit has that same sort.
struct CommonQuantityUnit {
    std::string sort = "XXX";
    int unit = -99;
    bool same = false;
};
CommonQuantityUnit CommonQuantityUnitOf(const heat::Primärenergi &supply, const std::string &ignoredSortName);

// The unit block in its design state (10095 × 4455 twips) and filled for a unit (its number in the supply).
PageForm UnitBlockDesign();
PageForm UnitBlockForm(const heat::PrimärEnergiUnits &unit, int number, const TextOfNumber &text,
                       const NumberFormat &format = {});
// Fills and places the block at 1.6 cm, top, 17.4 cm wide. 0 on success.
int PrintUnitBlock(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number, float top);

// Shared with the heat-pump page: the fuel rows of a unit block (name, quantity unit, energy content and
// price, the hidden capital cost and lifetime), and a priority arrangement shown on the block's boxes.
void FillFuelRows(PageForm &f, const heat::PrimärEnergiUnits &unit, const TextOfNumber &text,
                  const NumberFormat &format);
void ShowPriorities(PageForm &f, const PriorityControls &c, const TextOfNumber &text);
// The accumulation boxes, the mode-of-working frame with its options and the three priority frames with
// their boxes, at the given tops (twips).
void AddModeAndPriorityControls(PageForm &f, double dayAccTop, double modeTop,
                                const std::array<double, 3> &priorityTops,
                                const std::array<int, 3> &dayAccTags);

} // namespace qel
