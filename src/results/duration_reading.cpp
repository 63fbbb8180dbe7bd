/*
 * Converts a pointer position to a share of the hours, finds the temperature where that share has
 * passed and formats the panel's figures.
 */
#include "results/duration_reading.h"

#include "common/format_pattern.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

float DurationFraction(float x) {
    return std::clamp((x - 100.0f) / 600.0f, 0.0f, 1.0f);
}

float DurationTemperature(const DurationCurve &curve, float f) {
    const double target = static_cast<double>(f) * curve.total;
    const int first = std::max(curve.TempClassMin, -100);
    const int last = std::min(curve.TempClassMax, 100);
    double sum = 0;
    for (int c = first; c <= last; ++c) {
        const double h = curve.hours[c];
        sum += h;
        if (sum >= target) {
            // Class c spans (c - 1)/2 to c/2 °C. If the target falls halfway through the hours of
            // class 10, the result is (9 + 0.5) / 2 = 4.75 °C.
            const double share = h > 0 ? (target - (sum - h)) / h : 0.0;
            return static_cast<float>(((c - 1) + std::clamp(share, 0.0, 1.0)) / 2.0);
        }
    }
    return static_cast<float>(last) / 2.0f;
}

namespace {

float classTemp(const DurationCurve &curve, float t) {
    // floor also rounds down below zero, where a plain cast would round up. The clamp catches
    // -50.5 °C, the lower edge of class -100, which gives -101.
    const int c = std::clamp(static_cast<int>(std::floor(2.0f * t)), -100, 100);
    return curve.TempOfClass[c];
}

} // namespace

// The last two figures move in steps of ten: f = 0.5 gives 1820 and 2550.
std::array<std::string, 6> DurationReadingTexts(const DurationCurve &weekday, const DurationCurve &holiday,
                                                float f, const NumberFormat &format) {
    const float t1 = DurationTemperature(weekday, f);
    const float t2 = DurationTemperature(holiday, f);
    return {Format(t1, "0.0", format),
            Format(t2, "0.0", format),
            Format(classTemp(weekday, t1), "0.0", format),
            Format(classTemp(holiday, t2), "0.0", format),
            std::to_string(static_cast<int>(std::floor(f * 365.0f)) * 10),
            std::to_string(static_cast<int>(std::floor(f * 511.0f)) * 10)};
}

} // namespace qel
