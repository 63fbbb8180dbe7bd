#pragma once
// What the climate windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class ClimateData;
class ClimateData2;
class ClimateData_Sveby;
class SelOrt;
class SelOrtInt;
class SelOrtSveby;
class ShowSun;
class StandardClimateFiles;
class UserClimate;

struct ClimateWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<ClimateData>> climateData{kept};
    Kept<plat::FormSlot<ClimateData2>> climateData2{kept};
    Kept<plat::FormSlot<ClimateData_Sveby>> climateDataSveby{kept};
    Kept<plat::FormSlot<SelOrt>> selOrt{kept};
    Kept<plat::FormSlot<SelOrtInt>> selOrtInt{kept};
    Kept<plat::FormSlot<SelOrtSveby>> selOrtSveby{kept};
    Kept<plat::FormSlot<ShowSun>> showSun{kept};
    Kept<plat::FormSlot<StandardClimateFiles>> standardClimateFiles{kept};
    Kept<plat::FormSlot<UserClimate>> userClimate{kept};
};


} // namespace qel
