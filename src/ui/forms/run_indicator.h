#pragma once
// The program's runs shown by the windows' busy indicator.
#include "platform/qt/qt_calculation_indicator.h"
#include "startup/calculation_run.h"

namespace qel {

// Where a run stands as a stage of the progress box: two stages per day type, its pass and, where the day
// type needs it, its second pass.
plat::CalculationStage calculationStageOf(const RunProgress &where);

// The pointer of the program's runs as the program stands: busy, or left alone while the program starts.
plat::QtCalculationIndicator::Pointer runPointer();

class ProgramRunIndicator final : public CalculationIndicator {
public:
    void begin() override { shown_.begin(runPointer()); }
    void progress(const RunProgress &where) override { shown_.progress(calculationStageOf(where)); }
    void end() override { shown_.end(); }

private:
    plat::QtCalculationIndicator shown_{plat::steadyMilliseconds};
};

} // namespace qel
