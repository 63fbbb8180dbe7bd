#pragma once
// One row of the tabular input pages: a label box, up to eight equal value boxes and a unit box, on the
// left half (from 1.5 cm) or the right half (from 10.6 cm) of the page, with its top edge at
// 6.7 + 0.6 row cm. The display mode, the same for the whole row, shows each value as a number or as the
// word it selects (yes/no, a three-step rating). Every box is one PrintTextRow.
#include "printing/print_job.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

// Display modes of the value boxes.
enum ValueRowMode : int {
    kValueNumber = -1,    // the number
    kValueOrEmpty = 0,    // the number; a negative value leaves its box empty and unframed
    kValueYesNo = 1,      // not 0: text 1776, 0: text 1777
    kValueSign = 2,       // 0: text 2411, negative: text 2410, positive: "-"
    kValueHeaviness = 3,  // above 0.035: text 369, below 0.01375: text 371, else text 370
    kValueLevel = 4,      // below 3: text 369, above 6: text 371, else text 370; the box 0.5 cm high
    kValueEmphasised = 5, // as mode 0, emphasised, the box 0.5 cm high
    kValueStorage = 6,    // below 300000: text 369, above 1250000: text 371, else text 370
    kValueAlways = 7,     // the number
};

struct ValueRow {
    std::int16_t decimals = 2; // for the number text
    int mode = kValueOrEmpty;
    int cells = 1; // N; 0 draws one empty box across the half page and nothing else
    std::string label;
    std::array<double, 8> values{}; // held as Singles
    std::string unit;
    int halfAndStyle = 1;  // frame style + 10 half (0 left, 1 right)
    double valueStart = 7; // cm
    double valueEnd = 9;   // cm; at most 9: the unit box ends at 10.5, below 19.5: at 19.5, else none
    double row = 0;        // any number, also negative or fractional
    double labelSize = 12; // points, also the unit's
    double valueSize = 12;
    bool labelBold = false; // also the unit's
    bool valueBold = false;
    bool labelItalic = false; // also the unit's
    bool valueItalic = false;
    std::optional<int> cellsToFill; // boxes that get content, N when left out; the width still follows N
    double height = 0.5;            // cm
};

// The top edge of a grid row, cm.
inline double ValueRowTop(double row) {
    return 6.7 + 0.6 * row;
}

// Errors pass to the calling page; more than eight boxes is a subscript error.
void PrintValueRow(PrintJob &job, const ValueRow &row);

} // namespace qel
