#pragma once
// Page coordinates and text rows. Callers give positions and sizes in layout centimetres from the top
// left corner of the layout page (x to the right, y downwards); the page's print settings scale them to
// the target and clamp them into the printable range, so a box that runs off the page is cut at its edge.
//
// Frame styles: 1 a single frame, 2 a double frame whose inner rectangle lies 0.05 cm in at the left and
// top and 0.1 cm in at the right and bottom, any other value none. Backgrounds are white, frames black.
#include "common/canvas.h"
#include "printing/page_text.h"
#include "printing/print_job.h"
#include "settings/printer_prop.h"

#include <string>

namespace qel {

// How often a text stage that failed on the target starts again before the element is given up quietly.
inline constexpr int kTextStageRestarts = 3;

// The text placement of the rows under the names their callers use: PlaceTextX and PlaceTextY.
inline bool FitCurrentX(PrintJob &job, float &x1, float &x2) {
    return PlaceTextX(job, x1, x2);
}
inline bool FitCurrentY(PrintJob &job, float &y1, float &y2) {
    return PlaceTextY(job, y1, y2);
}

// A rectangle between two layout corners, each passed through PageX/PageY.
void DrawPageBox(Canvas &target, const PrinterProp &prints, double x1, double y1, double x2, double y2,
                 bool filled, RgbColor color);
// Text width and height in layout centimetres (the target's size divided by the axis' scale factor).
double LayoutTextWidth(const Canvas &target, const PrinterProp &prints, const std::string &text);
double LayoutTextHeight(const Canvas &target, const PrinterProp &prints, const std::string &text);

// label & " : " & value (the label alone when the value is empty) in a box: the font shrinks from the
// given size by whole points until the text fits the width (not below 2 unless the start size is 1 or
// less), 0.6 of that in preview; the text starts one letter "O" in from the left edge, centred
// vertically, and is left out when it cannot be placed in the printable range. On the printer the
// progress step runs first. The page is the job's page canvas (the preview page while preview is set).
void PrintTextRow(PrintJob &job, const std::string &label, const std::string &value, double x, double y,
                  double width, double height, double fontSize, bool bold, bool italic, int lineWidth,
                  int frame);
// One text in a box, fitted like PrintTextRow; frame styles 1 and 2 only clear the background to white,
// no outline is drawn.
void PrintTextRowScaled(PrintJob &job, const std::string &text, double x, double y, double width,
                        double height, double fontSize, bool bold, bool italic, int lineWidth, int frame);
// A check-box row for yes/no options, on the printer only (left out of the preview): a square from 0.2
// to 0.7 of the height in from the corner, crossed when ticked, then label & " : " & value (the label
// alone when the value is empty). Any frame style above 0 draws the outline, 2 the inner one too.
void PrintTextRowGlobal(PrintJob &job, bool ticked, const std::string &label, const std::string &value,
                        double x, double y, double width, double height, double fontSize, bool bold,
                        bool italic, int lineWidth, int frame);

} // namespace qel
