/*
 * Averages wind pressure over heights. The angles first become seven form factors, rounded to two
 * decimals, or the entered ones are taken as they are; they do not change with height. At each
 * height the terrain profile gives a wind speed, each factor turns it into a surface pressure, and
 * the area shares weigh these into an inside pressure and a mean deviation from it. The results
 * are the means of these values over the heights. The functions keep no state between calls.
 */
#include "hvac/wind_pressure.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Facade factors at the corner angles: k[0] to k[4] belong to 0, 45, 90, 135 and 180 degrees, k[5]
// to k[8] to -45, -90, -135 and -180. wallFormFactor blends neighbours by index, so the order must
// stay.
constexpr float k[9] = {0.4f, 0.11f, -0.3f, -0.35f, -0.36f, 0.12f, -0.34f, -0.35f, -0.2f};

float lerp(float from, float to, float t) {
    return (1 - t) * from + t * to;
}

struct Terrain {
    double K, a;
};
// Indexed by terrain class: the speed at height z is K × wind speed × z^a. Class 0 is handled
// before the table is read.
constexpr Terrain kTerrain[kTerrainClasses] = {
    {1, 0}, {0.68, 0.17}, {0.52, 0.20}, {0.35, 0.25}, {0.21, 0.33}};

} // namespace

float reduceAngle(float angle) {
    if (!std::isfinite(angle)) {
        return angle;
    }
    // fmod keeps the sign of its first argument, so one turn is enough afterwards: 350 becomes
    // -10, -540 becomes -180.
    float a = std::fmod(angle, 360.0f);
    if (a > 180) {
        a -= 360;
    } else if (a < -180) {
        a += 360;
    }
    return a;
}

float wallFormFactor(float angle) {
    const float a = reduceAngle(angle);
    if (a >= 135 && a <= 180) {
        return lerp(k[3], k[4], (a - 135) / 45);
    }
    if (a >= 90 && a < 135) {
        return lerp(k[2], k[3], (a - 90) / 45);
    }
    if (a >= 45 && a < 90) {
        // The tenth power holds the factor near its 45° value until close to 90°: at 67.5° the
        // weight is 0.5^10, about 0.001, and the result still about 0.11.
        return lerp(k[1], k[2], std::pow((a - 45) / 45, 10.0f));
    }
    if (a >= 0 && a < 45) {
        return lerp(k[0], k[1], a / 45);
    }
    if (a >= -45 && a < 0) {
        return lerp(k[5], k[0], (a + 45) / 45);
    }
    if (a >= -90 && a < -45) {
        return lerp(k[5], k[6], std::pow((-a - 45) / 45, 10.0f));
    }
    if (a >= -135 && a < -90) {
        return lerp(k[6], k[7], (-a - 90) / 45);
    }
    if (a >= -180 && a < -135) {
        return lerp(k[7], k[8], (-a - 135) / 45);
    }
    return 0; // not a number
}

// A is the factor for wind at beta 0 and B at 45° either way. Pitch sets both, then beta blends A
// to B and, beyond 45°, B to -0.6 at 90°. Pitch 20 gives A = -0.425 and B = -0.475, so beta 45
// returns -0.475.
float roofFormFactor(int part, float pitch, float beta) {
    auto clamp01 = [](float t) { return std::clamp(t, 0.0f, 1.0f); };
    float A = -0.5f, B = -0.5f;
    if (pitch >= 10 && pitch < 30) {
        const float t = clamp01((pitch - 10) / 20);
        A = lerp(-0.5f, -0.35f, t);
        B = lerp(-0.5f, -0.45f, t);
    } else if (pitch >= 30 && pitch < 50) {
        const float t = clamp01((pitch - 30) / (part == 1 ? 20.0f : 30.0f));
        A = part == 1 ? lerp(-0.35f, 0.3f, t) : lerp(-0.35f, -0.5f, t);
        B = lerp(-0.45f, -0.5f, t);
    } else if (pitch >= 50) {
        if (part == 1) {
            const float t = std::pow(clamp01((pitch - 50) / 40), 0.1f);
            A = lerp(-0.35f, 0.4f, t);
            B = lerp(-0.45f, 0.2f, t);
        } else {
            const float t = clamp01((pitch - 50) / 40);
            A = lerp(-0.5f, -0.2f, t);
            B = lerp(-0.5f, -0.3f, t);
        }
    }
    const float b = std::fabs(std::clamp(beta, -90.0f, 90.0f));
    if (b <= 45) {
        return lerp(A, B, b / 45);
    }
    return lerp(B, -0.6f, (b - 45) / 45);
}

std::optional<WindPressureResult> calculateWindPressure(const WindPressureInput &in) {
    const double n = in.points;
    // Written as a negation so that a NaN count is refused too; the upper limit bounds the loop
    // over the heights.
    if (!(n >= 1) || n > 1e6) {
        return std::nullopt;
    }
    const int points = static_cast<int>(n);
    double areaSum = 0;
    for (double s : in.areaShare) {
        areaSum += s;
    }
    if (areaSum == 0 || !std::isfinite(areaSum)) {
        return std::nullopt;
    }
    WindPressureResult r;
    if (in.automatic) {
        const float theta = static_cast<float>(in.incidence);
        const float a1 = std::clamp(static_cast<float>(in.pitch1), -90.0f, 90.0f);
        const float a2 = std::clamp(static_cast<float>(in.pitch2), -90.0f, 90.0f);
        const float beta = std::clamp(static_cast<float>(in.ridgeWind), -90.0f, 90.0f);
        const float f[7] = {wallFormFactor(theta),
                            wallFormFactor(theta - 180),
                            wallFormFactor(theta + 90),
                            wallFormFactor(theta - 90),
                            roofFormFactor(1, a1, beta),
                            roofFormFactor(2, a2, beta),
                            0};
        for (int e = 0; e < 7; ++e) {
            r.formFactor[e] = vb::roundHalfAwayFromZero(f[e], 2); // the factors enter as shown
        }
    } else {
        r.formFactor = in.formFactor;
    }
    // The step as its own count gives it: N points evenly inside the height, 0 and H excluded.
    const double dz = in.height / (n + 1);
    std::array<float, 7> sums{};
    double sumMean = 0, sumDiff = 0;
    for (int i = 1; i <= points; ++i) {
        const double z = i * dz;
        double v = 0;
        if (in.terrain == 0) {
            v = in.windSpeed;
        } else if (in.terrain > 0 && in.terrain < kTerrainClasses) {
            v = kTerrain[in.terrain].K * in.windSpeed * std::pow(z, kTerrain[in.terrain].a);
        }
        std::array<float, 7> p{};
        double mean = 0;
        for (int e = 0; e < 7; ++e) {
            p[e] = static_cast<float>(1.2 * r.formFactor[e] * v * v / 2);
            sums[e] += p[e];
            mean += in.areaShare[e] * p[e];
        }
        mean /= areaSum;
        double diff = 0;
        for (int e = 0; e < 7; ++e) {
            // Weighted at each height and averaged afterwards, so deviations of opposite sign do
            // not cancel out in meanDifference.
            diff += in.areaShare[e] * std::fabs(p[e] - mean);
        }
        sumMean += mean;
        sumDiff += diff / areaSum;
    }
    for (int e = 0; e < 7; ++e) {
        r.counted[e] = in.areaShare[e] != 0;
        r.pressure[e] = sums[e] / n;
    }
    r.inside = sumMean / n;
    r.meanDifference = sumDiff / n;
    return r;
}

} // namespace qel
