#pragma once
// Labelled fields: a box of the page layout holding a label and, right after it, a value, each in its
// own font, optionally framed. The two font sizes shrink together, keeping their proportion, until label,
// " : " and value fit the width; the separator counts in the width but is never printed.
#include "printing/print_job.h"

#include <string>

namespace qel {

// What a field prints and how. Positions and sizes in layout centimetres, font sizes in points.
struct LabelValueField {
    std::string label;
    std::string value; // may be empty: the label alone
    double x = 0;      // left edge
    double y = 0;      // top edge
    double width = 0;  // also the width that label and value must fit
    double height = 0;
    double labelSize = 10;
    int lineWidth = 1;
    int frame = 0; // below 1 none; 1 or more white background and outline; exactly 2 also the inner one
    double valueSize = 10;
    bool labelBold = false;
    bool valueBold = false;
    bool labelItalic = false;
    bool valueItalic = false;
    std::string labelFontName; // "" keeps the target's font
    std::string valueFontName; // "" keeps the label's font
};

// The texts stand on the middle line of the field.
void PrintLabelValueField(PrintJob &job, const LabelValueField &field);
// The texts stand on a row 0.5 cm high at the top of the field; the frame keeps the field's height.
void PrintLabelValueFieldFixedRow(PrintJob &job, const LabelValueField &field);

} // namespace qel
