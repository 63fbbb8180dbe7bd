#pragma once
// The construction page: the envelope input of the project, a table of the four facades and the roof
// (areas, heaviness, U-values, windows, shading, doors), the building's key figures, the slab, the air
// leakage and a summary of the shading settings. One page; it reads the project and writes nothing.
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"

namespace qel {

struct ConstructionPageInputs {
    const Project &project;
    PageFrameInputs frame;
};

// Draws on the job's page canvas. Any error ends the page with a message titled "PRINTOUT CONSTRUCTION";
// what was drawn stays.
void PrintConstructionPage(PrintJob &job, const ConstructionPageInputs &in);

} // namespace qel
