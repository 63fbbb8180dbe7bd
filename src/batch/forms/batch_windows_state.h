#pragma once
// What the batch windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class BatchForm;
class BatchNewForm;
class BuildingStudyForm;
class ChangeResultsForm;
class HeatSupplyStudyForm;
class TotalAnalys;
class TotalAnalys_Reset;
class TotalAnalysAddBrukstid;
class TotalAnalysAtgard;
class TotalAnalysResultat;

struct BatchWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<BatchForm>> batchForm{kept};
    Kept<plat::FormSlot<BatchNewForm>> batchNewForm{kept};
    Kept<plat::FormSlot<BuildingStudyForm>> buildingStudyForm{kept};
    Kept<plat::FormSlot<ChangeResultsForm>> changeResultsForm{kept};
    Kept<plat::FormSlot<HeatSupplyStudyForm>> heatSupplyStudyForm{kept};
    Kept<QPointer<TotalAnalys>> totalAnalys{kept};
    Kept<QPointer<TotalAnalysAddBrukstid>> totalAnalysAddBrukstid{kept};
    Kept<QPointer<TotalAnalysAtgard>> totalAnalysAtgard{kept};
    Kept<QPointer<TotalAnalys_Reset>> totalAnalysReset{kept};
    Kept<QPointer<TotalAnalysResultat>> totalAnalysResultat{kept};
};


} // namespace qel
