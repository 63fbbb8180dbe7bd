/*
 * Stateless geometry helpers, computed largely in double and often returned as float.
 * SegmentsIntersect is the most involved: it discards pairs whose bounding boxes are apart, sorts
 * each segment into flat, upright or sloped with kindOf, and then picks the crossing test for that
 * pair of kinds. The angle functions share kPi, so their results fit each other but differ
 * slightly from those of the exact pi.
 */
#include "drawing/plane_geometry.h"

#include "platform/vb.h"

#include <cmath>

namespace qel::drawing {

namespace {

// A tidy pair of range ends.
struct Range {
    double lo, hi;
    // Strict at both ends, so a crossing exactly at a segment's end does not count.
    bool inside(double v) const { return lo < v && v < hi; }
};
Range rangeOf(double a, double b) {
    return a > b ? Range{b, a} : Range{a, b};
}

enum class Kind { Sloped, Horizontal, Vertical };

// The kind of a segment and, for a sloped one, its change of X per unit of Y.
Kind kindOf(double x1, double y1, double x2, double y2, double &invSlope) {
    const double dy = y1 - y2;
    // Tested before the X extent, so a segment shorter than 0.001 both ways counts as horizontal.
    // It also keeps dy away from zero for the division below.
    if (std::fabs(dy) < 0.001)
        return Kind::Horizontal;
    const double dx = x1 - x2;
    if (std::fabs(dx) < 0.001)
        return Kind::Vertical;
    // Written for sloped segments alone; for the other kinds the caller's value stays as it was.
    invSlope = dx / dy;
    return Kind::Sloped;
}

} // namespace

float PointDistance(double x1, double y1, double x2, double y2) {
    return static_cast<float>(std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)));
}

double TriangleArea(float x1, float y1, float x2, float y2, float x3, float y3) {
    const auto d = [](float a, float b) { return static_cast<double>(std::fabs(a - b)); };
    // These comparisons are exact: a side that is only nearly parallel to an axis goes on to the
    // general case.
    if (y1 == y2)
        return d(y1, y3) * d(x1, x2) / 2;
    if (y1 == y3)
        return d(y1, y2) * d(x1, x3) / 2;
    if (y2 == y3)
        return d(y2, y1) * d(x2, x3) / 2;
    if (x1 == x2)
        return d(y1, y2) * d(x1, x3) / 2;
    if (x1 == x3)
        return d(y1, y3) * d(x1, x2) / 2;
    if (x2 == x3)
        return d(y2, y3) * d(x2, x1) / 2;
    if (d(x1, x2) < 0.0001)
        return d(y1, y2) < 0.0001 ? 0.0 : d(x3, x1) * d(y1, y2) / 2;
    // The slope k is finite and non-zero here: neither x nor y of the first two points agree.
    const double k = (static_cast<double>(y1) - y2) / (static_cast<double>(x1) - x2);
    // X of the foot, where the base line of slope k meets the line of slope -1/k through the third
    // point. For (0, 0), (4, 2), (1, 3): k = 0.5, xf = (1 + 2 + 2) / 2.5 = 2, yf = 1, base √20,
    // height √5, area 5.
    const double xf = (y3 - y2 + k * x2 + x3 / k) / (k + 1 / k);
    const double yf = y2 + k * (xf - x2);
    const double base = std::sqrt(std::pow(x1 - x2, 2.0) + std::pow(y1 - y2, 2.0));
    const double height = std::sqrt((xf - x3) * (xf - x3) + (yf - y3) * (yf - y3));
    return base * height / 2;
}

float DirectionFromCenter(float x, float y, float cx, float cy, float &distance) {
    const float dx = x - cx;
    const float dy = y - cy;
    const bool nearX = std::fabs(dx) < 0.1f;
    const bool nearY = std::fabs(dy) < 0.1f;
    if (nearX && nearY) {
        distance = 0;
        return 0;
    }
    // Near an axis the small offset is dropped from angle and distance alike: dx 0.05 and dy 2
    // give 1.5708 and exactly 2. This also keeps a near-zero dx out of the division below.
    if (nearX) {
        distance = dy > 0 ? dy : -dy;
        return dy > 0 ? 1.5708f : -1.5708f;
    }
    if (nearY) {
        distance = dx > 0 ? dx : -dx;
        return dx > 0 ? 0.0f : 3.1416f;
    }
    // The absolute values give an angle in the first quadrant, and the signs then place it: dx -1
    // and dy 1 give 3.1416 - 0.7854 = 2.3562.
    const float a = static_cast<float>(std::atan(std::fabs(dy) / std::fabs(dx)));
    distance = std::sqrt(dx * dx + dy * dy);
    if (dx > 0)
        return dy > 0 ? a : -a;
    return dy > 0 ? 3.1416f - a : a - 3.1416f;
}

bool MeanPoint(std::span<const std::pair<float, float>> points, float &cx, float &cy) {
    if (points.empty())
        return false;
    float sx = 0, sy = 0;
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
    }
    cx = sx / static_cast<float>(points.size());
    cy = sy / static_cast<float>(points.size());
    return true;
}

double VectorAngle(double x, double x0, double y, double y0) {
    const double dx = x - x0;
    const double dy = y - y0;
    // A vector of no length also ends here and gives +pi/2, as dy counts as not negative.
    if (-1e-10 < dx && dx < 1e-10)
        return dy >= 0 ? kPi / 2 : -kPi / 2;
    const double a = std::atan(dy / dx);
    // atan covers the right half-plane only, so a vector to the left is turned by pi: (-1, -1)
    // gives 0.7854 - 3.1416 = -2.3562.
    if (dx < 0)
        return dy >= 0 ? a + kPi : a - kPi;
    return a;
}

