#pragma once
// The hot-water dialogs bound to the program: the copy of the open project's air-handling settings when the
// split comes on. The calculation run and the schedules' copy are not bound yet: an accepted dialog starts
// no run and leaves the schedules as they are.
#include "hotwater/hot_water_host.h"

namespace qel {

class ProgramHotWaterHost : public HotWaterHost {
public:
    void runCalculation(bool, heat::Primärenergi &) override {}
    void CopyHotWaterArrays() override;
    void CopyHotWaterSchedule() override {}
};

} // namespace qel
