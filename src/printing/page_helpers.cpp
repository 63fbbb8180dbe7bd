/*
 * Fills in field and row descriptions for the input pages and turns a caught exception into a
 * message box; nothing here draws on the page.
 */
#include "printing/page_helpers.h"

#include <utility>

namespace qel {

LabelValueField PlainField(std::string label, double x, double y, double width, double height,
                           double labelSize, double valueSize, bool bold) {
    LabelValueField f;
    f.label = std::move(label);
    f.x = x;
    f.y = y;
    f.width = width;
    f.height = height;
    f.labelSize = labelSize;
    f.valueSize = valueSize;
    f.lineWidth = 1;
    f.frame = 0;
    f.labelBold = bold;
    f.valueBold = bold;
    return f;
}

void ShowPageError(PrintJob &job, const std::exception &e, const std::string &title) {
    job.notices().show(std::string("Error:") + e.what(), MsgIcon::None, title);
}

// The cell count and the values keep their ValueRow defaults, so a caller still has to run
// SetRowValues on the result.
ValueRow HalfPageRow(bool right, double row, double size) {
    ValueRow r;
    r.halfAndStyle = right ? 11 : 1;
    r.valueStart = right ? 16 : 7;
    r.valueEnd = right ? 18 : 9;
    r.row = row;
    r.labelSize = size;
    r.valueSize = size;
    return r;
}

} // namespace qel
