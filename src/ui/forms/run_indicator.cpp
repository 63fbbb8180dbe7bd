#include "ui/forms/run_indicator.h"

#include "common/program_services.h"
#include "engine/run_driver.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

plat::CalculationStage calculationStageOf(const RunProgress &where) {
    const int last = where.lastDayType < 1 ? 1 : where.lastDayType;
    return {.reached = 2 * (where.dayType - 1) + (where.secondPass ? 1 : 0),
            .stages = 2 * last,
            .step = where.step};
}

plat::QtCalculationIndicator::Pointer runPointer() {
    // While the start sequence runs, the runs leave the pointer alone.
    const bool starting = hasState() && popt().NewStart != 0;
    return starting ? plat::QtCalculationIndicator::Pointer::LeftAlone
                    : plat::QtCalculationIndicator::Pointer::Busy;
}

} // namespace qel
