/*
 * Turns presses, moves and releases of the pointer into edits of the drawing's bodies, and runs
 * the commands that add, copy, remove and turn them. A press picks a body and copies its outline
 * into the workspace's draw arrays and the Pick values; dragging changes only that copy, and
 * release rounds it, writes it to the body and rebuilds the points. A hover must come before a
 * drag, because it stores the handle that the drag steps act on. Commands change the body list
 * directly; AfterCommand then rebuilds the geometry and clears the selection.
 */
#include "drawing/drawing_editor.h"

#include "common/number_format.h"
#include "drawing/plane_geometry.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel::drawing {

namespace {
// The index pairs of corners 1..4 and midpoints 1..4 in the workspace's corner tables.
constexpr std::array<std::pair<int, int>, 4> kOutline{{{1, 1}, {2, 1}, {2, 2}, {1, 2}}};
constexpr int kFullDrawingText = 7711;
// Lower bound for both extents during a resize, in plan metres.
constexpr float kMinExtent = 0.2f;

} // namespace

// The panel hangs down from its top, so a press too near the bottom lifts it: with a height of 10,
// a press at y = 4 puts the top at 15 and the lower edge at 5.
PanelPlace PlacePanel(float x, float y, float panelWidth, float panelHeight, float lotScaleWidth) {
    PanelPlace p{x, y};
    if (p.top < panelHeight)
        p.top = 1.5f * panelHeight;
    if (lotScaleWidth - p.left < panelWidth)
        p.left = lotScaleWidth - panelWidth;
    return p;
}

// The margin of 20 is still inside: a panel from x = 10 with width 30 is left only beyond x = 60.
bool OutsidePanel(float x, float y, float left, float top, float width, float height) {
    return x < left - 20 || x > left + width + 20 || y > top + 20 || y < top - height - 20;
}

double RadOf(double degrees) {
    return degrees * kPi / 180;
}

