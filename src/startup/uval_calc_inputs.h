#pragma once
// The layered-construction calculator's inputs from the program: the open project, the building dialog's
// values, the settings, the run's material library, the construction host, the stored wall and the open
// envelope dialog; frameInputs: the page frame of the material table's printout.
#include "construction/uval_calc_inputs.h"

namespace qel {

UvalCalcInputs openProjectUvalCalcInputs(RequiredFunction<PageFrameInputs()> frameInputs);

} // namespace qel