float SegmentYAtX(float x, float xa, float ya, float xb, float yb, int mode) {
    const float lo = xa < xb ? xa : xb;
    const float hi = xa < xb ? xb : xa;
    // Both ends belong to the segment, so neighbouring segments both answer at the x they share.
    if (x < lo || x > hi)
        return mode == 1 ? -1.0f : 1e25f;
    if (std::fabs(ya - yb) < 0.01f)
        return ya;
    if (std::fabs(xa - xb) < 0.01f)
        return mode == 1 ? MaxOf(ya, yb) : MinOf(ya, yb);
    // Interpolates from the second end; the check above keeps the divisor from vanishing. For (0,
    // 0)-(4, 2) at x = 1: 2 + (-3)(-2) / (-4) = 0.5.
    return yb + (x - xb) * (ya - yb) / (xa - xb);
}

float MaxOf(double a, double b) {
    return vb::toSingle(a > b ? a : b);
}

float MinOf(double a, double b) {
    return vb::toSingle(a < b ? a : b);
}

bool StrictlyBetween(double v, double a, double b) {
    return (a < v && v < b) || (b < v && v < a);
}

int SegmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4) {
    const Range ax = rangeOf(x1, x2), ay = rangeOf(y1, y2);
    const Range bx = rangeOf(x3, x4), by = rangeOf(y3, y4);
    // Boxes that merely touch pass here and are left to the strict tests below.
    if (!(ax.hi >= bx.lo && ax.lo <= bx.hi && ay.hi >= by.lo && ay.lo <= by.hi))
        return 0;
    double mA = 0, mB = 0;
    const Kind ka = kindOf(x1, y1, x2, y2, mA);
    const Kind kb = kindOf(x3, y3, x4, y4, mB);
    // Two vertical (horizontal) segments whose boxes meet lie on one line within the kind tolerance, so
    // an exact-position test would only tell apart segments that happen to share a coordinate exactly.
    if (ka == Kind::Vertical && kb == Kind::Vertical)
        return ay.inside(by.hi) ? 1 : 0;
    // Needs a shared stretch of some length; segments meeting end to end give 0.
    if (ka == Kind::Horizontal && kb == Kind::Horizontal)
        return ax.hi > bx.lo && ax.lo < bx.hi ? 1 : 0;
    if (ka == Kind::Vertical && kb == Kind::Horizontal)
        return ay.inside(y3) && bx.inside(x1) ? 2 : 0;
    if (ka == Kind::Horizontal && kb == Kind::Vertical)
        return by.inside(y1) && ax.inside(x3) ? 2 : 0;
    // From here on at least one segment is sloped. The slope used as a divisor belongs to a sloped
    // segment, whose X extent is at least 0.001, so it is not zero.
    if (ka == Kind::Vertical) {
        const float y = static_cast<float>(y4 + (x1 - x4) / mB);
        return ay.inside(y) ? 4 : 0;
    }
    if (kb == Kind::Vertical) {
        const float y = static_cast<float>(y2 + (x3 - x2) / mA);
        return ay.inside(y) && by.inside(y) ? 2 : 0;
    }
    if (kb == Kind::Horizontal) {
        // The crossing must lie on the horizontal segment as well as on the sloped one.
        const float x = static_cast<float>(x2 + mA * (y3 - y2));
        return ax.inside(x) && bx.inside(x) ? 4 : 0;
    }
    if (ka == Kind::Horizontal) {
        const float x = static_cast<float>(x4 + mB * (y1 - y4));
        return by.inside(y1) && ax.inside(x) ? 4 : 0;
    }
    // Nearly parallel slopes count as not crossing, even when the segments lie on each other; this
    // keeps the next divisor away from zero.
    if (std::fabs(mA - mB) < 0.01)
        return 0;
    // Sets both lines' x equal and solves for y. (0, 0)-(2, 2) with (0, 2)-(2, 0): mA = 1, mB =
    // -1, y = (2 - 2 + 2 - 0) / 2 = 1, x = 1, inside all four ranges, so 8.
    const float y = static_cast<float>((x4 - x2 + mA * y2 - mB * y4) / (mA - mB));
    const float x = static_cast<float>(x2 + mA * (y - y2));
    return ax.inside(x) && bx.inside(x) && ay.inside(y) && by.inside(y) ? 8 : 0;
}

double RadToDeg(double x) {
    return 180 * (x / kPi);
}

double DegToRad(double x) {
    return (x / 180) * kPi;
}

float CosDeg(double degrees) {
    return static_cast<float>(std::cos(DegToRad(degrees)));
}

// With pi as 3.1416, SinDeg(180) is about -7.3e-6, so compare results with a tolerance and not
// with 0.
float SinDeg(double degrees) {
    return static_cast<float>(std::sin(DegToRad(degrees)));
}

float ArcSin(double x) {
    // Tested before the root and the division, so each bad argument raises its own error. For 0.5
    // the rest is 0.75 and the result atan(0.5774) = 0.5236.
    const double rest = 1 - x * x;
    if (rest < 0)
        throw vb::InvalidProcedureCall();
    if (rest == 0)
        throw vb::DivisionByZero();
    return vb::toSingle(std::atan(x / std::sqrt(rest)));
}

} // namespace qel::drawing
