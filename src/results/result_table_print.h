#pragma once
// The result table on paper: the project and state headings, the quantity with its unit, the day, night
// and whole-day columns, one boxed row per row the window shows, and the net need when it is shown. The
// page is drawn in centimetres on any canvas: the printer, or a recording in tests.
#include "common/canvas.h"
#include "results/result_exports.h"
#include "results/result_table.h"

namespace qel {

// Draws the table on the page from its top-left corner. The cells hold the window's own texts, so the
// paper shows the units and digits the window shows.
void PrintResultTable(Canvas &page, const ResultTable &table, const TableHeadings &headings);

} // namespace qel
