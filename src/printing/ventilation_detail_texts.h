#pragma once
// The ventilation detail texts below the air-handling system page of one day type: full sentences about
// the settings that the page's rows do not show, in up to three blocks (a special supply-air temperature
// by the outdoor temperature, an air flow by the outdoor temperature, detailed heat-recovery data), each
// a heading and two to four lines.
#include "common/services.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <cstdint>
#include <string>

namespace qel {

// One of the four air flows of a day type (1 design flow, 2 low flow, 3 and 4 the hygiene flows) as the
// user entered it: in another unit the entered text read as a number with that unit's text, else the
// flow in l/s·m² with "[l/s·m²]". The low flow is the day type's own Qe_MinFlow(U, 0).
struct AirFlowSlotValue {
    double value = 0;
    bool entered = false; // read from the entered text (a Double), else the stored Single
    std::string unit;
};
AirFlowSlotValue AirFlowSlot(const Project &p, std::int16_t U, int slot, const Services &services);
// The value as it stands in a sentence: the plain text of the Single, or of the Double read from the
// entered text.
std::string AirFlowSlotText(const AirFlowSlotValue &flow, const std::string &decimalSign);

// Prints the blocks whose setting is on, from the row given (row r at y = 6.7 + 0.6·r), and leaves row
// after the last item. Errors go to the caller.
void PrintSystemDetailTexts(PrintJob &job, const Project &p, std::int16_t U, float &row,
                            const Services &services);

} // namespace qel
