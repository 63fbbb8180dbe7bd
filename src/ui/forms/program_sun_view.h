#pragma once
// The sun data view as the program opens it on the open project.
#include "climate/forms/show_sun.h"

namespace qel {

// The view's, built here only: the radiation and the facade shares as the calculation computes them, the
// storage class and the climate's middle temperature from the climate step run once on the open project,
// and the change stamp.
ShowSun::Sources programSunViewInputs();

// The view on the open project, in the settings' language.
void openSunView();

} // namespace qel
