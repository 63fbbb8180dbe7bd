/*
 * Chooses the class tables the model reads: the run's own once climateFromRun is set, otherwise
 * tables rebuilt on each call, which needs g.host.
 */
#include "hotwater/hot_water_globals.h"

#include "climate/climate_tables.h"
#include "hotwater/hot_water_climate.h"

namespace qel {

HotWaterGlobals::HotWaterGlobals() = default;

const HotWaterClimateTables &hotWaterClimate(HotWaterGlobals &g) {
    if (!g.climateFromRun) {
        // Level 1 of the climate's hour table is the outdoor air itself.
        const ClimateTables &c = g.host->climateTables();
        PerTempClass<float> day{}, night{};
        for (int k = kHotWaterClassMin; k <= kHotWaterClassMax; ++k) {
            day[k] = c.TempLevelHours[1][1][k];
            night[k] = c.TempLevelHours[2][1][k];
        }
        // Overwrites g.climate, so a reference returned earlier shows the new tables too.
        g.climate = HotWaterClimateFromHours(day, night);
    }
    return g.climate;
}

} // namespace qel
