#pragma once
// The per-class values of the program's last run that set the duration diagrams' power scale, read from
// the engine state the program keeps from run to run.
#include "startup/result_diagrams.h"

namespace qel {

struct EngineState;

class RunDiagramValues final : public DiagramRunValues {
public:
    explicit RunDiagramValues(const EngineState &run) : run_(run) {}
    int TempClassMin(int dayPart) const override;
    int TempClassMax(int dayPart) const override;
    // The sum of the free gains (component 0), W/m².
    float SolarLoadByTempClass(int dayType, int dayPart, int tempClass) const override;
    // The heat need at the balance temperature, W/m².
    float FanScheduleByClass(int dayType, int dayPart, int tempClass) const override;

private:
    const EngineState &run_;
};

} // namespace qel
