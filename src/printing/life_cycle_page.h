#pragma once
// The printed life-cycle-cost comparison: the page frame, the table of the alternatives in use as the
// window shows them (its texts unchanged) and the window's chart one centimetre under the table.
#include "common/canvas.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include <array>
#include <string>

namespace qel {

// The table's rows, top to bottom; the comparison block starts at kLifeCycleCompareRow.
inline constexpr int kLifeCycleRows = 27;
inline constexpr int kLifeCycleCompareRow = 21;
// Row tops in the table, twips.
inline constexpr std::array<int, kLifeCycleRows> kLifeCycleRowTop{
    0,    360,  600,  840,  1080, 1560, 1800, 2040, 2280, 2760, 3000, 3240, 3480, 3960,
    4200, 4650, 4920, 5280, 5655, 6000, 6255, 6750, 7050, 7350, 7650, 7950, 8250};

struct LifeCyclePrintTable {
    int alternatives = 1;                                        // 1 to 5
    std::array<std::string, kLifeCycleRows> caption;             // row captions (the first is empty)
    std::array<std::string, kLifeCycleRows> unit;                // unit labels
    std::array<std::array<std::string, 5>, kLifeCycleRows> cell; // each alternative's text
};

// Left edge of the unit column, twips: it follows the last alternative printed.
int LifeCycleUnitLeft(int alternatives);
// The table's height, twips: it ends under "Nuvärde totalt" for one alternative.
int LifeCycleTableHeight(int alternatives);

struct LifeCyclePageInput {
    const LifeCyclePrintTable &table;
    CanvasPicture chart; // at its own size
    std::string title;   // text 740
    const PageFrameInputs &frame;
};

// One page; ends the document. False when it could not be written.
bool PrintLifeCyclePage(PrintJob &job, const LifeCyclePageInput &in);

} // namespace qel
