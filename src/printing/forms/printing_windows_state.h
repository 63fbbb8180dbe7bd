#pragma once
// What the printing windows keep for the program's life: each window's slot (a FormSlot for a window held
// with its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace qel {

struct PrintviewState;

struct PrintingWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<PrintviewState> printviewState{kept};
};


} // namespace qel
