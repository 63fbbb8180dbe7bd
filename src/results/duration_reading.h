#pragma once
// Reading the outdoor temperature off the duration diagrams at a click: the part of the year at the
// pointer, then per day type the temperature at which that many hours have passed, linear within the
// half-degree classes.
#include "common/number_locale.h"
#include "platform/offset_array.h"

#include <array>
#include <optional>
#include <string>

namespace qel {

// Hours of a day type's curve per class (class c is c/2 °C), the classes that occur and the hour total.
struct DurationCurve {
    const vb::OffsetArray<float, -100, 100> &hours;
    int TempClassMin = 0;
    int TempClassMax = 0;
    float total = 0;
    // °C used for each class.
    const vb::OffsetArray<float, -100, 100> &TempOfClass;
};

// The part of the year read at the pointer's x in diagram units: 100 reads 0, 700 and beyond 1.
float DurationFraction(float x);

// °C at which the part f of the curve's hours has passed. A class without hours is never divided by: it
// reads its lower edge; a target beyond the hours that occur reads the highest class's upper edge.
float DurationTemperature(const DurationCurve &curve, float f);

// The info panel's six figures: the weekday's and the holiday's temperature, the temperatures their
// classes are calculated with, and the day counts.
std::array<std::string, 6> DurationReadingTexts(const DurationCurve &weekday, const DurationCurve &holiday,
                                                float f, const NumberFormat &format = {});

} // namespace qel
