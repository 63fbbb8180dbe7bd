#include "startup/program_hot_water_host.h"

#include "project/air_system_day_types.h"
#include "project/project_model.h"

namespace qel {

void ProgramHotWaterHost::CopyHotWaterArrays() {
    CopyAirSystemWeekdayToHoliday(project());
}

} // namespace qel
