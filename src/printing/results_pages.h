#pragma once
// The results pages: for each energy component of the run result its power and its energy, each for the
// day part, the night part and the whole day, in four groups (heating, electricity, cooling, free heat),
// each group on a coloured band. The plain page shows the powers in building totals (ResPer_m2 set) or per
// m² of floor area; the page with units shows the maximum powers in chosen units, possibly times a price,
// for the current run or a stored comparison column.
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "printing/result_rows.h"
#include "results/resultat_class.h"

#include <cstdint>

namespace qel {

struct ResultsPageInputs {
    PageFrameInputs frame;
    ResultatClass &Resultat;          // read only; a component is made on its first read
    ResultRowContext rows;            // floor area, the year word, the stored columns
    std::int16_t DimEffektManual = 0; // 1: the design heating power was entered by hand
};

// The units, the price switches and the column of the page with units.
struct ResultsPageChoice {
    int powerUnit = 0;  // PowerUnitText numbers 0..5
    int energyUnit = 0; // EnergyUnitText numbers 0..7
    int column = 0;     // 0 the current run, 1..25 a stored column
};

// Draws on the job's page canvas, in preview too. Any error ends the page with a message titled
// "PRINTOUT RESULTS"; what was drawn stays.
void PrintResultsPage(PrintJob &job, const ResultsPageInputs &in);
// Prices by band: heating the heat price, electricity the electricity price, cooling the cooling price;
// the free-heat rows show "-" while the price of their section is on.
void PrintResultsPageDim(PrintJob &job, const ResultsPageInputs &in, const ResultsPageChoice &choice);

} // namespace qel
