#include "ui/forms/run_indicator.h"

#include "engine/run_driver.h"

namespace qel {

plat::CalculationStage calculationStageOf(const RunProgress &where) {
    const int last = where.lastDayType < 1 ? 1 : where.lastDayType;
    return {.reached = 2 * (where.dayType - 1) + (where.secondPass ? 1 : 0),
            .stages = 2 * last,
            .step = where.step};
}

} // namespace qel
