#pragma once
// The results window's two duration diagrams, one per day part: preparing a picture box (scale,
// background, frame, heading font), choosing the power scale from the run's per-class values, and
// redrawing both boxes with the diagram kind of the main window's diagram menu. Axes and curves are drawn
// by the print engine; the windows and the engine are reached through the interfaces below.
#include "common/canvas.h"

#include <memory>

namespace qel {

// The picture boxes and the main-window details the diagrams use.
class ResultDiagramWindows {
public:
    virtual ~ResultDiagramWindows() = default;
    // The results window's box Varak(index), index 1 or 2.
    virtual Canvas &resultsBox(int index) = 0;
    virtual void setResultsBoxVisible(int index, bool visible) = 0;
    // The copy-graph window's box Varak.
    virtual Canvas &copyGraphBox() = 0;
    virtual void setCopyGraphBoxVisible(bool visible) = 0;
    // Whether the main window's menu MNUHelp_ShowResInSiff is checked.
    virtual bool showResultsInFigures() const = 0;
    // The main window's mouse pointer: 11 hourglass, 0 default.
    virtual void setMousePointer(int pointer) = 0;
    // The recent-projects list of the main window's File menu.
    virtual void refreshRecentProjects() = 0;
};

// The print engine's duration-diagram procedures: axes and frame for a day part, then the curves.
class DurationDiagramEngine {
public:
    virtual ~DurationDiagramEngine() = default;
    virtual void DrawHourDiagram(int dayPart, RgbColor back, RgbColor frame, RgbColor grid) = 0;
    virtual void DrawNaturalDraftDiagram(int dayPart, RgbColor back, RgbColor frame, RgbColor grid) = 0;
    virtual void DrawClimateFlowDiagram(int n, bool flag) = 0;
    // The climate and air-flow diagram with one part area marked: 0 heat recovery, 1 reheating in the
    // heating coil, 2 cooling in the cooling coil, 3 reheating by radiators, 4 cooling of the building by
    // the supply air; -1 marks nothing.
    virtual void DrawClimateFlowDiagramArea(int partArea) = 0;
    virtual void DrawBuilding(int n, bool flag) = 0;
    virtual void Draw_Klimat_FTemp(int n, bool flag) = 0;
    virtual void Draw_Build_Temp(int n, bool flag) = 0;
    virtual void DrawBuildingTemperature(int n, bool flag) = 0;
    virtual void DrawBuildingTemperature2(int n, bool flag) = 0;
};

// The run's per-class values that set the power scale (day type 1..2, day part 1..2, class).
class DiagramRunValues {
public:
    virtual ~DiagramRunValues() = default;
    virtual int TempClassMin(int dayPart) const = 0;
    virtual int TempClassMax(int dayPart) const = 0;
    virtual float SolarLoadByTempClass(int dayType, int dayPart, int tempClass) const = 0;
    virtual float FanScheduleByClass(int dayType, int dayPart, int tempClass) const = 0;
};

struct ResultDiagramGlobals {
    std::shared_ptr<ResultDiagramWindows> windows;
    std::shared_ptr<DurationDiagramEngine> engine;
};
ResultDiagramGlobals &resultDiagrams();

inline constexpr RgbColor kDiagramGrid = 0xE0E0E0;

// Prepares the box of the current day part (Pv_DayPart) for drawing.
void PrepareDiagramBox(RgbColor background, RgbColor frame);
// Effskala from the run's values of day type USERDAY_I, unless the user fixed the scale.
void AutoScaleUnlessManual(const DiagramRunValues &run, int USERDAY_I);
// The scale for a largest value: the smallest of 1, 2, 4, 10, 20, ..., 10000 above it; 20000 from 10000.
std::int16_t PowerScaleFor(double largest);
// Redraws both duration diagrams of the results window, scaled by the program's last run, where a window
// has lent its boxes; without boxes there is nothing to redraw.
void DrawResultDiagrams();

// Colours of the part-area view: light grey boxes with black lines and a white grid.
inline constexpr RgbColor kPartAreaBack = 0xE0E0E0;
// Redraws both diagrams of the results window in the part-area view's colours, the climate and air-flow
// diagram (diagram type 0) with partArea marked (-1 none). With hourglass the main window's pointer shows
// the hourglass meanwhile.
void DrawPartAreaDiagrams(int partArea, bool hourglass);

} // namespace qel
