#pragma once
// A heat pump's unit page: its description block (power limits, fuel rows, accumulation, mode of working
// and the priority line), the diagram of its working temperatures against the outdoor temperature and
// the diagram of its coefficients of performance, stacked from 4.5 cm down with 0.1 cm between them.
#include "common/number_locale.h"
#include "printing/heat_generation_page.h"
#include "printing/page_form.h"

namespace qel {

struct HeatPumpForms {
    PageForm Major;      // 10215 × 4455 twips
    PageForm SysTempPic; // 10095 × 4215
    PageForm VPPic;      // 10095 × 4215
};

HeatPumpForms HeatPumpDesign();
// Filled for the unit (its number in the supply). The mode of working and the priority boxes follow the
// unit as the unit block arranges them; what lies below the block's edge is cut off as the box cuts it.
HeatPumpForms HeatPumpFormsOf(const heat::PrimärEnergiUnits &unit, int number, const TextOfNumber &text,
                              const NumberFormat &format = {});
// The priority line: each service's first priority level at which it is ticked, 0 when none.
std::string PriorityLine(const heat::PrimärEnergiUnits &unit);

// Fills and places the three boxes at 1.6 cm from 4.5 cm down. 0 on success.
int PrintHeatPumpPage(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number);

} // namespace qel
