#pragma once
// What the hot-water windows keep for the program's life: each window's slot (a FormSlot for a window held
// with its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class HotWater;
class HotWater_II_Form;
class nci_box;
class ShowHotwaterenergy;

struct HotWaterWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<HotWater>> hotWater{kept};
    Kept<plat::FormSlot<HotWater_II_Form>> hotWaterIIForm{kept};
    Kept<plat::FormSlot<nci_box>> nciBox{kept};
    Kept<plat::FormSlot<ShowHotwaterenergy>> showHotwaterenergy{kept};
};


} // namespace qel
