#pragma once
// Plane geometry and small numeric helpers of the building drawing, also used by the calculation: point
// distances, triangle areas, angles, a segment's ordinate, segment crossing codes, degree conversions.
// Nothing is kept between calls. Angles are radians with pi written as 3.1416, the drawing's own
// convention, so CosDeg(90) is -3.6732e-6 and not 0.
#include <span>
#include <utility>

namespace qel::drawing {

inline constexpr double kPi = 3.1416;

// Distance of (x1, y1) and (x2, y2), computed in double precision.
float PointDistance(double x1, double y1, double x2, double y2);

// Area of the triangle of three points: an axis-parallel side gives base times height at once, else the
// perpendicular foot from the third point onto the line through the first two.
double TriangleArea(float x1, float y1, float x2, float y2, float x3, float y3);

// Direction of the point (x, y) seen from the centre (cx, cy), from -3.1416 to 3.1416; distance receives
// how far it lies. Within 0.1 of the centre in both directions the point counts as the centre (0, 0).
float DirectionFromCenter(float x, float y, float cx, float cy, float &distance);

// The mean of the given points; false, and the centre left as it was, when there are none.
bool MeanPoint(std::span<const std::pair<float, float>> points, float &cx, float &cy);

// Angle of the vector (x - x0, y - y0); +-pi/2 for a vector without X extent.
double VectorAngle(double x, double x0, double y, double y0);

// Y of the segment (xa, ya)-(xb, yb) at x. A segment that does not span x gives -1 in mode 1 and 1e25 in
// any other mode, so that it never wins the caller's largest (mode 1) or smallest (mode 0) search; a
// steep segment gives its higher (mode 1) or lower end.
float SegmentYAtX(float x, float xa, float ya, float xb, float yb, int mode);

// The larger (smaller) of two numbers as a Single; the second on equality.
float MaxOf(double a, double b);
float MinOf(double a, double b);

// v strictly between a and b, in either order.
bool StrictlyBetween(double v, double a, double b);

// How segment A (x1, y1)-(x2, y2) meets segment B (x3, y3)-(x4, y4): 0 they do not cross; 1 one lies in
// the other (both vertical or both horizontal and overlapping); 2 an axis-parallel crossing; 4 a sloped
// segment crosses an axis-parallel one; 8 two sloped segments cross.
int SegmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

double RadToDeg(double x);
double DegToRad(double x);
float CosDeg(double degrees);
float SinDeg(double degrees);
// atan(x / sqrt(1 - x^2)); x of 1 or -1 raises division by zero, beyond them an invalid argument.
float ArcSin(double x);

} // namespace qel::drawing
