/*
 * Reads the class limits and per-class values straight from the engine state it refers to, so a
 * later run in that state is seen without copying, and the state must outlive the object.
 */
#include "startup/run_diagram_values.h"

#include "engine/engine_state.h"

namespace qel {

int RunDiagramValues::TempClassMin(int dayPart) const {
    return run_.climate.TempClassMin.at(dayPart);
}

int RunDiagramValues::TempClassMax(int dayPart) const {
    return run_.climate.TempClassMax.at(dayPart);
}

float RunDiagramValues::SolarLoadByTempClass(int dayType, int dayPart, int tempClass) const {
    return run_.gains.SolarLoadByTempClass.at(dayType).at(0).at(dayPart).at(tempClass);
}

float RunDiagramValues::FanScheduleByClass(int dayType, int dayPart, int tempClass) const {
    return run_.activeCooling.BalanceHeatNeedByClass.at(dayType).at(dayPart).at(tempClass);
}

} // namespace qel
