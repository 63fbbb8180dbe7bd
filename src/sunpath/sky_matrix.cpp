// Horizon details and the sky-view matrix.
#include "platform/vb.h"
#include "sunpath/sun_path_state.h"

#include <algorithm>
#include <cmath>

namespace umbrit1 {

namespace {

// Callers pass values already brought into 0..360.
std::int32_t wholePart(double v) {
    return static_cast<std::int32_t>(vb::Fix(v));
}

// Takes openness from one cell and holds the result within 0 to 1. Details that overlap add up
// their shade until the cell is closed: two amounts of 0.6 leave 0.
void lower(SunPathState &s, int column, int cell, double amount) {
    double &v = s.SkyMatrix[column][cell];
    v = std::clamp<double>(v - amount, 0, 1);
}

} // namespace

void SetLatitude(SunPathState &s, double degrees) {
    // A latitude that is not finite is ignored and the last one kept, since it would turn every
    // altitude computed from it into NaN.
    if (!std::isfinite(degrees))
        return;
    constexpr double kPi = 3.141592653589793;
    s.latitude = degrees;
    s.sinLatitude = std::sin(degrees * kPi / 180);
    s.cosLatitude = std::cos(degrees * kPi / 180);
}

void Reset(SunPathState &s) {
    // The sky is left at 0, which means closed, so PrePaireSky has to run before Calculate.
    // MinNoonDay is not reset and keeps its value until PrepSolarCurves runs.
    SetLatitude(s, 59);
    for (HorizonDetail &d : s.DetailTable)
        d = HorizonDetail{};
    s.DetailCount = 0;
    for (auto &column : s.SkyMatrix)
        for (double &v : column)
            v = 0;
    for (auto *sums : {&s.BeamWeight, &s.BeamOpen, &s.SkyWeight, &s.SkyOpen})
        for (auto &row : *sums)
            for (double &v : row)
                v = 0;
}

// Brings a position into 0 to 360 with both ends allowed: -90 becomes 270, 370 becomes 10, 360
// stays and 720 becomes 360, not 0.
double WrapPosition(double p) {
    // Whole turns at once: the same result as turn-by-turn subtraction, which is exact here, but no
    // endless loop for a huge angle.
    if (p > 360) {
        p = std::fmod(p, 360.0);
        if (p == 0)
            p = 360;
    }
    if (p < 0) {
        p = std::fmod(p, 360.0);
        if (p < 0)
            p += 360;
    }
    return p;
}

// Straight line between the two points, held flat outside them: halfway from 30 to 50 gives 40.
double Interpolate(double x, double x0, double x1, double y0, double y1) {
    constexpr double eps = 1e-20;
    if (std::fabs(y0 - y1) < eps)
        return y0;
    if (x < x0 + eps)
        return y0;
    if (x > x1 - eps)
        return y1;
    // Reached with x0 equal to x1 when x equals both, because 1e-20 is lost beside ordinary values
    // in the tests above; the mean avoids a division by zero.
    if (std::fabs(x1 - x0) < eps)
        return (y0 + y1) / 2;
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

void StoreDetail(SunPathState &s, std::int32_t index, double AngelLow, double TopAngelLow,
                 double BottomAngelLow, double AngelHigh, double TopAngelHigh, double BottomAngelHigh,
                 double OpacTopAngelLow, double OpacTopAngelHigh, double OpacBottomAngelLow,
                 double OpacBottomAngelHigh) {
    if (index < 0 || index >= kDetailSlots)
        return;
    // A NaN anywhere drops the call before the first write, so a slot never holds half a detail.
    // Infinite heights and opacities pass, as the clamps below bring them into range.
    for (double v : {AngelLow, TopAngelLow, BottomAngelLow, AngelHigh, TopAngelHigh, BottomAngelHigh,
                     OpacTopAngelLow, OpacTopAngelHigh, OpacBottomAngelLow, OpacBottomAngelHigh})
        if (std::isnan(v))
            return;
    if (!std::isfinite(AngelLow) || !std::isfinite(AngelHigh))
        return; // an end without a position
    HorizonDetail &d = s.DetailTable[index];
    d.TopAngelLow = std::clamp<double>(TopAngelLow, 0, 90);
    d.TopAngelHigh = std::clamp<double>(TopAngelHigh, 0, 90);
    d.BottomAngelLow = std::clamp<double>(BottomAngelLow, 0, 90);
    d.BottomAngelHigh = std::clamp<double>(BottomAngelHigh, 0, 90);
    d.OpacTopAngelLow = std::clamp<double>(OpacTopAngelLow, 0, 1);
    d.OpacTopAngelHigh = std::clamp<double>(OpacTopAngelHigh, 0, 1);
    d.OpacBottomAngelLow = std::clamp<double>(OpacBottomAngelLow, 0, 1);
    d.OpacBottomAngelHigh = std::clamp<double>(OpacBottomAngelHigh, 0, 1);
    // Turns an azimuth counted from south into a sky column position: east -90 becomes 90, south 0
    // becomes 180.
    d.LowPos = WrapPosition(AngelLow + 180);
    d.HighPos = WrapPosition(AngelHigh + 180);
    d.LowCol = wholePart(d.LowPos);
    d.HighCol = wholePart(d.HighPos);
}

// Lowers the cells of one column between the detail's edges as they stand at position x; weight is
// the share of the column's width that is covered. Bottom 10.25, top 12.5, opacity 1 and weight 1
// take 0.75 from cell 10, 1 from cell 11 and 0.5 from cell 12.
void ShadeColumn(SunPathState &s, const HorizonDetail &d, int column, double x, double weight) {
    const double top =
        std::clamp<double>(Interpolate(x, d.LowPos, d.HighPos, d.TopAngelLow, d.TopAngelHigh), 0, 90);
    const double bottom =
        std::clamp<double>(Interpolate(x, d.LowPos, d.HighPos, d.BottomAngelLow, d.BottomAngelHigh), 0, 90);
    const double opTop = Interpolate(x, d.LowPos, d.HighPos, d.OpacTopAngelLow, d.OpacTopAngelHigh);
    const double opBottom = Interpolate(x, d.LowPos, d.HighPos, d.OpacBottomAngelLow, d.OpacBottomAngelHigh);
    const int t = wholePart(top);
    const int b = wholePart(bottom);
    // Edges within the same one-degree cell, such as 10.2 and 10.8, leave the column as it is.
    if (t == b)
        return;
    int first = b;
    if (bottom > b) {
        lower(s, column, b, std::clamp<double>((b + 1 - bottom) * opBottom * weight, 0, 1));
        first = b + 1;
    }
    int last = t;
    if (top > t) {
        lower(s, column, t, std::clamp<double>((top - t) * opTop * weight, 0, 1));
        last = t - 1;
    }
    // Cells between the edge cells take the opacity at their middle height, on the line from the
    // bottom to the top opacity.
    for (int e = first; e <= last; ++e)
        lower(s, column, e,
              std::clamp<double>(Interpolate(e + 0.5, bottom, top, opBottom, opTop) * weight, 0, 1));
}

// Starts from a fully open sky each time, so it can be repeated after details change without
// adding shade twice.
std::int32_t PrePaireSky(SunPathState &s) {
    for (auto &column : s.SkyMatrix)
        for (double &v : column)
            v = 1;
    for (std::int32_t i = 0; i < s.DetailCount; ++i) {
        // DetailCount is stored as the caller gave it and may exceed the table, so the loop stops
        // at the last slot.
        if (i >= kDetailSlots)
            break;
        const HorizonDetail &d = s.DetailTable[i];
        if (d.LowCol == d.HighCol)
            continue;
        int first = d.LowCol;
        // A low end inside a column covers only the rest of it: LowPos 100.25 shades column 100
        // with weight 0.75. A high end of 120.5 likewise gives column 120 the weight 0.5.
        if (d.LowCol < d.LowPos) {
            // The edge column takes the low end's edges: the position passed lies below LowPos.
            ShadeColumn(s, d, d.LowCol, (d.LowCol + d.LowPos) / 2, d.LowCol + 1 - d.LowPos);
            first = d.LowCol + 1;
        }
        int last = d.HighCol;
        if (d.HighCol < d.HighPos) {
            ShadeColumn(s, d, d.HighCol, (d.HighCol + d.HighPos) / 2, d.HighPos - d.HighCol);
            last = d.HighCol - 1;
        }
        for (int k = first; k <= last; ++k)
            ShadeColumn(s, d, k, k + 0.5, 1);
    }
    // Cells lie in 0 to 1, so this is 1 only while that cell is fully open.
    return wholePart(s.SkyMatrix[2][2]);
}

} // namespace umbrit1
