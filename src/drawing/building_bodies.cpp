// The building bodies in the editor: corner and handle geometry, registration of their points and
// outline, the facade type of a side, rounding to the drawing resolution, hit tests, copy and release.
#include "common/number_format.h"
#include "drawing/drawing_workspace.h"
#include "drawing/plane_geometry.h"

#include <cmath>

namespace qel::drawing {

namespace {
// The outline order of the index pairs (1,1) (2,1) (2,2) (1,2).
constexpr std::array<std::pair<int, int>, 4> kOutline{{{1, 1}, {2, 1}, {2, 2}, {1, 2}}};
// Degrees to radians; the angles of the bodies are kept in degrees.
constexpr double kRad = kPi / 180;
} // namespace

// Places the corners on a circle around the centre, with half the diagonal as radius, and leaves
// that radius in Radie for the hit test and the selection circle. Angles count from the positive y
// axis towards positive x, and b is the diagonal's angle from the body's own y axis. With centre
// (0, 0), xl 8, yl 6 and angle 0 the radius is 5 and the corners, in outline order, are (-4, 3),
// (4, 3), (4, -3) and (-4, -3).
void DrawingWorkspace::CalcCorners(int body, std::array<std::array<float, 3>, 3> &cx,
                                   std::array<std::array<float, 3>, 3> &cy, float xo, float yo, float xl,
                                   float yl, float angle) {
    const double a = angle * kRad;
    BodyGeometry &g = Body(body);
    g.Radie = static_cast<float>(std::sqrt(static_cast<double>(yl) * yl + static_cast<double>(xl) * xl) / 2);
    const double b = yl != 0 ? std::atan(static_cast<double>(xl) / yl) : 0.0;
    const double r = g.Radie;
    const double c1 = r * std::cos(a + b), s1 = r * std::sin(a + b);
    const double c2 = r * std::cos(a - b), s2 = r * std::sin(a - b);
    const auto put = [&](int i, int j, double x, double y) {
        cx[i][j] = RoundToStep(static_cast<float>(x), Udx);
        cy[i][j] = RoundToStep(static_cast<float>(y), Udy);
    };
    put(1, 1, xo + s2, yo + c2);
    put(2, 1, xo + s1, yo + c1);
    put(2, 2, xo - s2, yo - c2);
    put(1, 2, xo - s1, yo - c1);
}

// Finds the middle of each side by going half a side length out from the centre, along the body's
// y axis or a quarter turn from it. With xl 8, yl 6 and angle 0 the points (1,1), (2,1), (2,2),
// (1,2) are (0, 3), (-4, 0), (0, -3) and (4, 0), so in outline order they run the opposite way
// round to the corners.
void DrawingWorkspace::CalcMittPoints(std::array<std::array<float, 3>, 3> &cx,
                                      std::array<std::array<float, 3>, 3> &cy, float xo, float yo, float xl,
                                      float yl, float angle) const {
    const double a = angle * kRad, c = (angle - 90) * kRad;
    const auto put = [&](int i, int j, double x, double y) {
        cx[i][j] = RoundToStep(static_cast<float>(x), Udx);
        cy[i][j] = RoundToStep(static_cast<float>(y), Udy);
    };
    put(1, 1, xo + yl / 2.0 * std::sin(a), yo + yl / 2.0 * std::cos(a));
    put(2, 1, xo + xl / 2.0 * std::sin(c), yo + xl / 2.0 * std::cos(c));
    put(2, 2, xo - yl / 2.0 * std::sin(a), yo - yl / 2.0 * std::cos(a));
    put(1, 2, xo - xl / 2.0 * std::sin(c), yo - xl / 2.0 * std::cos(c));
}

namespace {

// The first point's coordinate, replaced by each later one that is better.
template <class Coord, class Better>
float bestOfFour(Coord coord, int p1, int p2, int p3, int p4, Better better) {
    float v = coord(p1);
    for (int p : {p2, p3, p4})
        if (better(coord(p), v))
            v = coord(p);
    return v;
}

} // namespace

float DrawingWorkspace::MaxCoordOfFour(int mode, int p1, int p2, int p3, int p4) {
    // Mode 1 compares the X coordinates and mode 2 the Y coordinates; another mode gives 0 without
    // reading a point.
    if (mode != 1 && mode != 2)
        return 0;
    const auto coord = [&](int p) { return mode == 1 ? Punkt(p).X : Punkt(p).Y; };
    return bestOfFour(coord, p1, p2, p3, p4, [](float a, float b) { return a > b; });
}

float DrawingWorkspace::MinCoordOfFour(int mode, int p1, int p2, int p3, int p4) {
    if (mode != 1 && mode != 2)
        return 0;
    const auto coord = [&](int p) { return mode == 1 ? Punkt(p).X : Punkt(p).Y; };
    return bestOfFour(coord, p1, p2, p3, p4, [](float a, float b) { return a < b; });
}

void DrawingWorkspace::SetPunktsAndLines(int body) {
    CubeClass &c = cube(body);
    BodyGeometry &g = Body(body);
    // CornerX and CornerY serve first as scratch space for the side middles. CalcCorners must
    // overwrite them afterwards, because InSideMe and the searches along x read them as the true
    // corners.
    CalcMittPoints(g.CornerX, g.CornerY, c.Xo, c.Yo, c.XL, c.YL, c.Angle);
    for (const auto &[i, j] : kOutline)
        g.MittPunkts[i][j] =
            static_cast<std::int16_t>(AddNewCubePunkt(body, g.CornerX[i][j], g.CornerY[i][j]));
    CalcCorners(body, g.CornerX, g.CornerY, c.Xo, c.Yo, c.XL, c.YL, c.Angle);
    g.CenterPunkt = static_cast<std::int16_t>(AddNewCubePunkt(body, c.Xo, c.Yo));
    for (const auto &[i, j] : kOutline)
        g.CornerPunkt[i][j] =
            static_cast<std::int16_t>(AddNewCubePunkt(body, g.CornerX[i][j], g.CornerY[i][j]));
    // Corner lists the same four points in outline order under 1..4, so that the sides can be
    // formed from neighbouring entries.
    for (int k = 1; k <= 4; ++k)
        g.Corner[static_cast<size_t>(k)] = g.CornerPunkt[kOutline[static_cast<size_t>(k - 1)].first]
                                                        [kOutline[static_cast<size_t>(k - 1)].second];
    const auto &p = g.Corner;
    g.MaxX = MaxCoordOfFour(1, p[1], p[2], p[3], p[4]);
    g.MaxY = MaxCoordOfFour(2, p[1], p[2], p[3], p[4]);
    g.MinX = MinCoordOfFour(1, p[1], p[2], p[3], p[4]);
    g.MinY = MinCoordOfFour(2, p[1], p[2], p[3], p[4]);
    // Side k runs from corner k to the next one, and k % 4 + 1 takes side 4 back to corner 1 to
    // close the outline. LineRef keeps the number of the side, not of its line, and
    // FasadDataPointer ties the side to slot k of the body's facade types.
    for (int k = 1; k <= 4; ++k) {
        const int facade = AddFacade(body, p[static_cast<size_t>(k)], p[static_cast<size_t>(k % 4 + 1)]);
        g.LineRef[static_cast<size_t>(k)] = static_cast<std::int16_t>(facade);
        Fasade(facade).FasadDataPointer = static_cast<std::int16_t>(k);
    }
    c.LineRefNr = 4;
}

int DrawingWorkspace::WallFasad(int body, int slot) {
    const CubeClass &c = cube(body);
    const auto ref = [&c](int s) {
        if (s < 0 || s > 5)
            throw vb::SubscriptOutOfRange();
        return static_cast<int>(c.FasadDataRef[static_cast<size_t>(s)]);
    };
    // An entry above 4 holds a facade type plus 4, while an entry of 0 to 4 points to another slot
    // whose type is shared. If slot 2 holds 1 and slot 1 holds 7, slot 2 resolves to type 3. The
    // step limit ends a chain of slots that point at each other, which is reported and answered
    // with type 1.
    int v = ref(slot);
    for (int step = 0; step < 4 && v <= 4; ++step)
        v = ref(v);
    if (v > 4)
        return v - 4;
    message("There is a circel ref in Buildingpart " + std::to_string(slot));
    return 1;
}

void DrawingWorkspace::Checkcube(int body, float resolution) {
    CubeClass &c = cube(body);
    const auto cut = [resolution](float &v) {
        if (resolution == 0)
            v = static_cast<float>(std::floor(static_cast<double>(v) * 1000) / 1000);
        else
            v = resolution * static_cast<float>(std::floor(static_cast<double>(v) / resolution));
    };
    for (float *v : {&c.Height, &c.Xo, &c.Yo, &c.XL, &c.YL, &c.Baselevel, &c.UndergroundLevel})
        cut(*v);
    c.Angle = static_cast<float>(std::floor(static_cast<double>(c.Angle) * 10) / 10);
}

float DrawingWorkspace::TopLevel(int body) {
    return Body(body).GroundLevel + cube(body).Height;
}

// Only Height is stored, so the top is relative: a later change of GroundLevel moves the top along
// with it.
void DrawingWorkspace::setTopLevel(int body, float top) {
    cube(body).Height = top - Body(body).GroundLevel;
}

// Turns a flat index 1..4 into the index pair in outline order, so 2 means (2,1); any other index
// gives 0 instead of throwing.
int DrawingWorkspace::MittPunkt(int body, int index) {
    if (index < 1 || index > 4)
        return 0;
    const auto [i, j] = kOutline[static_cast<size_t>(index - 1)];
    return Body(body).MittPunkts[i][j];
}

int DrawingWorkspace::LightXInSide(int body, float x) {
    const BodyGeometry &g = Body(body);
    return g.MinX <= x && x <= g.MaxX ? 1 : 0;
}

int DrawingWorkspace::LightYInSide(int body, float y) {
    const BodyGeometry &g = Body(body);
    return g.MinY <= y && y <= g.MaxY ? 1 : 0;
}

// Finds the upper edge of the body at a given x, with -1 when x lies outside the extent. An
// unturned body has a level upper edge, so MaxY answers directly; a turned one takes the highest
// value over its four sides.
float DrawingWorkspace::MaxY_forMyX(int body, float x) {
    const BodyGeometry &g = Body(body);
    if (x > g.MaxX || x < g.MinX)
        return -1;
    if (cube(body).Angle == 0)
        return g.MaxY;
    float best = -1;
    for (size_t k = 0; k < 4; ++k) {
        const auto [i, j] = kOutline[k];
        const auto [m, n] = kOutline[(k + 1) % 4];
        const float y = SegmentYAtX(x, g.CornerX[i][j], g.CornerY[i][j], g.CornerX[m][n], g.CornerY[m][n], 1);
        // The first side always replaces the starting value, so an edge lying below -1 still comes
        // through.
        if (k == 0 || y > best)
            best = y;
    }
    return best;
}

float DrawingWorkspace::MinY_forMyX(int body, float x) {
    const BodyGeometry &g = Body(body);
    // Outside the extent the answer is a huge number, the counterpart of the -1 in MaxY_forMyX,
    // since here the lowest value is sought.
    if (x > g.MaxX || x < g.MinX)
        return 1e25f;
    if (cube(body).Angle == 0)
        return g.MinY;
    float best = 1e25f;
    for (size_t k = 0; k < 4; ++k) {
        const auto [i, j] = kOutline[k];
        const auto [m, n] = kOutline[(k + 1) % 4];
        const float y = SegmentYAtX(x, g.CornerX[i][j], g.CornerY[i][j], g.CornerX[m][n], g.CornerY[m][n], 0);
        if (k == 0 || y < best)
            best = y;
    }
    return best;
}

// Tests a point against the extent first and then, for a turned body, against both pairs of
// opposite sides. All comparisons are strict, so a point on the edge counts as outside.
bool DrawingWorkspace::InSideMe(int body, float x, float y) {
    const BodyGeometry &g = Body(body);
    if (!(g.MinX < x && x < g.MaxX && g.MinY < y && y < g.MaxY))
        return false;
    const auto &X = g.CornerX;
    const auto &Y = g.CornerY;
    // Axis-parallel in either orientation: the extent is the body. A body turned a quarter has its
    // (1,1)-(2,1) side upright, and the slope tests below would find no width between its sides.
    if (std::fabs(X[1][1] - X[1][2]) < 0.01f || std::fabs(Y[1][1] - Y[2][1]) < 0.01f ||
        std::fabs(X[1][1] - X[2][1]) < 0.01f || std::fabs(Y[1][1] - Y[1][2]) < 0.01f)
        return true;
    float xa = 0, xb = 0;
    if (Y[1][2] == Y[1][1]) {
        xa = X[1][1], xb = X[2][1];
    } else {
        // k is the change in x per unit of y along side (1,1)-(1,2), and the opposite side shares
        // it. xa and xb are where the two sides cross the height y, and x must lie between them.
        const float k = (X[1][2] - X[1][1]) / (Y[1][2] - Y[1][1]);
        xa = (y - Y[1][1]) * k + X[1][1];
        xb = (y - Y[2][1]) * k + X[2][1];
    }
    if (!StrictlyBetween(x, xa, xb))
        return false;
    float ya = 0, yb = 0;
    if (Y[1][2] == Y[2][2]) {
        ya = Y[1][1], yb = Y[1][2];
    } else {
        // The other pair of sides is tested at the given x. For corners (0, 4), (4, 0), (0, -4),
        // (-4, 0) the point (3, 3) passes the first pair with -1 and 7, but here the limits are 1
        // and -7, so it is outside.
        const float k2 = (X[1][2] - X[2][2]) / (Y[1][2] - Y[2][2]);
        // A side without slope across x never reaches here: the axis-parallel test above caught it.
        ya = (x - X[1][1]) / k2 + Y[1][1];
        yb = (x - X[1][2]) / k2 + Y[1][2];
    }
    return StrictlyBetween(y, ya, yb);
}

// The extent is widened by the mark radius so that marks drawn on the edge can also be hit. The
// answer is the body's own number, or 0 for a miss.
int DrawingWorkspace::InFig(int body, float x, float y) {
    const BodyGeometry &g = Body(body);
    const float r = g.MarkRadius;
    return g.MinX - r <= x && x <= g.MaxX + r && g.MinY - r <= y && y <= g.MaxY + r ? body : 0;
}

// Tells which part of the body a point hits: 5 the centre, 11 to 14 the side middles, -1 the
// interior, 25 the zone around the body where a turn starts, 0 nothing. The order of the tests
// decides where marks overlap, so on a very small body the centre wins over the side middles.
int DrawingWorkspace::InFigControl(int body, int mode, float x, float y) {
    if (mode == 0)
        return InFig(body, x, y);
    if (mode != 1)
        return 0;
    BodyGeometry &g = Body(body);
    const float r = g.MarkRadius;
    const auto d = [&](int p) { return PointDistanceP(x, y, p); };
    const float d0 = d(g.CenterPunkt);
    if (d0 < r)
        return 5;
    if (d(g.MittPunkts[1][1]) < r)
        return 11;
    if (d(g.MittPunkts[1][2]) < r)
        return 12;
    if (d(g.MittPunkts[2][2]) < r)
        return 13;
    if (d(g.MittPunkts[2][1]) < r)
        return 14;
    // A strip of one mark radius inside the extent does not count as interior and falls through to
    // the turning zone.
    if (g.MinX + r < x && x < g.MaxX - r && g.MinY + r < y && y < g.MaxY - r)
        return -1;
    CubeClass &c = cube(body);
    // The starting angle is stored before the distance is tested, so these two fields are set even
    // when the answer is 0.
    g.RotateFrom = static_cast<float>(VectorAngle(x, c.Xo, y, c.Yo));
    c.RotateFromAct = 1;
    return d0 < g.Radie + r ? 25 : 0;
}

// Copies the current positions of the body's points into DrawX and DrawY, each one place above its
// index: the centre at 1, the corners at 2 to 5, the side middles at 12 to 15. Indexes 11 to 14
// match the hit codes of InFigControl. The corners go (1,1), (1,2), (2,2), (2,1) here, which is
// not the outline order.
void DrawingWorkspace::Pickup(int body) {
    const BodyGeometry &g = Body(body);
    const auto set = [this](int i, int p) {
        DrawX[static_cast<size_t>(i + 1)] = Punkt(p).X;
        DrawY[static_cast<size_t>(i + 1)] = Punkt(p).Y;
    };
    set(0, g.CenterPunkt);
    set(1, g.CornerPunkt[1][1]);
    set(2, g.CornerPunkt[1][2]);
    set(3, g.CornerPunkt[2][2]);
    set(4, g.CornerPunkt[2][1]);
    set(11, g.MittPunkts[1][1]);
    set(12, g.MittPunkts[1][2]);
    set(13, g.MittPunkts[2][2]);
    set(14, g.MittPunkts[2][1]);
}

// The number is compared with LineRef, which SetPunktsAndLines fills with side numbers, so it must
// be the number of a side.
bool DrawingWorkspace::ThisLineisPartOfMe(int body, int number) {
    const BodyGeometry &g = Body(body);
    const int n = cube(body).LineRefNr;
    for (int i = 1; i <= n; ++i)
        if (g.LineRef.at(static_cast<size_t>(i)) == number)
            return true;
    return false;
}

void DrawingWorkspace::Set_myValuesTurnHoleHouse(int body) {
    BodyGeometry &g = Body(body);
    // Only ever lowers MinY; the other limits of the extent stay as they were.
    if (g.CornerY[2][2] < g.MinY)
        g.MinY = g.CornerY[2][2];
}

// Point numbers, corners and extent are not copied, and LineRef still names the sides of the
// source. SetPunktsAndLines has to run on the target to give it points and sides of its own. Both
// source records are taken by value, so writing to the target cannot alter them on the way.
void DrawingWorkspace::CopyTo(int body, int target) {
    const CubeClass from = cube(body);
    const BodyGeometry fromGeometry = Body(body);
    CubeClass &to = cube(target);
    BodyGeometry &toGeometry = Body(target);
    to.Name = "Kopia av " + from.Name;
    to.Angle = from.Angle;
    to.Baselevel = from.Baselevel;
    toGeometry.GroundLevel = fromGeometry.GroundLevel;
    to.heavyness = from.heavyness;
    to.HeavynessValue = from.HeavynessValue;
    toGeometry.free = fromGeometry.free;
    to.Height = from.Height;
    to.LineRefNr = from.LineRefNr;
    for (int i = 1; i <= from.LineRefNr; ++i)
        toGeometry.LineRef.at(static_cast<size_t>(i)) = fromGeometry.LineRef.at(static_cast<size_t>(i));
    to.NrFloor = from.NrFloor;
    // Needs the target's GroundLevel, which is set above, because the height is worked out as top
    // minus ground.
    setTopLevel(target, fromGeometry.GroundLevel + from.Height);
    toGeometry.TypeOfFigure = fromGeometry.TypeOfFigure;
    to.UndergroundLevel = from.UndergroundLevel;
    to.XL = from.XL;
    to.YL = from.YL;
    // The copy is shifted by 1 along both axes so that it does not lie exactly on its source.
    to.Xo = from.Xo + 1;
    to.Yo = from.Yo + 1;
    to.FasadDataRef = from.FasadDataRef;
}

// Releases the owner's hold on the centre, corners, side middles and outline lines. A failed
// release is reported and the rest still runs. The body's own record is left in place, with its
// references unchanged.
void DrawingWorkspace::RemoveBody(int body, int owner) {
    const BodyGeometry &g = Body(body);
    if (!Punkt(g.CenterPunkt).CubeRemove(owner))
        message("Cant remove centerpoint");
    for (int i = 1; i <= 4; ++i)
        if (!Punkt(g.Corner[static_cast<size_t>(i)]).CubeRemove(owner))
            message("Cant remove corner point nr " + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        if (!Punkt(MittPunkt(body, i)).CubeRemove(owner))
            message("Cant remove control point nr " + std::to_string(i));
    // The body's outline is its facades; each facade's lines are released.
    const int n = cube(body).LineRefNr;
    for (int i = 1; i <= n; ++i) {
        const BodyFacade &f = Fasade(g.LineRef.at(static_cast<size_t>(i)));
        for (int k = 1; k <= f.StreckNr; ++k)
            if (!RemoveLine(f.line(k), f.MyNr))
                message("Cant remove Line nr " + std::to_string(i));
    }
}

// The snapshot holds the editable values only, without GroundLevel or anything derived. This list,
// BodyValues and SetBodyValues must stay in step, and the order here must match the members of
// BodyValues.
BodyValues DrawingWorkspace::GetBodyValues(int body) {
    const CubeClass &c = cube(body);
    return BodyValues{c.Name, c.FasadDataRef, c.Height,  c.Baselevel, c.UndergroundLevel, c.Xo, c.Yo, c.XL,
                      c.YL,   c.Angle,        c.NrFloor, c.heavyness, c.HeavynessValue};
}

// Corners, extent and registered points are not recomputed, so after a change of place, size or
// angle they still describe the former shape until SetPunktsAndLines runs.
void DrawingWorkspace::SetBodyValues(int body, const BodyValues &v) {
    CubeClass &c = cube(body);
    c.Name = v.Name;
    c.FasadDataRef = v.FasadDataRef;
    c.Height = v.Height;
    c.Baselevel = v.Baselevel;
    c.UndergroundLevel = v.UndergroundLevel;
    c.Xo = v.Xo, c.Yo = v.Yo, c.XL = v.XL, c.YL = v.YL, c.Angle = v.Angle;
    c.NrFloor = v.NrFloor;
    c.heavyness = v.heavyness;
    c.HeavynessValue = v.HeavynessValue;
}

bool DrawingWorkspace::SameAsMe(int body, const BodyValues &v) {
    return GetBodyValues(body) == v;
}

void DrawingWorkspace::DrawRecs(int body, Canvas &picture, RgbColor color, bool selected) {
    BodyGeometry &g = Body(body);
    const auto line = [&](int p, int q, RgbColor c) {
        picture.line(Punkt(p).X, Punkt(p).Y, Punkt(q).X, Punkt(q).Y, c);
    };
    const auto mark = [&](int p, double radius, std::optional<RgbColor> c = {}) {
        picture.circle(Punkt(p).X, Punkt(p).Y, radius, false, c);
    };
    // The dotted circle is drawn first so that the outline and the marks come out on top of it.
    if (selected) {
        picture.setFillStyle(FillStyle::DownwardDiagonal);
        picture.setFillColor(rgbColor(176, 176, 176));
        picture.setDrawWidth(1);
        picture.setDrawStyle(DrawStyle::Dot);
        mark(g.CenterPunkt, g.Radie, rgbColor(224, 224, 224));
        picture.setForeColor(kBlack);
        picture.setFillColor(rgbColor(1, 0, 0));
        picture.setDrawStyle(DrawStyle::Solid);
    }
    picture.setDrawWidth(5);
    const auto &c = g.CornerPunkt;
    line(c[1][1], c[2][1], rgbColor(255, 0, 0));
    line(c[2][1], c[2][2], rgbColor(0, 0, 255));
    line(c[2][2], c[1][2], rgbColor(192, 192, 192));
    line(c[1][2], c[1][1], rgbColor(0, 192, 0));
    picture.setDrawWidth(1);
    if (!selected)
        return;
    const QELArchFile &d = d_;
    // Fifty twips on screen, whatever the picture's size.
    const double acrossTwips =
        (picture.pixelWidth() + picture.pixelHeight()) * 1440.0 / picture.dotsPerInch();
    // Converts 50 twips to drawing units by the ratio of lot width plus length to picture width
    // plus height. At 96 dots per inch a picture of 600 by 360 pixels measures 14400 twips across
    // both, and a lot of 40 by 32 then gives 0.25. InFig and InFigControl use the same radius,
    // which is renewed only when a body is drawn selected; a picture without size keeps the former
    // one.
    if (acrossTwips > 0)
        g.MarkRadius = static_cast<float>(50 * (d.Lot_Width + d.Lot_Length) / acrossTwips);
    picture.setFillStyle(FillStyle::Solid);
    picture.setFillColor(rgbColor(0, 255, 0));
    mark(g.CenterPunkt, g.MarkRadius, color);
    // Corner marks appear only on an unturned body, while the side middles are marked at any
    // angle.
    if (cube(body).Angle == 0)
        for (int k = 1; k <= 4; ++k)
            mark(g.Corner[static_cast<size_t>(k)], g.MarkRadius, color);
    picture.setFillColor(rgbColor(0, 0, 255));
    for (int k = 1; k <= 4; ++k)
        mark(MittPunkt(body, k), g.MarkRadius, color);
}

} // namespace qel::drawing
