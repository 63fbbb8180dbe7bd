/*
 * Forwards each drawing call to the free function of the same purpose on one shared target. Calls
 * that take page positions, and the hour axis, first copy the frame's current power scale into the
 * target, so a scale changed between two calls applies from the next one.
 */
#include "printing/target_diagram_drawing.h"

#include "printing/hour_axis.h"
#include "printing/line_width.h"
#include "printing/vertical_text.h"

namespace qel {

void TargetDiagramDrawing::DrawPageLine(double x1, double y1, double x2, double y2, RgbColor colour) {
    syncScale();
    // The qel:: prefix is needed: inside the class the plain name finds this method, not the free
    // function.
    qel::DrawPageLine(target_, x1, y1, x2, y2, colour);
}

void TargetDiagramDrawing::FillPageBox(double x1, double y1, double x2, double y2, RgbColor colour) {
    syncScale();
    qel::FillPageBox(target_, x1, y1, x2, y2, colour);
}

void TargetDiagramDrawing::PrintTextAt(int alignment, double x, double y, const std::string &text) {
    syncScale();
    qel::PrintTextAt(target_, alignment, x, y, text);
}

void TargetDiagramDrawing::SetPrintForeColor(RgbColor colour) {
    qel::SetPrintForeColor(target_, colour);
}

void TargetDiagramDrawing::PrintVerticalText(double x, double y, const std::string &text) {
    syncScale();
    qel::PrintVerticalText(target_, x, y, text);
}

void TargetDiagramDrawing::LineW(double width) {
    qel::LineW(target_, width);
}

void TargetDiagramDrawing::SetBoxBold(bool on) {
    if (!target_.onPage() && target_.canvas)
        target_.canvas->setFontBold(on);
}

void TargetDiagramDrawing::DrawHourAxis(int axisPosition, int layoutCode, RgbColor colour) {
    syncScale();
    // An empty hourAxis_ tests false, which selects the default axis.
    if (hourAxis_)
        hourAxis_(target_, axisPosition, layoutCode, colour);
    else
        PrintPercentTable(target_, axisPosition, layoutCode, colour);
}

} // namespace qel
