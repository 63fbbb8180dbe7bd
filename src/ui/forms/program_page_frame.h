#pragma once
// The page frame of every page the program prints: the open project's header texts, its climate, the
// new-project stamp text, the report variables of the header boxes, the clock and the prompt.
#include "printing/page_frame.h"

#include <cstdint>

namespace qel {

// The frame for day type dayType (1 weekday, 2 holiday).
PageFrameInputs programPageFrameInputs(std::int16_t dayType);

// The report variable's text of a header box (kind 15) on the open project.
std::string programReportValueText(int variable, int selection);

} // namespace qel
