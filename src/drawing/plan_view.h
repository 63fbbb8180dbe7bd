#pragma once
// The drawing editor's plan picture without a window: where the plot goes in the window and at what
// scale, the guide grid, the north arrow, the whole plan with its bodies, the dashed outline of a body
// being dragged, and the printed list of the drawing.
#include "common/canvas.h"
#include "drawing/drawing_workspace.h"

#include <functional>
#include <string>
#include <vector>

namespace qel::drawing {

// A rectangle in the window's units.
struct PlotRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// Where the plot picture goes inside the area the window leaves for it. Fit mode keeps the plot's
// proportions; fill mode takes the whole area and scrolls the part of the plot that does not fit.
struct LotLayout {
    PlotRect lot;
    float HBK = 0;                     // plot length / plot width
    std::int16_t ScrollDirectionX = 0; // fill mode: 0 scrolls along the length, 1 along the width
    float ScrollValue = 0;             // fill mode: metres of the plot hidden, the scroll bar's range
    int scrollMax = 0;                 // ScrollValue rounded, halves to even
};
// An empty plot (no length or width) takes the whole area and scrolls nothing.
LotLayout LayOutLot(const PlotRect &area, float lotWidth, float lotLength, bool fill);

// The plan picture's scale (metres, y up) with a 2 % margin; in fill mode only the visible part,
// scrollValue metres in along the scroll direction. visible is that part, for the overview's frame.
struct PlanScale {
    double left = 0, top = 0, right = 0, bottom = 0;
    double visibleX1 = 0, visibleY1 = 0, visibleX2 = 0, visibleY2 = 0;
};
PlanScale ScaleOfPlan(float lotWidth, float lotLength, bool fill, int scrollDirectionX, int scrollMax,
                      int scrollValue);

// The light-grey guide grid over x1..x2, y1..y2: lines every gridStep metres (rounded to whole metres),
// every thick-th after the first drawn 3 pixels wide with a border line along both axes; a negative
// thick draws neither. A step that rounds to 0 draws no grid.
void DrawStodLinjer(Canvas &c, double x1, double x2, double y1, double y2, float gridStep, int thick);

// The north arrow: its head's base at height y, the tip above, the letter N beside the tip.
void DrawNorthArrow(Canvas &c, double x, double y, double size, RgbColor color);

// What the plan drawing needs of the editor besides the workspace.
struct PlanState {
    bool fill = false;
    int scrollDirectionX = 0, scrollMax = 0, scrollValue = 0;
    int selected = 0; // drawn with its handles
    int leftOut = 0;  // not drawn (the body being dragged)
};
// Clears and draws the plot: scale, grid, north arrow and every body. The turning centre becomes the
// mean of the points ((0, 0) with none). The overview, when given, shows the whole plot in fill mode
// with the visible part framed in red.
void DrawPlan(Canvas &lot, Canvas *overview, DrawingWorkspace &ws, const PlanState &state);

// The outline of the body being dragged, dashed, with a red ring about its centre: DrawX/DrawY 0 the
// centre, 1..4 the corners.
void DrawOutline(Canvas &lot, const DrawingWorkspace &ws);

// The printed list of the drawing: 40 lines a page at 7 + 0.4 i cm, each page under the program's page
// frame. The title of a list of more than one page carries the page count.
inline constexpr int kDrawingListLinesPerPage = 40;
int DrawingListPages(int lineCount);
std::string DrawingListTitle(const std::string &title, int lineCount, const std::string &pagesWord);
// The lines of page (0 the first) on a canvas already in layout centimetres.
void PrintDrawingListPage(Canvas &page, const std::vector<std::string> &lines, int lineCount, int pageIndex);

} // namespace qel::drawing
