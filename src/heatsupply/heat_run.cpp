/*
 * Builds the message about problems counted during a run and holds the interpolations used with
 * the run's tables. The functions keep no state; they differ in what happens outside the two end
 * points and when those points coincide.
 */
#include "heatsupply/heat_run.h"

#include "platform/vb.h"

#include <cmath>

namespace qel::heat {

std::string HeatRunProblems::report() const {
    if (!any())
        return {};
    // Two classes make one degree: class -15 is shown as -7.5 °C.
    std::string text = "The heat supply met problems in this calculation (first at unit " +
                       std::to_string(firstUnit) + ", " + vb::CStr(firstClass / 2.0) + " °C):";
    if (undefinedSharing > 0)
        text +=
            "\n- a heat pump in work mode 1 could not share too little compressor power among three kinds "
            "at one priority level (" +
            std::to_string(undefinedSharing) + " times); that heat was left to the next units";
    if (notFinite > 0)
        text += "\n- a unit gave a result that is not a number (" + std::to_string(notFinite) +
                " times); check its efficiency, energy content and COP data";
    if (noSunData > 0)
        text +=
            "\n- a solar unit had no sun data (" + std::to_string(noSunData) + " times) and produced nothing";
    return text;
}

float PriceInterpolation(float x, float a, float b, float low, float high) {
    if (x < low)
        return a;
    // Values below low have already returned, so with limits under 0.1 apart the result steps from
    // a to b at low, and the division never meets a zero span.
    if (x > high || std::fabs(high - low) < 0.1f)
        return b;
    return a + (x - low) * (b - a) / (high - low);
}

float ValueByCompassAngle(float angle, float v0, float v90, float v270, float v180) {
    if (angle < 0.0f || angle > 360.0f)
        return 0.0f;
    if (angle == 0.0f || angle == 360.0f)
        return v0;
    if (angle == 90.0f)
        return v90;
    if (angle == 180.0f)
        return v180;
    if (angle == 270.0f)
        return v270;
    float lower, upper, lowerPoint;
    if (angle < 90.0f) {
        lower = v0, upper = v90, lowerPoint = 0.0f;
    } else if (angle < 180.0f) {
        lower = v90, upper = v180, lowerPoint = 90.0f;
    } else if (angle < 270.0f) {
        lower = v180, upper = v270, lowerPoint = 180.0f;
    } else {
        // The last quarter runs from 270° back to north: 315° gives f = 0.5, the mean of v270 and
        // v0.
        lower = v270, upper = v0, lowerPoint = 270.0f;
    }
    const float f = (angle - lowerPoint) / 90.0f;
    return (1.0f - f) * lower + f * upper;
}

float InterpolateLinearClamped(float x, float x1, float x2, float y1, float y2) {
    // Tested first, because equal points would make the weight's divisor zero.
    if (x1 == x2)
        return x <= x1 ? y1 : y2;
    if (x <= x1)
        return y1;
    if (x >= x2)
        return y2;
    // w is the share of y1: with x1 = 0, x2 = 10 and x = 2.5 it is 0.75.
    const float w = (x - x2) / (x1 - x2);
    return w * y1 + (1.0f - w) * y2;
}

float InterpolateLinearEps(float x, float x1, float x2, float y1, float y2) {
    if (std::fabs(static_cast<double>(x2) - x1) < 1e-12)
        return (y1 + y2) / 2.0f;
    // Beyond the points the weight leaves 0..1 and the line continues: x1 = 0, x2 = 10, x = 15
    // gives -0.5 y1 + 1.5 y2.
    const float w = (x - x2) / (x1 - x2);
    return w * y1 + (1.0f - w) * y2;
}

} // namespace qel::heat
