#pragma once
// Where a window and the variables that outlive it are kept: in the installed program state's window
// objects. Every window reaches its slot through here.
#include "platform/qt/form.h"
#include "startup/program_state.h"

namespace qel {

template <class T> T &windowObject() {
    return state().windows.forms.get<T>();
}

template <class F> plat::FormSlot<F> &windowSlot() {
    return windowObject<plat::FormSlot<F>>();
}

} // namespace qel
