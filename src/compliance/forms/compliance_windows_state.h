#pragma once
// What the compliance windows keep for the program's life: each window's slot (a FormSlot for a window held
// with its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class BBR;
class BBRText12;

struct ComplianceWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<BBR>> bbr{kept};
    Kept<plat::FormSlot<BBRText12>> bbrText12{kept};
};


} // namespace qel
