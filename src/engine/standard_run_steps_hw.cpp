#include "hotwater/hot_water_class.h"

namespace qel {

// % of the hot-water energy that heats the building; 0 without a hot-water object.
float HotWaterHeatBalance(const HotWater_Class *hotWater) {
    return hotWater != nullptr ? hotWater->HeatBalance : 0.0f;
}

} // namespace qel
