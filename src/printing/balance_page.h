#pragma once
// The printed page of the yearly and monthly energy-balance windows: the page frame titled "Värmebalans",
// the chart's picture and below it the figure table, each caption as the window shows it. Frame, picture
// and table go to the same page (the preview page when the print settings ask for a preview).
#include "common/canvas.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "results/balance_charts.h"

namespace qel {

struct BalancePageInput {
    BalanceWindow window = BalanceWindow::Year; // Year or Month; any other prints as Year
    // The captions of the window's labels by label array: element 0 the row text, then the figures of
    // the columns, then the unit.
    const BalanceLabelTable &labels;
    CanvasPicture chart; // the chart as copied to the clipboard
    const PageFrameInputs &frame;
};

// The caption of element column of the row with row code r, through the row lookup; empty when the
// window has no such element.
const std::string &BalanceCaption(const BalanceLabelTable &labels, int rowCode, int column);

// Where the chart's picture stands and how large it is drawn, in cm: at its own size (96 pixels to the
// inch), shrunk in proportion when it would reach down to the table.
struct BalancePicturePlace {
    double x = 0, y = 0, width = 0, height = 0;
};
BalancePicturePlace BalancePicturePlaceOf(BalanceWindow w, const CanvasPicture &chart);

// One page; ends the document. False when it could not be sent.
bool PrintBalancePage(PrintJob &job, const BalancePageInput &in);

} // namespace qel
