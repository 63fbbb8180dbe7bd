#pragma once
// The hot-water dialogs bound to the program: the program's run of the open project, and the copy of the
// open project's air-handling settings when the split comes on. The schedules' copy is not bound yet: an
// accepted dialog leaves the schedules as they are.
#include "hotwater/hot_water_host.h"

namespace qel {

class ProgramHotWaterHost : public HotWaterHost {
public:
    void runCalculation(bool recomputeSolar, heat::Primärenergi &heatSupply) override;
    void CopyHotWaterArrays() override;
    void CopyHotWaterSchedule() override {}
};

} // namespace qel
