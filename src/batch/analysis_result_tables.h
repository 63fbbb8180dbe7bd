#pragma once
// The tables of the result window of an automatic analysis and of its printout: the start case, each
// position with its measure, the total row, and the measures the combination leaves out with their own
// savings and why. Energies in kWh per year, costs in thousands of kronor.
#include "batch/analysis_figures.h"
#include "common/number_locale.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

class TotalAnalysClass;

// A result figure rounded to its size: thousands above 100000, hundreds above 10000, tens above 1000,
// whole numbers above 100, tenths above 10, hundredths down to 0.01, else "0"; always towards minus
// infinity.
std::string GetRough(float x, const NumberFormat &format = {});

// Why measure n could not be applied, without the measures model's lead "Åtgärd nr n: ", and as one line
// that names the measure once.
std::string measureErrorReason(int n, const std::string &why);
std::string measureErrorLine(int n, const std::string &why);

struct AnalysisResultTables {
    std::vector<std::array<std::string, 14>> upper; // the start row, the positions, separator and total
    std::vector<std::array<std::string, 8>> lower;  // the measures left out
    // The printout names a group's members in a note below the tables instead of in the row.
    std::vector<std::string> notes;
    std::string status; // simulations - measures
};

// The headings of the upper (14) and lower (8) tables, with the sub-headings.
const std::array<std::string, 14> &upperHeadings();
const std::array<std::string, 14> &upperSubHeadings();
const std::array<std::string, 8> &lowerHeadings();
const std::array<std::string, 8> &lowerSubHeadings();

// The display order of the measures taken, positions 1..AntalÅtgärderValda: as calculated, or by
// falling profitability (ties in rising position); stored in the cases' PlatsIndex.
void StoreDisplayOrder(TotalAnalysClass &a, bool byProfitability);
// Positions 1..N in the order the result tables show them: the stored display order when it holds each
// of them once, else as calculated. Entry 0 is 0.
std::vector<int> ShownPositions(const TotalAnalysClass &a, int N);

// The tables of analysis a, whose case figures are cases (case 0 the start, case m position m, the
// positions in their display order; in the lower table the measure's own number). terms gives each measure's
// shown name, investment and change of running cost. forPrint: the group members go into notes marked "**",
// "***", ... manualNote: the row below the total that says a manual measure taken is not in the building
// handed back (shown only when one is taken).
AnalysisResultTables BuildResultTables(const TotalAnalysClass &a, const std::vector<CaseFigures> &cases,
                                       const MeasureTerms &terms, const NumberFormat &format, bool forPrint,
                                       const std::string &manualNote);

} // namespace qel
