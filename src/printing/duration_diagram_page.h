#pragma once
// One duration diagram: the frame of its kind and then its curves, on any drawing port; and one
// diagram drawn full width on a page of a print job.
#include "printing/air_handling_diagram.h"
#include "printing/building_power_diagram.h"
#include "printing/building_temperature_diagram.h"
#include "printing/climate_flow_curves.h"
#include "printing/diagram_axes.h"
#include "printing/diagram_drawing.h"
#include "printing/indoor_temperature_diagrams.h"
#include "printing/natural_draft_axes.h"
#include "printing/target_diagram_drawing.h"

#include <functional>

namespace qel {

class PrintJob;
class ProgramSettings;

// The frame of options.DiagramType for the day part: Axlar, or the natural-draft frame for -3.
void DrawDurationFrame(DiagramCall &call, int dayPart, RgbColor AxisColour, RgbColor GridColour);
// The curves of options.DiagramType: 0 the air-handling diagram (with the support-line selector),
// 1 the building, -1 the building temperature, -2 and -3 the indoor temperatures, 4 the climate flows.
void DrawDurationCurves(DiagramCall &call, int dayPart, int selector = -1);

// What a page's diagram reads besides the job.
struct DurationDiagramPageInput {
    const DiagramOptions &options;
    DiagramFrameState &frame;
    const DurationDiagramTables &tables;
    const UserTexts &texts;
    Prompt &prompt;
    int USERDAY_I = 1;
    int dayPart = 1;
    float PageDiagramLayout = 1; // 1 full width, 2 left half, 3 right half
    HourAxisDrawer hourAxis;
};

// Draws the diagram on the job's page (printer or preview page) as it prints it: the page prepared by
// BeginPrintPage, the frame in black with a grid that the page draws black, then the curves. The page
// is neither started nor ended here.
void DrawDurationDiagramPage(PrintJob &job, const DurationDiagramPageInput &input);

// The diagram as a sheet of its own on a printer canvas (the PDF printer among them): a job on that
// canvas with the page state of popt (whose preview flag must be clear), the page set up in layout
// centimetres, the page frame when one is given, then the diagram. The document is not ended here.
void DrawDurationDiagramSheet(Canvas &printer, ProgramSettings &popt, const DurationDiagramPageInput &input,
                              const std::function<void(PrintJob &)> &pageFrame = {});

} // namespace qel
