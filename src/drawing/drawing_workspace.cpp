#include "drawing/drawing_workspace.h"

#include "drawing/plane_geometry.h"

#include <iostream>

namespace qel::drawing {

DrawingWorkspace::DrawingWorkspace(QELArchFile &drawing, Services services)
    : d_(drawing), services_(services), bodies_(kLastTableEntry + 1) {}

void DrawingWorkspace::message(const std::string &text) {
    services_.prompt().messageBox(text);
}

void DrawingWorkspace::logInternal(const std::string &text) {
    if (InternalLog.size() >= kInternalLogSize)
        InternalLog.erase(InternalLog.begin());
    InternalLog.push_back(text);
    std::clog << "drawing: " << text << '\n';
}

CubeClass &DrawingWorkspace::cube(int n) {
    if (n < 0 || n > QELArchFile::kLastListItem)
        throw vb::SubscriptOutOfRange();
    if (static_cast<size_t>(n) >= d_.Cube.size()) {
        d_.Cube.resize(static_cast<size_t>(n) + 1);
        d_.Cube[static_cast<size_t>(n)].MyNr = static_cast<std::int16_t>(n);
    }
    return d_.Cube[static_cast<size_t>(n)];
}

BodyGeometry &DrawingWorkspace::Body(int n) {
    if (n < 0 || n > kLastTableEntry)
        throw vb::SubscriptOutOfRange();
    auto &slot = bodies_[static_cast<size_t>(n)];
    if (!slot)
        slot = std::make_unique<BodyGeometry>();
    return *slot;
}

const BodyGeometry &DrawingWorkspace::Body(int n) const {
    if (n < 0 || n > kLastTableEntry)
        throw vb::SubscriptOutOfRange();
    static const BodyGeometry none;
    const auto &slot = bodies_[static_cast<size_t>(n)];
    return slot ? *slot : none;
}

float DrawingWorkspace::Heigth(int k) const {
    if (k < 0 || k > HeigthNr())
        throw vb::SubscriptOutOfRange();
    return Heigths[static_cast<size_t>(k)];
}

float DrawingWorkspace::Heigth_interval(int k) const {
    if (k < 1)
        throw vb::SubscriptOutOfRange();
    return Heigth(k) - Heigth(k - 1);
}

void DrawingWorkspace::Reset() {
    Punkt.clear();
    Streck.clear();
    Fasade.clear();
    PunktNr = StreckNr = FasadeNr = 0;
    Katastrof = 0;
}

void DrawingWorkspace::CalcMyBuilding() {
    Reset();
    std::vector<std::pair<float, float>> heights;
    for (int b = 1; b <= d_.CubeNr; ++b)
        heights.emplace_back(Body(b).GroundLevel, TopLevel(b));
    Levels.SetAll(heights, services_.prompt());
    for (int b = 1; b <= d_.CubeNr; ++b)
        SetPunktsAndLines(b);
}

std::pair<float, float> DrawingWorkspace::ExtentShares() {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (int i = 1; i <= StreckNr; ++i) {
        const LineClass &l = Streck(i);
        if (l.free)
            continue;
        if (!any) {
            minX = l.Xmin, maxX = l.Xmax, minY = l.Ymin, maxY = l.Ymax;
            any = true;
            continue;
        }
        minX = std::min(minX, l.Xmin), maxX = std::max(maxX, l.Xmax);
        minY = std::min(minY, l.Ymin), maxY = std::max(maxY, l.Ymax);
    }
    const float dx = maxX - minX, dy = maxY - minY;
    if (!(dx + dy > 0))
        return {0.5f, 0.5f};
    return {dx / (dx + dy), dy / (dx + dy)};
}

void DrawingWorkspace::CenterGraphOnCube(int mode) {
    std::vector<std::pair<float, float>> points;
    if (mode == 0) {
        for (int b = 1; b <= d_.CubeNr; ++b)
            points.emplace_back(cube(b).Xo, cube(b).Yo);
    } else {
        for (int p = 1; p <= PunktNr; ++p)
            points.emplace_back(Punkt(p).X, Punkt(p).Y);
    }
    MeanPoint(points, GraphCenterX, GraphCenterY);
}

float DrawingWorkspace::DistanceFromGraphCenter(int p) {
    const PointClass &point = Punkt(p);
    return DirectionFromCenter(point.X, point.Y, GraphCenterX, GraphCenterY, PunktDistanceXY);
}

double DrawingWorkspace::TriangleAreaOfPoints(int p1, int p2, int p3) {
    const PointClass &a = Punkt(p1), &b = Punkt(p2), &c = Punkt(p3);
    return TriangleArea(a.X, a.Y, b.X, b.Y, c.X, c.Y);
}

} // namespace qel::drawing