// The early returns keep the root away from zero and from a negative value when rounding pushes x
// past 1. In between, x = 0.5 gives -0.5236 + 1.5708 = 1.0472, or 60 degrees.
double ArcCos(double x) {
    if (x < -0.9999)
        return kPi;
    if (x > 0.9999)
        return 0;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

// Both arguments are kept by reference and must outlive the editor.
DrawingEditor::DrawingEditor(DrawingWorkspace &ws, EditorServices &services) : ws_(ws), services_(services) {}

// Checked against CubeNr and not the vector's size, since slot 0 is a filler and slots past CubeNr
// may remain after a removal.
CubeClass &DrawingEditor::cube(int n) {
    if (n < 1 || n > ws_.drawing().CubeNr)
        throw vb::SubscriptOutOfRange();
    return ws_.drawing().Cube.at(static_cast<size_t>(n));
}

// Index -1 is the last pointer position, 0 the centre, 1 to 4 the corners and 11 to 14 the side
// midpoints. The arrays store them one place higher so that -1 fits.
void DrawingEditor::setDraw(int i, float x, float y) {
    ws_.DrawX.at(static_cast<size_t>(i + 1)) = x;
    ws_.DrawY.at(static_cast<size_t>(i + 1)) = y;
}

// ---- Pointer events ----

PressOutcome DrawingEditor::press(int button, int shift, float x, float y) {
    PressOutcome out;
    PressX = x, PressY = y;
    setDraw(-1, x, y);
    TurnStarted = 0;
    const int bodies = ws_.drawing().CubeNr;
    if (shift != 0) {
        if (bodies < 1) {
            out.showList = true;
            return out;
        }
        // With shift the press need not hit a body: the nearest centre wins, and on a tie the
        // lower number.
        int nearest = 1;
        const auto distance = [&](int n) { return PointDistance(x, y, cube(n).Xo, cube(n).Yo); };
        float best = distance(1);
        for (int n = 2; n <= bodies; ++n)
            if (const float d = distance(n); d < best)
                best = d, nearest = n;
        ValdFigur = static_cast<std::int16_t>(nearest);
        SelectCube(x, y);
        out.showPanel = true;
        return out;
    }
    if (GraphicMode == 0) {
        ValdFigur = static_cast<std::int16_t>(GetPointedObject(x, y));
        if (button == kLeftButton && ValdFigur > 0) {
            SelectCube(x, y);
        } else if (button == kRightButton) {
            if (ValdFigur < 1) {
                out.showList = true;
            } else {
                SelectCube(x, y);
                out.showPanel = true;
            }
        }
        Moved = 0;
    } else if (GraphicMode == 5) {
        if (button == kLeftButton) {
            // The first test is needed because release and a right press on empty ground leave
            // mode 5 with no body selected. A hit on a handle or the interior keeps the outline,
            // so that a drag can follow.
            if (ValdFigur < 1 || ws_.InFigControl(ValdFigur, 1, x, y) == kHandleNone) {
                ValdFigur = 0;
                GraphicMode = 0;
            }
        } else if (button == kRightButton) {
            ValdFigur = static_cast<std::int16_t>(GetPointedObject(x, y));
            if (ValdFigur > 0) {
                SelectCube(x, y);
                out.showPanel = true;
            } else {
                out.showList = true;
            }
        }
    }
    return out;
}

void DrawingEditor::move(int button, float x, float y) {
    if (button == kLeftButton) {
        // The handle is not looked up again while the button is down, so a side keeps being
        // dragged even when the pointer leaves it.
        if (ValdFigur > 0)
            ModCube(x, y);
        Moved = 1;
        return;
    }
    if (button != 0)
        return;
    MousePointer = kPointerDefault;
    ValdFigurControl = static_cast<std::int16_t>(ValdFigur > 0 ? ws_.InFigControl(ValdFigur, 1, x, y) : 0);
    if (ValdFigurControl > 0)
        MousePointer = PointerFor(ValdFigurControl);
}

void DrawingEditor::release() {
    if (GraphicMode == 5 && Moved == 1 && ValdFigur > 0) {
        CubeClass &c = cube(ValdFigur);
        const CubeClass before = c;
        // The outline's centre, size and angle reach the body only here. The sizes use the same
        // grid steps as the centre, and the angle is rounded to whole degrees.
        c.Xo = RoundToStep(DrawX(0), ws_.Udx);
        c.Yo = RoundToStep(DrawY(0), ws_.Udy);
        c.XL = RoundToStep(PickXL, ws_.Udx);
        c.YL = RoundToStep(PickYL, ws_.Udy);
        c.Angle = RoundToStep(PickAngle, 1);
        // A press and release without an edit is no change of the project.
        if (!(c == before))
            services_.stampChange();
        Set_all_point_and_lines();
        ValdFigur = 0;
    }
    Moved = 0;
}

int DrawingEditor::GetPointedObject(float x, float y) {
    // Where bodies overlap the lowest number wins. The test is for nonzero, not positive, because
    // the interior code is -1.
    for (int n = 1; n <= ws_.drawing().CubeNr; ++n)
        if (ws_.InFigControl(n, 0, x, y) != 0)
            return n;
    return 0;
}

void DrawingEditor::SelectCube(float x, float y) {
    if (ValdFigur < 1)
        return;
    GraphicMode = 5;
    PickUpCube(ValdFigur, x, y);
}

int DrawingEditor::PointerFor(int handle) const {
    // In quadrants 2 and 4 the body lies on its side, so its north handle moves along x and needs
    // the west-east pointer.
    const bool upright = AngleQuadrant == 1 || AngleQuadrant == 3;
    switch (handle) {
    case kHandleCentre:
        return kPointerFourWay;
    case kHandleNorth:
    case kHandleSouth:
        return upright ? kPointerNorthSouth : kPointerWestEast;
    case kHandleEast:
    case kHandleWest:
        return upright ? kPointerWestEast : kPointerNorthSouth;
    case kHandleRotate:
        return kPointerNoDrop;
    default:
        return kPointerDefault;
    }
}

void DrawingEditor::ChooseFromList(int listIndex) {
    if (listIndex < 0 || listIndex >= ws_.drawing().CubeNr)
        return;
    ValdFigur = static_cast<std::int16_t>(listIndex + 1);
}

// ---- The outline ----

void DrawingEditor::PickUpCube(int body, float x, float y) {
    const CubeClass &c = cube(body);
    PickXL = c.XL, PickYL = c.YL, PickAngle = c.Angle;
    TurnStarted = 0;
    // Lets the first resize step of a new pick through without waiting.
    waiting_ = false;
    CalcAngleMode();
    setDraw(-1, x, y);
    // The points come from the last rebuild, so the body's geometry must be up to date before it
    // is picked.
    const BodyGeometry &g = ws_.Body(body);
    const auto at = [this](int p) { return std::pair{ws_.Punkt(p).X, ws_.Punkt(p).Y}; };
    const auto [cx, cy] = at(g.CenterPunkt);
    setDraw(0, cx, cy);
    for (int k = 1; k <= 4; ++k) {
        const auto [px, py] = at(g.Corner[static_cast<size_t>(k)]);
        setDraw(k, px, py);
        const auto [mx, my] = at(ws_.MittPunkt(body, k));
        setDraw(10 + k, mx, my);
    }
}

void DrawingEditor::CalcAngleMode() {
    float a = PickAngle;
    while (a < -45)
        a += 360;
    while (a >= 315)
        a -= 360;
    // The angle is now in -45 up to but not including 315, which gives quadrants 1 to 4: 90 gives
    // Int(1.5) + 1 = 2, and -90, first raised to 270, gives 4.
    AngleQuadrant = static_cast<int>(vb::Int((a + 45) / 90)) + 1;
}

void DrawingEditor::CalcMyCube() {
    std::array<std::array<float, 3>, 3> cx{}, cy{};
    ws_.CalcCorners(0, cx, cy, DrawX(0), DrawY(0), PickXL, PickYL, PickAngle);
    for (int k = 1; k <= 4; ++k) {
        const auto [i, j] = kOutline[static_cast<size_t>(k - 1)];
        setDraw(k, cx[i][j], cy[i][j]);
    }
    // The midpoints come back in the same tables, so the corners have to be stored before this
    // call.
    ws_.CalcMittPoints(cx, cy, DrawX(0), DrawY(0), PickXL, PickYL, PickAngle);
    for (int k = 1; k <= 4; ++k) {
        const auto [i, j] = kOutline[static_cast<size_t>(k - 1)];
        setDraw(10 + k, cx[i][j], cy[i][j]);
    }
}

// After a step at 1000 ms, a move at 1200 is dropped and one at 1300 is taken. Dropped moves are
// not queued; the next accepted step measures the whole shift from the press point.
bool DrawingEditor::ResizeWaiting() {
    if (waiting_ && services_.nowMs() - resizeStepAt_ >= kResizeThrottleMs)
        waiting_ = false;
    return waiting_;
}

void DrawingEditor::ModCube(float x, float y) {
    switch (ValdFigurControl) {
    case kHandleCentre: {
        // The shift since the previous step, not since the press; it relies on the pointer
        // position being stored at the end of this method.
        const float dx = x - DrawX(-1), dy = y - DrawY(-1);
        for (int i : {0, 1, 2, 3, 4, 11, 12, 13, 14})
            setDraw(i, DrawX(i) + dx, DrawY(i) + dy);
        break;
    }
    case kHandleNorth:
    case kHandleEast:
    case kHandleSouth:
    case kHandleWest:
        if (ResizeWaiting())
            return;
        waiting_ = true;
        resizeStepAt_ = services_.nowMs();
        ChangeSizePickedFigure(ValdFigurControl, ValdFigur, x, y, PickAngle);
        break;
    case kHandleRotate:
        rotationStep(x, y);
        break;
    default:
        break;
    }
    setDraw(-1, x, y);
}

void DrawingEditor::ChangeSizePickedFigure(int mode, int body, float changeX, float changeY, float angle) {
    if (mode < kHandleNorth || mode > kHandleWest)
        return;
    float a = angle;
    while (a < -45)
        a += 360;
    while (a > 315)
        a -= 360;
    const int sector = a <= 45 ? 0 : a <= 135 ? 1 : a <= 225 ? 2 : 3;
    // Measured from the press and added to the body's stored size, which stays unchanged during
    // the drag, so repeated steps do not add up.
    const float dx = changeX - PressX, dy = changeY - PressY;
    const CubeClass &c = cube(body);
    // Per side: whether the shift runs along x in sectors A and C, and the sign the shift adds to the extent
    // in sectors A..D.
    struct Side {
        bool alongXInAC;
        std::array<int, 4> sign;
        int cornerA, cornerB;
    };
    static constexpr std::array<Side, 4> kSides{{
        {false, {1, 1, -1, -1}, 1, 2}, // north
        {true, {1, -1, -1, 1}, 2, 3},  // east
        {false, {-1, -1, 1, 1}, 4, 3}, // south
        {true, {-1, 1, 1, -1}, 4, 1},  // west
    }};
    const Side &side = kSides[static_cast<size_t>(mode - kHandleNorth)];
    // At angle 0 the north side follows dy. In sector 1, around 90 degrees, both sides of the
    // comparison are false and it follows dx.
    const bool alongX = side.alongXInAC == (sector % 2 == 0);
    float d = alongX ? dx : dy;
    const int sign = side.sign[static_cast<size_t>(sector)];
    const bool northSouth = mode == kHandleNorth || mode == kHandleSouth;
    const float base = northSouth ? c.YL : c.XL;
    float extent = base + static_cast<float>(sign) * d;
    if (extent < kMinExtent) {
        // Across the opposite side: the side stops 0.2 m short of it, and the opposite side stays put.
        extent = kMinExtent;
        // The sign is 1 or -1, so multiplying by it turns the change of extent back into a shift.
        // An east side at angle 0 with XL 10 dragged by -12 gives 0.2 - 10 = -9.8.
        d = static_cast<float>(sign) * (kMinExtent - base);
    }
    (northSouth ? PickYL : PickXL) = extent;
    const float sx = alongX ? d : 0, sy = alongX ? 0 : d;
    const BodyGeometry &g = ws_.Body(body);
    for (int k : {side.cornerA, side.cornerB}) {
        const PointClass &p = ws_.Punkt(g.Corner[static_cast<size_t>(k)]);
        setDraw(k, p.X + sx, p.Y + sy);
    }
    // Half the shift for the centre matches the full change of extent, which keeps the opposite
    // side in place.
    const PointClass &centre = ws_.Punkt(g.CenterPunkt);
    setDraw(0, centre.X + sx / 2, centre.Y + sy / 2);
}

void DrawingEditor::rotationStep(float x, float y) {
    const float pointerAngle = -static_cast<float>(RadToDeg(VectorAngle(x, DrawX(0), y, DrawY(0))));
    // The first step only records the starting angles, so the body does not jump to the pointer's
    // direction.
    if (TurnStarted == 0) {
        turnStartAngle_ = PickAngle;
        pointerAngleStart_ = pointerAngle;
        TurnStarted = 1;
        return;
    }
    // Turns in whole degrees from the start angle: a pointer turn of 12.7 from 30 gives 42. Int
    // rounds down, so -12.3 counts as -13.
    PickAngle = vb::Int(pointerAngle - pointerAngleStart_) + turnStartAngle_;
    CalcAngleMode();
    CalcMyCube();
}

// ---- Body commands ----

void DrawingEditor::Set_all_point_and_lines() {
    ws_.Reset();
    for (int n = 1; n <= ws_.drawing().CubeNr; ++n)
        ws_.SetPunktsAndLines(n);
}

// An empty body after the last one, with its number; 0 when the drawing is full, which is told.
int DrawingEditor::appendBody() {
    QELArchFile &d = ws_.drawing();
    if (d.CubeNr >= QELArchFile::kLastListItem) {
        message(ws_.services().text(kFullDrawingText));
        return 0;
    }
    services_.stampChange();
    const int m = d.CubeNr + 1;
    if (d.Cube.size() <= static_cast<size_t>(m))
        d.Cube.resize(static_cast<size_t>(m) + 1);
    d.CubeNr = static_cast<std::int16_t>(m);
    // Taken after the resize, which can move the elements and would leave an earlier reference
    // dangling.
    CubeClass &c = d.Cube[static_cast<size_t>(m)];
    c = CubeClass{};
    c.MyNr = static_cast<std::int16_t>(m);
    ws_.Body(m) = BodyGeometry{};
    return m;
}

int DrawingEditor::NewBody() {
    const int m = appendBody();
    if (m == 0)
        return 0;
    ws_.drawing().Cube[static_cast<size_t>(m)].Name = ws_.services().text(4070) + " " + std::to_string(m);
    ws_.SetPunktsAndLines(m);
    return m;
}

int DrawingEditor::CopyBody(int n) {
    // Checked before appendBody, so a bad number leaves no empty body and no change stamp behind.
    if (n < 1 || n > ws_.drawing().CubeNr)
        return 0;
    const int m = appendBody();
    if (m == 0)
        return 0;
    ws_.CopyTo(n, m);
    ws_.SetPunktsAndLines(m);
    return m;
}

bool DrawingEditor::RemoveBody(int n) {
    QELArchFile &d = ws_.drawing();
    if (n < 1 || n > d.CubeNr)
        return false;
    const std::string question = ws_.services().text(4048) + " " + std::to_string(n) + "(" +
                                 d.Cube[static_cast<size_t>(n)].Name + ws_.services().text(4049);
    if (ws_.prompt().messageBox(question, MsgButtons::YesNo, MsgIcon::None, ws_.services().text(4050)) !=
        MsgResult::Yes)
        return false;
    services_.stampChange();
    const int last = d.CubeNr;
    // Body and geometry move together so that equal indexes still belong together. Removing 2 of 4
    // moves 3 to 2 and 4 to 3, then clears slot 4.
    for (int k = n; k < last; ++k) {
        d.Cube[static_cast<size_t>(k)] = d.Cube[static_cast<size_t>(k + 1)];
        ws_.Body(k) = ws_.Body(k + 1);
    }
    d.Cube[static_cast<size_t>(last)] = CubeClass{};
    ws_.Body(last) = BodyGeometry{};
    d.CubeNr = static_cast<std::int16_t>(last - 1);
    // The moved bodies still carry their old numbers.
    for (int k = 1; k <= d.CubeNr; ++k)
        d.Cube[static_cast<size_t>(k)].MyNr = static_cast<std::int16_t>(k);
    // A number past the new end would make cube() throw.
    if (ValdFigur > d.CubeNr)
        ValdFigur = 0;
    return true;
}

void DrawingEditor::AfterCommand() {
    Set_all_point_and_lines();
    // A press that hits no body ends mode 5 and sets ValdFigur to 0, which returns the editor to
    // browsing.
    press(kLeftButton, 0, 2000, 2000);
}

void DrawingEditor::TurnPlan(int index, float step, float *minXOut, float *minYOut, float *maxXOut,
                             float *maxYOut) {
    float minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (int i = 1; i <= ws_.PunktNr; ++i) {
        const PointClass &p = ws_.Punkt(i);
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    // Without points the start values would still stand, with the minimum above the maximum.
    if (ws_.PunktNr < 1)
        minX = minY = maxX = maxY = 0;
    const float xm = (minX + maxX) / 2, ym = (minY + maxY) / 2;
    const float s = index == 1 ? -step : step;
    for (int n = 1; n <= ws_.drawing().CubeNr; ++n)
        Turn_MyCube(n, xm, ym, s);
    if (ws_.drawing().CubeNr > 0 && s != 0)
        services_.stampChange();
    Set_all_point_and_lines();
    // The first pointer stands for all four: a caller that passes it must pass the others too. The
    // extent is the one before the turn.
    if (minXOut)
        *minXOut = minX, *minYOut = minY, *maxXOut = maxX, *maxYOut = maxY;
}

void DrawingEditor::Turn_MyCube(int body, float xm, float ym, float step) {
    CubeClass &c = cube(body);
    const double r = std::sqrt(static_cast<double>(c.Xo - xm) * (c.Xo - xm) +
                               static_cast<double>(c.Yo - ym) * (c.Yo - ym));
    // Angle grows clockwise while the position below turns counter-clockwise for a positive step,
    // hence the minus. It may leave the 0 to 360 range; CalcAngleMode and ChangeSizePickedFigure
    // bring it back when they read it.
    c.Angle -= step;
    // A body on the turning centre only changes its angle; going on would divide by zero.
    if (r == 0)
        return;
    // ArcCos covers only the upper half circle, so a centre below ym takes the negative angle.
    // Turning (15, 10) about (10, 10) by 90 degrees gives r = 5, phi = 0 and a new centre at about
    // (10, 15).
    double phi = ArcCos((c.Xo - xm) / r);
    if (c.Yo < ym)
        phi = -phi;
    double g = phi + RadOf(step);
    while (g < -kPi)
        g += 2 * kPi;
    while (g > kPi)
        g -= 2 * kPi;
    c.Xo = static_cast<float>(r * std::cos(g) + xm);
    c.Yo = static_cast<float>(r * std::sin(g) + ym);
}

void DrawingEditor::Turn(int p, double t) {
    // The result is used as the point's angle, despite the call's name; the radius is read from
    // PunktDistanceXY afterwards.
    const double d = ws_.DistanceFromGraphCenter(p);
    double b = d + t;
    while (b < -kPi)
        b += 2 * kPi;
    while (b > kPi)
        b -= 2 * kPi;
    PointClass &point = ws_.Punkt(p);
    point.X = static_cast<float>(ws_.GraphCenterX + ws_.PunktDistanceXY * std::cos(b));
    point.Y = static_cast<float>(ws_.GraphCenterY + ws_.PunktDistanceXY * std::sin(b));
}

void DrawingEditor::TurnPointsPreview(Canvas *picture) {
    for (int i = 1; i <= ws_.PunktNr; ++i) {
        // Copied first because Turn overwrites the point, and the second line is drawn from the
        // old place to the new one.
        const float oldX = ws_.Punkt(i).X, oldY = ws_.Punkt(i).Y;
        if (picture)
            picture->line(ws_.GraphCenterX, ws_.GraphCenterY, oldX, oldY, kBlack);
        Turn(i, kPi / 90);
        if (picture)
            picture->line(oldX, oldY, ws_.Punkt(i).X, ws_.Punkt(i).Y, kBlack);
    }
}

} // namespace qel::drawing
