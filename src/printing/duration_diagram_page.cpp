/*
 * Draws a duration diagram in two passes, the frame and then the curves over it, both selected by
 * DiagramType and sharing one DiagramCall. The page function builds that call for a job's page;
 * the sheet function first creates a job on the given canvas, prepares its page and then uses the
 * page function.
 */
#include "printing/duration_diagram_page.h"

#include "printing/air_handling_diagram.h"
#include "printing/building_power_diagram.h"
#include "printing/building_temperature_diagram.h"
#include "printing/climate_flow_curves.h"
#include "printing/diagram_axes.h"
#include "printing/indoor_temperature_diagrams.h"
#include "printing/natural_draft_axes.h"
#include "printing/print_job.h"

namespace qel {

void DrawDurationFrame(DiagramCall &call, int dayPart, RgbColor axis, RgbColor grid) {
    if (call.options.DiagramType == -3)
        DrawNaturalDraftDiagram(call, dayPart, axis, grid);
    else
        Axlar(call, dayPart, axis, grid);
}

void DrawDurationCurves(DiagramCall &call, int dayPart, int selector) {
    // A type without a case gets no curves, though DrawDurationFrame still draws it the Axlar
    // frame: type 2 gives an empty diagram. Only type 0 uses the selector.
    switch (call.options.DiagramType) {
    case 0:
        DrawClimateFlowDiagram(call, dayPart, selector);
        break;
    case 1:
        DrawBuilding(call, dayPart);
        break;
    case -1:
        Draw_Build_Temp(call, dayPart);
        break;
    case -2:
        DrawBuildingTemperature(call, dayPart);
        break;
    case -3:
        DrawBuildingTemperature2(call, dayPart);
        break;
    case 4:
        Draw_Klimat_FTemp(call, dayPart);
        break;
    default:
        break;
    }
}

void DrawDurationDiagramPage(PrintJob &job, const DurationDiagramPageInput &in) {
    DiagramTarget target = DiagramTarget::page(job, in.options.DiagramType, in.frame.Effskala,
                                               in.PageDiagramLayout, static_cast<std::int16_t>(in.dayPart));
    TargetDiagramDrawing draw(target, in.frame, in.hourAxis);
    // A page printing leaves the pointer to the print that set it.
    const auto pointerStays = [] {};
    DiagramCall call{draw, in.options, in.frame, in.tables, in.texts, in.prompt, pointerStays, in.USERDAY_I};
    // On paper the spare colour is light grey and the grid white, which the page draws black.
    DrawDurationFrame(call, in.dayPart, kBlack, kWhite);
    // The selector keeps its default of -1 on a page.
    DrawDurationCurves(call, in.dayPart);
}

void DrawDurationDiagramSheet(Canvas &printer, ProgramSettings &popt, const DurationDiagramPageInput &input,
                              const std::function<void(PrintJob &)> &pageFrame) {
    // The job lives only until this function returns, so pageFrame must not keep a reference to
    // it.
    PrintJob job(popt, PrintDevices{.printer = &printer});
    // The page has to be prepared before pageFrame and the diagram draw, as both rely on its
    // layout.
    BeginPrintPage(job);
    if (pageFrame)
        pageFrame(job);
    DrawDurationDiagramPage(job, input);
}

} // namespace qel
