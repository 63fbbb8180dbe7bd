#pragma once
// The internal loads of room types first to last (four fit a page) for one day type: per room type and
// load kind the load per square metre in four columns, the simultaneity factor for energy and their
// product; at the foot the products summed per kind over the room types printed, and their total. The
// content only: the caller (the internal-use page) draws the frame before and starts the next page after.
#include "printing/print_job.h"
#include "project/project_model.h"

#include <cstdint>

namespace qel {

// Draws on the job's page canvas. Room types 0 to 100 and day types 1 and 2; anything else, and any other
// error, ends the page with "Error:…" titled "PRINTOUT INTERNALUSE 98"; what was drawn stays.
void PrintInternalLoadsPage(PrintJob &job, const Project &p, std::int16_t USERDAY_I, int first, int last);

} // namespace qel
