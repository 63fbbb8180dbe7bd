// Joining the marked lines of a level into closed polygons, and their areas.
#include "drawing/drawing_geometry_run.h"

#include <cmath>

namespace qel::drawing {

void GeometryRun::startPolygon(int polygon, int line) {
    if (static_cast<size_t>(polygon) >= polygons_.size())
        polygons_.resize(static_cast<size_t>(polygon) + 1);
    Polynomclass &p = polygons_[static_cast<size_t>(polygon)];
    p = Polynomclass{};
    LineClass &l = ws_.Streck(line);
    p.setStreck(1, static_cast<float>(line));
    p.setStreckNr(1);
    l.Used = static_cast<std::int16_t>(l.Used - 1);
    l.UsedSec = 1;
    p.setPunkt(1, l.P1);
    p.setPunkt(2, l.P2);
    p.setPunktNr(2);
}

void GeometryRun::CreatePolygons(int level) {
    PolynomNr = 0;
    polygons_.assign(1, Polynomclass{});
    const int lines = ws_.StreckNr;
    int first = 0;
    for (int i = 1; i <= lines && first == 0; ++i)
        if (ws_.Streck(i).Used > 0 && onLevel(bodyOf(i), level))
            first = i;
    if (first == 0)
        return;
    PolynomNr = 1;
    startPolygon(1, first);
    Fill_This_Polynom(level, 1, ws_.Streck(first).P2);
    for (int v = 1; v <= lines; ++v) {
        if (ws_.Streck(v).Used != 1)
            continue;
        ++PolynomNr;
        startPolygon(PolynomNr, v);
        Fill_This_Polynom(level, PolynomNr, ws_.Streck(v).P2);
    }
}

void GeometryRun::Fill_This_Polynom(int level, int polygon, int endPoint) {
    Polynomclass &p = Polynom(polygon);
    const int lines = ws_.StreckNr;
    // Every step takes a mark off a line, so the walk ends; the bound is a guard only.
    for (int step = 0; step <= lines; ++step) {
        // The lines at the end point, in number order.
        int found = 0;
        for (int a : linesAt(endPoint)) {
            const LineClass &l = ws_.Streck(a);
            if (l.Used > 0 && onLevel(bodyOf(a), level)) {
                found = a;
                break;
            }
        }
        if (found == 0)
            break;
        LineClass &l = ws_.Streck(found);
        p.setStreckNr(p.StreckNr() + 1);
        p.setStreck(static_cast<int>(p.StreckNr()), static_cast<float>(found));
        l.Used = static_cast<std::int16_t>(l.Used - 1);
        l.UsedSec = 1;
        const int last = static_cast<int>(p.Punkt(static_cast<int>(p.PunktNr())));
        const int next = l.P1 != last ? l.P1 : l.P2;
        p.setPunktNr(p.PunktNr() + 1);
        p.setPunkt(static_cast<int>(p.PunktNr()), static_cast<float>(next));
        endPoint = next;
    }
    const int firstPoint = static_cast<int>(p.Punkt(1));
    const int lastPoint = static_cast<int>(p.Punkt(static_cast<int>(p.PunktNr())));
    if (firstPoint == lastPoint)
        return;
    for (int a = 1; a <= lines; ++a) {
        if (onLevel(bodyOf(a), level) && ws_.Streck(a).SameAsP(firstPoint, lastPoint)) {
            p.setStreckNr(p.StreckNr() + 1);
            p.setStreck(static_cast<int>(p.StreckNr()), static_cast<float>(a));
            return;
        }
    }
}

float GeometryRun::CalcAreaForPolygon(int polygon) {
    const Polynomclass &p = Polynom(polygon);
    const int n = static_cast<int>(p.PunktNr());
    if (n < 3)
        return 0;
    // The shoelace sum: a walk that comes back to its start repeats that point, which adds nothing, and a
    // stretch walked out and back adds nothing either.
    double twice = 0;
    for (int k = 1; k <= n; ++k) {
        const PointClass &a = ws_.Punkt(static_cast<int>(p.Punkt(k)));
        const PointClass &b = ws_.Punkt(static_cast<int>(p.Punkt(k == n ? 1 : k + 1)));
        twice += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return static_cast<float>(std::fabs(twice) / 2);
}

} // namespace qel::drawing
