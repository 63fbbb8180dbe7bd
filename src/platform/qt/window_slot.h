#pragma once
// The windows' objects in the installed program state: a window's slot, and the other objects the windows'
// side keeps one of per state.
#include "platform/qt/form.h"
#include "startup/program_state.h"

namespace plat {

template <class T> T &windowObject() {
    return qel::state().windows.forms.get<T>();
}

template <class F> FormSlot<F> &windowSlot() {
    return windowObject<FormSlot<F>>();
}

} // namespace plat
