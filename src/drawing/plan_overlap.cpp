#include "drawing/plan_overlap.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qel::drawing {

namespace {

using Point = std::pair<double, double>;

double cross(const Point &o, const Point &a, const Point &b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

double signedArea(const PlanPolygon &p) {
    double twice = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        const Point &a = p[k], &b = p[(k + 1) % p.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return twice / 2;
}

// Where the line through a and b meets the segment from p to q.
Point meet(const Point &a, const Point &b, const Point &p, const Point &q) {
    const double dp = cross(a, b, p), dq = cross(a, b, q);
    const double t = dp / (dp - dq);
    return {p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)};
}

// The x where two segments cross inside both, if they do.
std::optional<double> crossingX(const Point &a, const Point &b, const Point &c, const Point &d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return meet(c, d, a, b).first;
    return std::nullopt;
}

// The stretch of y a convex outline covers at x; nothing when x is not strictly within its extent.
std::optional<std::pair<double, double>> section(const PlanPolygon &p, double x) {
    double lo = 0, hi = 0;
    bool any = false;
    for (size_t k = 0; k < p.size(); ++k) {
        const Point &a = p[k], &b = p[(k + 1) % p.size()];
        const double x0 = std::min(a.first, b.first), x1 = std::max(a.first, b.first);
        if (!(x0 < x && x < x1))
            continue;
        const double y = a.second + (x - a.first) * (b.second - a.second) / (b.first - a.first);
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
    }
    if (!any)
        return std::nullopt;
    return std::pair{lo, hi};
}

} // namespace

double PolygonArea(const PlanPolygon &polygon) {
    return polygon.size() < 3 ? 0.0 : std::fabs(signedArea(polygon));
}

PlanPolygon ClipConvex(const PlanPolygon &subject, const PlanPolygon &clip) {
    if (subject.size() < 3 || clip.size() < 3)
        return {};
    const double turn = signedArea(clip) >= 0 ? 1.0 : -1.0;
    PlanPolygon out = subject;
    for (size_t e = 0; e < clip.size() && !out.empty(); ++e) {
        const Point &a = clip[e], &b = clip[(e + 1) % clip.size()];
        const auto inside = [&](const Point &p) { return turn * cross(a, b, p) >= 0; };
        PlanPolygon in = std::move(out);
        out.clear();
        for (size_t k = 0; k < in.size(); ++k) {
            const Point &p = in[k], &q = in[(k + 1) % in.size()];
            const bool pin = inside(p), qin = inside(q);
            if (pin)
                out.push_back(p);
            if (pin != qin)
                out.push_back(meet(a, b, p, q));
        }
    }
    return out;
}

double UnionArea(const std::vector<PlanPolygon> &convex) {
    std::vector<double> xs;
    for (const PlanPolygon &p : convex)
        for (const Point &v : p)
            xs.push_back(v.first);
    // Between two neighbouring breaks no edges cross, so the covered length changes linearly and its
    // value at the middle gives the strip's area exactly.
    for (size_t i = 0; i < convex.size(); ++i)
        for (size_t j = i + 1; j < convex.size(); ++j)
            for (size_t a = 0; a < convex[i].size(); ++a)
                for (size_t b = 0; b < convex[j].size(); ++b) {
                    const auto x = crossingX(convex[i][a], convex[i][(a + 1) % convex[i].size()],
                                             convex[j][b], convex[j][(b + 1) % convex[j].size()]);
                    if (x)
                        xs.push_back(*x);
                }
    std::sort(xs.begin(), xs.end());
    double area = 0;
    std::vector<std::pair<double, double>> spans;
    for (size_t k = 1; k < xs.size(); ++k) {
        const double x0 = xs[k - 1], x1 = xs[k];
        if (!(x1 - x0 > 1e-9))
            continue;
        const double xm = (x0 + x1) / 2;
        spans.clear();
        for (const PlanPolygon &p : convex)
            if (const auto s = section(p, xm))
                spans.push_back(*s);
        std::sort(spans.begin(), spans.end());
        double covered = 0, lo = 0, hi = 0;
        bool open = false;
        for (const auto &[a, b] : spans) {
            if (open && a <= hi) {
                hi = std::max(hi, b);
                continue;
            }
            if (open)
                covered += hi - lo;
            lo = a, hi = b, open = true;
        }
        if (open)
            covered += hi - lo;
        area += (x1 - x0) * covered;
    }
    return area;
}

} // namespace qel::drawing
