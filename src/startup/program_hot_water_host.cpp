#include "startup/program_hot_water_host.h"

#include "climate/climate_globals.h"
#include "hotwater/hot_water_globals.h"
#include "project/air_system_day_types.h"
#include "project/project_model.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"

namespace qel {

// The run works on the program's heat supply, which is the object given here.
void ProgramHotWaterHost::runCalculation(bool recomputeSolar, heat::Primärenergi &) {
    CalculateOpenProject(
        {.startedFrom = hotWaterGlobals().CalcStartedFrom, .recomputeSolarGains = recomputeSolar});
}

void ProgramHotWaterHost::CopyHotWaterArrays() {
    CopyAirSystemWeekdayToHoliday(project());
}

void RunHotWaterCalculation(const std::string &startedFrom) {
    HotWaterGlobals &g = hotWaterGlobals();
    g.CalcStartedFrom = startedFrom;
    g.host->runCalculation(true, heat::HeatSupply());
}

// Every hot-water host, a test's too, reads the running program's climate.
const ClimateTables &HotWaterHost::climateTables() const {
    return climate();
}

} // namespace qel
