#pragma once
// The hot-water dialogs bound to the program: the program's run of the open project, and the copies of the
// open project's air-handling settings and of its weekday schedules and constant loads into the holiday
// when the split comes on.
#include "hotwater/hot_water_host.h"

namespace qel {

class ProgramHotWaterHost : public HotWaterHost {
public:
    void runCalculation(bool recomputeSolar, heat::Primärenergi &heatSupply) override;
    void CopyHotWaterArrays() override;
    void CopyHotWaterSchedule() override;
};

} // namespace qel
