#pragma once
// The drawing editor's pointer handling without a window: picking a body, its handles and their pointer
// shapes, dragging the outline (move, resize, rotate) in plan coordinates, writing it back at release,
// and the body commands (new, copy, remove, turning the plan). The window passes mouse events in plan
// metres and draws what this leaves in the workspace's outline arrays.
//
// Time comes from an injected clock so that the resize throttle can be tested without a timer.
#include "common/canvas.h"
#include "drawing/drawing_workspace.h"

#include <cstdint>

namespace qel::drawing {

// What the editor needs from the program around it.
class EditorServices {
public:
    virtual ~EditorServices() = default;
    // A monotonic time in milliseconds.
    virtual std::int64_t nowMs() = 0;
    // Renews the open project's change stamp.
    virtual void stampChange() = 0;
};

// Mouse pointer numbers of the window.
inline constexpr int kPointerDefault = 0, kPointerNorthSouth = 7, kPointerWestEast = 9, kPointerNoDrop = 12,
                     kPointerFourWay = 15;

// Handle codes of a picked body.
inline constexpr int kHandleNone = 0, kHandleInterior = -1, kHandleCentre = 5, kHandleNorth = 11,
                     kHandleEast = 12, kHandleSouth = 13, kHandleWest = 14, kHandleRotate = 25;

inline constexpr int kLeftButton = 1, kRightButton = 2;
inline constexpr int kResizeThrottleMs = 300;

// What the window shows after a press.
struct PressOutcome {
    bool showPanel = false; // the command panel at the press point
    bool showList = false;  // the body list
};

// Where the command panel goes for a press at (x, y): below the top edge, inside the right edge.
struct PanelPlace {
    float left = 0, top = 0;
};
PanelPlace PlacePanel(float x, float y, float panelWidth, float panelHeight, float lotScaleWidth);
// A hovering pointer this far outside the panel's rectangle hides the panel (y grows upward, the panel
// hangs down from its top).
bool OutsidePanel(float x, float y, float left, float top, float width, float height);

// x degrees in radians, with pi as 3.1416.
double RadOf(double degrees);
// The angle whose cosine is x; beyond +-0.9999 it is 0 or 3.1416.
double ArcCos(double x);

class DrawingEditor {
public:
    DrawingEditor(DrawingWorkspace &ws, EditorServices &services);

    DrawingWorkspace &workspace() { return ws_; }

    std::int16_t ValdFigur = 0;        // selected body, 0 none
    std::int16_t GraphicMode = 0;      // 0 browsing, 5 a body picked
    std::int16_t ValdFigurControl = 0; // handle under the pointer at the last hover
    std::int16_t Moved = 0;            // 1 once dragged since the last press
    int MousePointer = kPointerDefault;
    float PressX = 0, PressY = 0;
    // The outline being dragged; its corners and midpoints are the workspace's DrawX/DrawY.
    float PickXL = 0, PickYL = 0, PickAngle = 0;
    int AngleQuadrant = 1;
    std::int16_t TurnStarted = 0;

    // ---- Pointer events, plan coordinates ----
    PressOutcome press(int button, int shift, float x, float y);
    // Button 1: a drag step; button 0: hover; other buttons nothing.
    void move(int button, float x, float y);
    void release();

    // The first body whose box widened by its handle radius holds the point; 0 none.
    int GetPointedObject(float x, float y);
    // Picks body ValdFigur for editing; nothing when none is selected.
    void SelectCube(float x, float y);
    // The pointer shape for a handle code with the current quadrant.
    int PointerFor(int handle) const;
    // Chooses body nr from the list; the mode stays.
    void ChooseFromList(int listIndex);

    // ---- The outline ----
    void PickUpCube(int body, float x, float y);
    void ModCube(float x, float y);
    void ChangeSizePickedFigure(int mode, int body, float changeX, float changeY, float angle);
    void CalcAngleMode();
    void CalcMyCube();
    // True while a resize step waits for the throttle.
    bool ResizeWaiting();
    float DrawX(int i) const { return ws_.DrawX.at(static_cast<size_t>(i + 1)); }
    float DrawY(int i) const { return ws_.DrawY.at(static_cast<size_t>(i + 1)); }

    // ---- Body commands ----
    // Rebuilds points, lines and facades from all bodies.
    void Set_all_point_and_lines();
    // A new body with the class defaults; 0 and a message when the drawing is full.
    int NewBody();
    // A copy of body n at the end; 0 and a message when the drawing is full.
    int CopyBody(int n);
    // Asks, then removes body n and moves the later bodies down; false when not removed.
    bool RemoveBody(int n);
    // After a panel command: rebuild, then a left press far outside the plan.
    void AfterCommand();

    // Turns every body about the centre of the points' extent: index 0 counter-clockwise by step degrees,
    // index 1 clockwise. The extent is left in the out values for the window's cross.
    void TurnPlan(int index, float step, float *minX = nullptr, float *minY = nullptr, float *maxX = nullptr,
                  float *maxY = nullptr);
    void Turn_MyCube(int body, float xm, float ym, float step);
    // Turns point p of the table about the graph centre by t radians.
    void Turn(int p, double t);
    // Turns every point 2 degrees about the graph centre, drawing each move; the points stay until the
    // next rebuild.
    void TurnPointsPreview(Canvas *picture);

private:
    int appendBody();
    CubeClass &cube(int n);
    void setDraw(int i, float x, float y);
    void rotationStep(float x, float y);
    void message(const std::string &text) { ws_.prompt().messageBox(text); }

    DrawingWorkspace &ws_;
    EditorServices &services_;
    bool waiting_ = false;
    std::int64_t resizeStepAt_ = 0;
    float pointerAngleStart_ = 0, turnStartAngle_ = 0;
};

} // namespace qel::drawing
