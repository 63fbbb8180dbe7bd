#pragma once
// The thermal-bridge editor's printed pages. The input page holds one table per kind of bridge that has
// entries, one below the other from 5 cm (with 0.3 cm between them), and the summary table at 18 cm when
// the bridge tables end above that; the summary page holds the summary table alone at 5 cm. Positions are
// in centimetres from the page origin; tables sit 1.6 cm from the left.
//
// The tables themselves are drawn into pictures: a bridge table is 975 twips of heading plus 240 twips
// per entry high, the summary table 975 twips plus 240 per row. Their texts fit their cells: a heading
// wraps (and is set smaller where a word is too long for its column), a cell's text is set smaller.
#include "common/canvas.h"
#include "construction/bridge_list_rows.h"
#include "construction/bridge_summary_table.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qel {

class UmClass;

struct PlacedTable {
    int kind = 0; // BridgeKind as int: 0 point, 1 linear, 2 area; 3 the summary
    double left = 0;
    double top = 0; // cm
    bool operator==(const PlacedTable &) const = default;
};

inline constexpr int kSummaryTable = 3;

// Where the input page puts its tables; heightCm(kind) is a drawn table's height on the page.
std::vector<PlacedTable> inputPageLayout(int points, int linears, int areas,
                                         const std::function<double(int kind)> &heightCm);

// The height of a drawn table in twips.
double bridgeTableHeightTwips(int entries);
double summaryTableHeightTwips();
// The width of a drawn table in twips: within the page frame's room from the tables' left edge.
double bridgeTableWidthTwips(BridgeKind kind);
double summaryTableWidthTwips();

// The texts the tables are headed with (language texts the editor registers).
struct BridgeTableTexts {
    std::string title;                // the kind's name (4134, 4135, 4136)
    std::string name, value, size;    // column headings
    std::array<std::string, 6> parts; // roof, south, east, west, north, base
};

// Draws the table of one kind on a canvas sized for it (twips from the top-left corner).
// values and prompt as for bridgeRowTexts.
void drawBridgeTable(Canvas &canvas, UmClass &summary, BridgeKind kind, const BridgeTableTexts &texts,
                     const NumberFormat &format, const EnvelopeValues &values, Prompt &prompt);

struct SummaryTableTexts {
    std::array<std::string, 7> columns; // roof, four facades, base, total
    std::array<std::string, 15> rows;   // captions of rows A..O
};
// Draws the summary table (see bridge_summary_table.h) on a canvas sized for it.
void drawSummaryTable(Canvas &canvas, const BridgeSummaryTable &table, const SummaryTableTexts &texts,
                      const std::string &decimalSign);

} // namespace qel
