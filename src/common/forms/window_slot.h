#pragma once
// Where a window and the variables that outlive it are kept. Every window reaches its slot through here.
#include "common/program_state.h"
#include "platform/qt/form.h"

namespace qel {

template <class F> plat::FormSlot<F> &windowSlot() {
    return state().get<plat::FormSlot<F>>();
}

} // namespace qel
