#pragma once
// The year-part panel's duration diagram of the climate's outdoor temperature. The model's own diagrams are
// members of HotWater_Class (hot_water_class.h).
#include "common/canvas.h"

namespace qel {

class HotWater_Class;
struct HotWaterClimateTables;

struct OutdoorDurationOutcome {
    bool inputError = false;      // the summer temperature lies below the winter temperature
    RgbColor background = kWhite; // the picture's background, also for the two temperature boxes
    RgbColor textColor = kBlack;  // the text colour of the two temperature boxes
};

// The duration curve (x hours of the year 0..8760 at or below a temperature, y °C) with the winter and
// summer regions of m. Without a climate the curve runs straight from the lowest to the highest corner.
OutdoorDurationOutcome DrawOutdoorTemperatureDuration(Canvas &picture, const HotWater_Class &m,
                                                      const HotWaterClimateTables *climate);

} // namespace qel
