#pragma once
// Text placement in the printable area and the page coordinates of the printer (PageX, PageY). Both read the
// page state of PrinterProp as BeginPrintPage left it.
#include "printing/print_job.h"
#include "settings/printer_prop.h"

namespace qel {

// Moves the horizontal extent [start, end] (layout cm, start <= end) inside [Min_X, Max_X] without a
// margin. On true, end holds the possibly moved right edge in layout cm and start the left edge in printer
// cm (times Scale_X1), which is also the page canvas's new current x. False when the extent is wider than
// the area; then nothing changes.
bool PlaceTextX(PrintJob &job, float &start, float &end);
// The same for the vertical extent with Min_Y, Max_Y and Scale_Y1: a text running past Max_Y ends 0.2 cm
// above it, one starting before Min_Y starts 0.2 cm below it.
bool PlaceTextY(PrintJob &job, float &start, float &end);

// Clamps x to Max_X - 0.01 from above, then to Min_X + 0.01 from below (so the lower bound wins in a range
// narrower than 0.02 cm); x receives the clamped value, as the original's variant did (a Double). Returns
// x times Scale_X1 as a Single.
float PageX(const PrinterProp &prints, double &x);
// The same for y with Min_Y, Max_Y and Scale_Y1.
float PageY(const PrinterProp &prints, double &y);

} // namespace qel
