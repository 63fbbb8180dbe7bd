#pragma once
// The print engine's duration diagrams behind the results window's redraw: each call reads the program's
// diagram options and the last run's tables, chooses the picture box by the drawing-target rule and draws
// the frame or the curves through the same procedures as the printed pages.
#include "printing/diagram_drawing.h"
#include "printing/target_diagram_drawing.h"
#include "startup/result_diagrams.h"

namespace qel {

class ProgramDurationDiagrams : public DurationDiagramEngine {
public:
    explicit ProgramDurationDiagrams(HourAxisDrawer hourAxis = {}) : hourAxis_(std::move(hourAxis)) {}

    void DrawHourDiagram(int dayPart, RgbColor back, RgbColor frame, RgbColor grid) override;
    void DrawNaturalDraftDiagram(int dayPart, RgbColor back, RgbColor frame, RgbColor grid) override;
    // The redraw passes no support lines (selector -1).
    void DrawClimateFlowDiagram(int n, bool flag) override;
    void DrawClimateFlowDiagramArea(int partArea) override;
    void DrawBuilding(int n, bool flag) override;
    void Draw_Klimat_FTemp(int n, bool flag) override;
    void Draw_Build_Temp(int n, bool flag) override;
    void DrawBuildingTemperature(int n, bool flag) override;
    void DrawBuildingTemperature2(int n, bool flag) override;

    // The diagram options of the program's settings, project and main module.
    static DiagramOptions programOptions();

private:
    template <typename Draw> void draw(Draw &&procedure);

    HourAxisDrawer hourAxis_;
    // What a frame leaves for the curves drawn after it (the flow axis factor, the draft scale top).
    DiagramFrameState frame_;
};

} // namespace qel
