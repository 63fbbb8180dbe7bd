#pragma once
// What the shading windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace qel {

struct HorizonDialogShown;
class Sollastfordelning;

struct ShadingWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<HorizonDialogShown> horizonDialogShown{kept};
    Kept<QPointer<Sollastfordelning>> sollastfordelning{kept};
};


} // namespace qel
