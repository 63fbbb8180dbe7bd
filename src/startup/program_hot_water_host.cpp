#include "startup/program_hot_water_host.h"

#include "climate/climate_globals.h"
#include "project/air_system_day_types.h"
#include "project/project_model.h"

namespace qel {

void ProgramHotWaterHost::CopyHotWaterArrays() {
    CopyAirSystemWeekdayToHoliday(project());
}

// Every hot-water host, a test's too, reads the running program's climate.
const ClimateTables &HotWaterHost::climateTables() const {
    return climate();
}

} // namespace qel
