#pragma once
// What the drawing windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

struct EditorWorkspace;
class Graph_Menu;
class OptionsGraf;

struct DrawingWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<EditorWorkspace> editorWorkspace{kept};
    Kept<plat::FormSlot<Graph_Menu>> graphMenu{kept};
    Kept<plat::FormSlot<OptionsGraf>> optionsGraf{kept};
};


} // namespace qel
