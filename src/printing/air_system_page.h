#pragma once
// The report page of the air-handling system of one day type: the system type, the air flows in the
// units they were entered in, the system's switches, the supply-air temperatures, fan power, heat
// recovery, cooling, active night cooling, window airing, the allowed indoor temperatures and the fan
// schedule as an interval list with its chart and day-part averages; the ventilation detail texts follow
// when one of their settings is on. One page into the job the caller has begun; the caller ends it.
#include "common/services.h"
#include "loads/shema_grupp.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <cstdint>
#include <optional>

namespace qel {

struct AirSystemPageInputs {
    const Project &p;
    const ShemaGrupp &GS;       // the fan schedule is the slot (day type, 0, 1, 1)
    std::int16_t USERDAY_I = 1; // the day type printed
    // What reading an entered flow text beyond any number asks; nothing: unattended.
    std::optional<Services> services{};
};

// The system-type mask: 1 constant flow, 2 variable flow, 4 waterborne cooling, 8 exhaust air or natural
// ventilation; 0 for any other type.
int AirSystemTypeMask(std::int16_t Qe_Systemval);

// Draws the page on the job's page canvas (the preview page while previewing). Any error ends the page
// with "Error:…" titled "PRINTOUT SYSTEM"; what was printed stays and the caller goes on.
void PrintSystemPage(PrintJob &job, const PageFrameInputs &frame, const AirSystemPageInputs &in);

} // namespace qel
