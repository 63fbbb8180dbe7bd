#pragma once
// The setpoint heat page: the design heating power of the building, from the choices the design-power
// window stores in the project, calculated on the last run and printed with its choices as check boxes
// and its results for day and night.
#include "platform/offset_array.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"
#include "results/design_power.h"

#include <cstdint>
#include <optional>

namespace qel {

struct ResultContext;

struct SetpointHeatInputs {
    const Project &project; // the Dim* choices and the indoor temperatures; read only
    PageFrameInputs frame;
    std::int16_t dayType = 1;                      // USERDAY_I when the print job started
    vb::OffsetArray<float, 0, 12> UAByDirection{}; // W/K; 6 opaque parts, 8 windows
    // The last run (its climate minima and tables); nullptr before the first run: nothing is calculated
    // and the page prints the climate's temperatures and the powers as 0.
    ResultContext *optionalRun = nullptr;
    // The design-power window's own figures; given, the page prints them as they are instead of
    // calculating on run, so paper and window never part by a rounding.
    std::optional<DesignPowerData> shown{};
};

// The record as the page fills it before the calculation. A gains word of 0 (never set) reads as 126,
// bits 1 to 6, for the page only.
DesignPowerData SetpointHeatRecord(const SetpointHeatInputs &in);

// Draws the page on the job's page canvas and ends the printer document, which in a print run ends the
// section. Any error ends the page with a message titled "PRINTOUT SETPOINT HEAT"; the document is then
// not ended. Changes no project value.
void PrintSetpointHeatPage(PrintJob &job, const SetpointHeatInputs &in);

} // namespace qel
