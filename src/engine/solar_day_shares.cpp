#include "engine/solar_day_shares.h"

#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace qel {

namespace {

// Between two latitude columns, the upper point first; the tolerance applies at the upper end only.
double InterpolateSegment(double x, double xUpper, double xLower, double yUpper, double yLower) {
    constexpr double eps = 1e-10;
    if (x > xUpper - eps)
        return yUpper;
    if (x < xLower)
        return yLower;
    return yLower + (x - xLower) * (yUpper - yLower) / (xUpper - xLower);
}

// The lower latitude column of the pair the latitude falls in. A latitude at or below 0 takes the 0°
// column: a share of 1 % would leave every site south of the equator, and a fresh machine's latitude 0,
// almost without sun by day.
int lowerColumn(float latitudeDeg) {
    for (int b = 8; b >= 0; --b)
        if (latitudeDeg > 10.0f * b)
            return b;
    return 0;
}

// 0: the storage class does not apply (very heavy buildings split half and half).
int storageClassOf(float H) {
    if (H > 4000000.0f)
        return 0;
    if (H < 300000.0f)
        return 1;
    if (H <= 1250000.0f)
        return 2;
    return 3;
}

struct DayFactorRow {
    double a1, b1, a2, b2, a3, b3;
};
constexpr DayFactorRow kDayFactor[6] = {
    {0.73, 0.07, 0.67, 0.13, 0.65, 0.15}, {0.75, 0.08, 0.68, 0.15, 0.66, 0.17},
    {0.68, 0.11, 0.64, 0.07, 0.60, 0.03}, {0.60, 0.21, 0.55, 0.26, 0.56, 0.25},
    {0.65, 0.07, 0.60, 0.12, 0.59, 0.13}, {0.73, 0.07, 0.67, 0.15, 0.65, 0.15},
};

double sunPosition(const DayFactorRow &r, double H, double E) {
    if (H < 99000) {
        const double d = 0.1 - std::fmin(0.1, H / 100000 * 0.1);
        return std::fmin(0.9, r.a1 + d + r.b1 * E);
    }
    if (H < 300000)
        return r.a1 + r.b1 * E;
    if (H <= 1250000)
        return r.a2 + r.b2 * E;
    if (H <= 2020000)
        return r.a3 + r.b3 * E;
    const double d2 = H / 2000000 * 0.03;
    return std::fmax(0.5, r.a3 - d2 + r.b3 * E);
}

// inputs: what v is worked out of, for the message.
float checked(double v, const char *inputs) {
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        vb::throwOverflow(v, inputs);
    return static_cast<float>(v);
}

// The only input of the shares and sun positions that the user sets: the table is the program's own and
// its values whole numbers, and a latitude beyond the table takes its last column.
constexpr const char *kShadeInput = "Lv_InternalShade";

} // namespace

void CalcSunPositions(const SolarDayShareTableArray &SolarDayShareTable, float latitudeDeg,
                      float Lv_MaxStoreEffekt, const InternalShadeArray &InternalShadeByDirection,
                      SolarDayShares &out) {
    if (std::isnan(latitudeDeg))
        throw vb::InvalidProcedureCall();
    const float H = Lv_MaxStoreEffekt;
    const int storageClass = storageClassOf(H);
    const int b = lowerColumn(latitudeDeg);
    const double x1 = 10.0 * b;
    const double x2 = x1 + 10;

    // Fill a copy: a fault leaves the kept shares as they were.
    SolarDayShares r = out;
    for (int d = 1; d <= 5; ++d) {
        const float E = InternalShadeByDirection(d);
        for (int season = 1; season <= 2; ++season) {
            for (int c = 0; c <= 3; ++c)
                for (int k = 1; k <= 2; ++k)
                    r.SolarDayShareLat(k, d, season, c) = checked(
                        InterpolateSegment(latitudeDeg, x2, x1, SolarDayShareTable(k, d, season, c, b + 1),
                                           SolarDayShareTable(k, d, season, c, b)),
                        "the climate's latitude");
            for (int k = 1; k <= 2; ++k) {
                const float massless = r.SolarDayShareLat(k, d, season, 0) / 100;
                const float share =
                    storageClass == 0 ? 0.5f : r.SolarDayShareLat(k, d, season, storageClass) / 100;
                r.SolarDayShare(k, d, season) = (1 - E) * share + E * massless;
            }
        }
        for (int k = 1; k <= 2; ++k)
            r.SolarDayShare(k, d, 0) = r.SolarDayShare(k, d, 2) - r.SolarDayShare(k, d, 1);
    }
    for (int k = 1; k <= 2; ++k)
        for (int season = 1; season <= 2; ++season) {
            for (int c = 0; c <= 3; ++c)
                r.SolarDayShareLat(k, 0, season, c) = r.SolarDayShareLat(k, 5, season, c);
            r.SolarDayShare(k, 0, season) = r.SolarDayShare(k, 5, season);
        }
    for (int i = 0; i <= 5; ++i)
        r.SunPositions(i) = checked(sunPosition(kDayFactor[i], H, InternalShadeByDirection(i)), kShadeInput);
    for (int k = 1; k <= 2; ++k)
        for (int d = 0; d <= 5; ++d)
            for (int j = 0; j <= 2; ++j)
                if (!(d == 0 && j == 0) && !std::isfinite(r.SolarDayShare(k, d, j)))
                    vb::throwOverflow(r.SolarDayShare(k, d, j), kShadeInput);
    out = r;
}

} // namespace qel
