#pragma once
// The energy distribution's printed page: the page frame with the window's title, the chart pictures at
// the right (two in the overview), and the table with its colour legend at fixed centimetres, as the
// window shows it. The page draws nothing of its own beyond what the window's model holds.
#include "common/canvas.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "results/energy_distribution.h"

namespace qel {

struct EnergyDistributionPageInput {
    const EnergyDistribution &distribution;
    CanvasPicture chart; // the main chart at its window size
    CanvasPicture pie;   // the small chart (overview only)
    std::string title;   // text 7300
    const PageFrameInputs &frame;
};

// Window twips of the detailed panel to page centimetres.
float DetailTwipsToCm(float top);

// One page; ends the document. False when it could not be written.
bool PrintEnergyDistributionPage(PrintJob &job, const EnergyDistributionPageInput &in);

} // namespace qel
