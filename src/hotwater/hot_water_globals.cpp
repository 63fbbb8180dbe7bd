#include "hotwater/hot_water_globals.h"

#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "heatsupply/heat_supply_globals.h"
#include "hotwater/hot_water_climate.h"
#include "project/air_system_day_types.h"
#include "project/project_files.h"
#include "project/project_model.h"

namespace qel {

HotWaterGlobals::HotWaterGlobals() {
    CopyHotWaterArrays = [] { CopyAirSystemWeekdayToHoliday(project()); };
}

HotWater_Class &projectHotWater() {
    return projectObjects().HotWaterData;
}

const HotWaterClimateTables &hotWaterClimate() {
    HotWaterGlobals &g = hotWaterGlobals();
    if (!g.climateFromRun) {
        // Level 1 of the climate's hour table is the outdoor air itself.
        const ClimateTables &c = climate();
        PerTempClass<float> day{}, night{};
        for (int k = kHotWaterClassMin; k <= kHotWaterClassMax; ++k) {
            day[k] = c.TempLevelHours[1][1][k];
            night[k] = c.TempLevelHours[2][1][k];
        }
        g.climate = HotWaterClimateFromHours(day, night);
    }
    return g.climate;
}

HotWaterSurroundings hotWaterSurroundings() {
    return hotWaterSurroundings(project());
}

HotWaterSurroundings hotWaterSurroundings(const Project &p) {
    HotWaterSurroundings env;
    env.Qe_Totalyta = p.Qe_Totalyta;
    env.BuildingType = p.BuildingInfo(0);
    env.ApartmentCount = p.BuildingInfo(1);
    env.climate = &hotWaterClimate();
    env.format = machineNumberFormat();
    return env;
}

OldHotWaterInputs oldHotWaterInputs(const Project &p) {
    OldHotWaterInputs old;
    old.Ene0 = p.QVV.Ene(0);
    old.Ene2 = p.QVV.Ene(2);
    old.Eff0 = p.QVV.Eff(0);
    old.FloorArea = p.Qe_Totalyta;
    old.ColdTemp = p.QVV.TempKallvatten;
    old.TapTemp = p.QVV.TempVarmvatten;
    return old;
}

void LoadProjectHotWater(HotWater_Class &model, plat::BinaryReader &in, float fileVersion, const Project &p) {
    model.load(in, fileVersion, oldHotWaterInputs(p), hotWaterSurroundings(p));
}

void RunHotWaterCalculation(const std::string &startedFrom) {
    HotWaterGlobals &g = hotWaterGlobals();
    g.CalcStartedFrom = startedFrom;
    if (g.runCalculation)
        g.runCalculation(true, heat::HeatSupply());
}

} // namespace qel
