#pragma once
// What the duration diagrams draw with: lines, filled boxes, texts and vertical captions in diagram units
// (x 0..100 along the duration axis, y in the unit of the diagram kind), the pen, the text colour, the
// bold switch of the picture box and the hour axis. The drawing target (printer, preview page or picture
// box) and the mapping onto it are the implementation's; the frames and curves only give diagram points,
// so the results window, the copy window and printed pages draw the same calls.
#include "common/canvas.h"
#include "common/number_locale.h"
#include "common/required_function.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

class DiagramDrawing {
public:
    virtual ~DiagramDrawing() = default;
    virtual void DrawPageLine(double x1, double y1, double x2, double y2, RgbColor colour) = 0;
    virtual void FillPageBox(double x1, double y1, double x2, double y2, RgbColor colour) = 0;
    // Alignment 0 top-left, 1 top middle, 2 bottom-left, 3 bottom middle, 4 top-right at the point.
    virtual void PrintTextAt(int alignment, double x, double y, const std::string &text) = 0;
    virtual void SetPrintForeColor(RgbColor colour) = 0;
    virtual void PrintVerticalText(double x, double y, const std::string &text) = 0;
    // Negative: dotted; the magnitude is the width in printer pixels.
    virtual void LineW(double width) = 0;
    // The picture box's bold; printed text keeps the page font.
    virtual void SetBoxBold(bool on) = 0;
    // The duration axis in hours (axis position -1, 0, 1 or 2; layout code).
    virtual void DrawHourAxis(int axisPosition, int layoutCode, RgbColor colour) = 0;
    // True while the diagram goes to a page (printer or preview), false on a picture box.
    virtual bool onPage() const = 0;
};

// The options and program state the frames and curves read; the caller fills it from its own state, so
// nothing here reaches the program.
struct DiagramOptions {
    std::int16_t DiagramType = 0;
    float Axelstart = 0; // % of the duration axis where it starts; 0 or less: the whole axis
    bool CurvesAsBars = false;
    bool Raster = false;
    bool Partdesk1 = false; // help lines of the gain components
    bool MemkurvBalans = false;
    bool MemkurvRumstemp = false;
    bool MemkurvUtetemp = false;
    bool ShowMaxMinIndoorTemp = false;
    bool AdvanceUser = false;
    bool HourScale = false;
    bool DebugModeStrip = false; // DebugFlags element 0
    bool WeekdayHolidaySplit = false;
    bool AirWeekdayHolidaySplit = false;
    bool UserWeekdayHolidaySplit = false;
    std::array<bool, 10> DiagOption_m2{};
    std::array<RgbColor, 3> GainLineColor{};   // LineColor(2, k)
    std::array<RgbColor, 5> IndoorLineColor{}; // LineColor(3, k)
    std::string climateName;
    NumberFormat format; // the locale's decimal sign
};

// Values a frame leaves for the curve procedure drawn after it.
struct DiagramFrameState {
    std::int16_t Effskala = 40;  // W/m², top of the power axis
    float FlowAxisFactor = 1000; // diagram units per l/s·m² of the air-flow frame
    float DraftScaleTop = 1;     // air changes per hour at the top of the natural-draft zone
};

// One class's segment of a curve from the previous point: as a step (vertical at the previous x, then
// horizontal at the new value) or as one straight line.
inline void DrawCurveSegment(DiagramDrawing &d, bool asBars, double prevX, double prevValue, double x,
                             double value, RgbColor colour) {
    if (asBars) {
        d.DrawPageLine(prevX, prevValue, prevX, value, colour);
        d.DrawPageLine(prevX, value, x, value, colour);
    } else {
        d.DrawPageLine(prevX, prevValue, x, value, colour);
    }
}

// The arrow head at a curve's end: on the left axis (x 0, tip at -3) or the right one (x 100, tip at 103).
inline void DrawEndMarker(DiagramDrawing &d, bool left, double y, double halfHeight, RgbColor colour) {
    const double x0 = left ? 0 : 100;
    const double tip = left ? -3 : 103;
    d.DrawPageLine(x0, y, tip, y + halfHeight, colour);
    d.DrawPageLine(x0, y, tip, y - halfHeight, colour);
}

class DurationDiagramTables;
class UserTexts;
class Prompt;

// One frame or curve call: where it draws, what it reads and whom it tells of an error.
struct DiagramCall {
    DiagramDrawing &draw;
    const DiagramOptions &options;
    DiagramFrameState &frame;
    const DurationDiagramTables &tables;
    const UserTexts &texts;
    Prompt &prompt;
    RequiredFunction<void()> mousePointerToDefault; // the main window's pointer back to the default
    int USERDAY_I = 1;                              // day type shown: 1 weekday, 2 holiday
};

} // namespace qel
