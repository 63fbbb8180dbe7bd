#pragma once
// The diagrams' drawing port on a drawing target: every line, box, text and pen goes through the
// target's primitives and its mapping, so a picture box, the preview page and the printer get the same
// calls.
#include "printing/diagram_drawing.h"
#include "printing/diagram_target.h"

#include <functional>

namespace qel {

// The duration axis in hours under a frame's x axis (axis position, layout code, colour) on the target;
// left out, the print engine's hour axis.
using HourAxisDrawer = std::function<void(DiagramTarget &, int, int, RgbColor)>;

class TargetDiagramDrawing : public DiagramDrawing {
public:
    // frame: the power scale a frame may set (40 for 0) is the one the mapping divides by from then on.
    TargetDiagramDrawing(DiagramTarget &target, const DiagramFrameState &frame, HourAxisDrawer hourAxis = {})
        : target_(target), frame_(frame), hourAxis_(std::move(hourAxis)) {}

    void DrawPageLine(double x1, double y1, double x2, double y2, RgbColor colour) override;
    void FillPageBox(double x1, double y1, double x2, double y2, RgbColor colour) override;
    void PrintTextAt(int alignment, double x, double y, const std::string &text) override;
    void SetPrintForeColor(RgbColor colour) override;
    void PrintVerticalText(double x, double y, const std::string &text) override;
    void LineW(double width) override;
    // Only a picture box's bold; printed text keeps the page font.
    void SetBoxBold(bool on) override;
    void DrawHourAxis(int axisPosition, int layoutCode, RgbColor colour) override;
    bool onPage() const override { return target_.onPage(); }

private:
    void syncScale() { target_.Effskala = frame_.Effskala; }

    DiagramTarget &target_;
    const DiagramFrameState &frame_;
    HourAxisDrawer hourAxis_;
};

} // namespace qel
