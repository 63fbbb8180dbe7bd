#pragma once
// What the economy windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class CostsKonstants;
class MultiCalcyl;

struct EconomyWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<CostsKonstants>> costsKonstants{kept};
    Kept<plat::FormSlot<MultiCalcyl>> multiCalcyl{kept};
};


} // namespace qel
