#pragma once
// The Swedish texts of a measure: its effect lines, its parameter text, its description for the measure
// list and the printed report, and the printout of that description row by row.
#include "analysis/measure_costs.h"
#include "analysis/total_analys_class.h"
#include "common/number_locale.h"

#include <string>
#include <vector>

namespace qel {

class Canvas;

// What a description reads outside the measure.
struct MeasureTextContext {
    MeasureAreas areas;
    int roomTypes = 0;                  // Ll_Max_rumstyper
    std::vector<std::string> roomNames; // Ps_Typename, index = room type
    int dialogMeasures = 0;             // AntalÅtgärder of the analysis the dialog holds
    NumberFormat format;                // decimal sign of Single values in the texts
};

// Fills analysis.UTempString(1..UTempAntal) with the measure's effect lines. Fails (UTempAntal 1, a
// text in error) for a manual measure whose unit number is outside 0..25 or whose D3 is no number.
void SetStrings(TotalAnalysClass &analysis, TotalAnalysÅtgärdClass &m, const NumberFormat &format,
                std::string *error = nullptr);

// The name shown in lists: the combination group's name when the analysis shows groups by name. Without an
// analysis, message tells so and the measure's own name is returned.
std::string NamnCmx(const TotalAnalysClass *analysis, const TotalAnalysÅtgärdClass &m,
                    std::string *message = nullptr);

std::string ParameterString(TotalAnalysÅtgärdClass &m, const NumberFormat &format);
std::string GruppText(const TotalAnalysClass &analysis, const TotalAnalysÅtgärdClass &m, int gruppNr,
                      const std::string &startText);
// The description; "" with only the first line in GlobalString when the measure has no analysis.
std::string NicePrint(TotalAnalysClass *analysis, TotalAnalysÅtgärdClass &m, const MeasureTextContext &c);

// Prints the description from row startRow at x = 2, row pitch 0.4, cut to maxLength in the canvas's
// units; past maxRow a new page (allPages) or the end of the job, the frame titled "Totalkoncept" drawn
// by frame, and row 1. Returns the next free row.
using PageFrame = void (*)(Canvas &, const std::string &title, void *user);
int NicePrintRows(TotalAnalysClass *analysis, TotalAnalysÅtgärdClass &m, const MeasureTextContext &c,
                  Canvas &canvas, double maxLength, int startRow, int maxRow, bool allPages,
                  PageFrame frame = nullptr, void *frameUser = nullptr);

} // namespace qel
