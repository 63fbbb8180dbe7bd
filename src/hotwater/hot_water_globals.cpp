#include "hotwater/hot_water_globals.h"

#include "common/helper_services.h"
#include "heatsupply/heat_supply_globals.h"

namespace qel {

void RunHotWaterCalculation(const std::string &startedFrom) {
    HotWaterGlobals &g = hotWaterGlobals();
    g.CalcStartedFrom = startedFrom;
    if (g.runCalculation)
        g.runCalculation(true, heat::HeatSupply());
}

} // namespace qel
